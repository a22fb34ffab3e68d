/*
 * A plain pair of floats, passed and returned by value, with its arithmetic defined in the header.
 * The compound operators build on the simple ones, so each rule stands in one place.
 */
#pragma once

#include <cmath>

// A 2D point or direction: screen positions of pointers, widget sizes.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float inX, float inY) : x(inX), y(inY) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the floats exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, and spares the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A vector of length 0.00001 or less becomes zero instead of being divided by almost
        // nothing, so the result is not always of length 1.
        return m > 1e-5f ? *this / m : Vector2{};
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
