#pragma once

#include <cmath>

#include "platform/engine/Vector2.h"
#include "platform/widgets/Rect.h"

// A 2D affine map, p' = (a·x + c·y + tx, b·x + d·y + ty): how a widget's local space (pivot at the
// origin) sits in its canvas, with the parents' offsets, rotations and scales folded in.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translation · rotation (degrees, counter-clockwise) · scale.
    static Affine2 TRS(Vector2 translation, float rotationDegrees, Vector2 scale) {
        if (rotationDegrees == 0.0f) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
        const float r = rotationDegrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    // This map applied after o.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The average length a unit of local space gets, for sizes that must stay uniform (glyphs).
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
    // Counter-clockwise rotation of the local x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }

    // False (and out untouched) for a map that flattens space, as a zero scale does.
    bool Invert(Affine2& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        const float inv = 1.0f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }

    // Axis-aligned bounds of a rect after the map.
    Rect Bounds(const Rect& r) const {
        const Vector2 p[4] = {Apply(r.min()), Apply({r.xMax(), r.y}), Apply(r.max()), Apply({r.x, r.yMax()})};
        Vector2 lo = p[0];
        Vector2 hi = p[0];
        for (const Vector2& q : p) {
            lo = {std::fmin(lo.x, q.x), std::fmin(lo.y, q.y)};
            hi = {std::fmax(hi.x, q.x), std::fmax(hi.y, q.y)};
        }
        return Rect::MinMax(lo, hi);
    }
};
