#pragma once

#include <array>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

// An affine 4x4 transform, column-major (m[column * 4 + row]) as the renderer uploads it.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& At(int row, int column) { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // The product of two affine matrices (bottom row 0 0 0 1), at a third of the cost.
    static Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b);
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    constexpr Vector3 Translation() const { return {m[12], m[13], m[14]}; }
    // Inverse of an affine matrix; a singular one (a zero scale) gives the identity.
    Matrix4x4 AffineInverse() const;
};
