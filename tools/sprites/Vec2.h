/*
 * Passes points, directions and plain floats by value through small inline formulas, so a call
 * changes no operand except the left side of +=. Because y points down, the usual rotation and
 * cross-product formulas read clockwise on screen. Angles come in two conventions: Polar takes
 * clock degrees, while Rotated takes radians relative to the vector's current direction.
 */
#pragma once

#include <cmath>

// A point or direction on a sprite, in output pixels with y pointing down.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float inX, float inY) : x(inX), y(inY) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        const float l = Length();
        // A zero vector comes back as zero, which avoids a division by zero and NaN coordinates.
        return l > 0.0f ? Vec2{x / l, y / l} : Vec2{0.0f, 0.0f};
    }
    // Turned by radians, clockwise on screen.
    Vec2 Rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

inline constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise of a on screen: a = (1, 0) and b = (0, 1) give 1.
inline constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
// Unit vector at an angle in degrees, 0 pointing up, growing clockwise (like a clock hand).
inline Vec2 Polar(float degrees, float radius = 1.0f) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {std::sin(r) * radius, -std::cos(r) * radius};
}

inline constexpr float kPi = 3.14159265358979f;

inline constexpr float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
inline constexpr float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
// The edges must differ, since their difference is the divisor. With edges 0 and 10, v = 2.5 gives
// t = 0.25 and returns 0.15625.
inline constexpr float SmoothStep(float e0, float e1, float v) {
    const float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
