/*
 * Makes paints as closures that turn a point into a colour. The gradients reduce the point to a
 * position t and pass it to Sample, while Grain wraps another paint. Captures are by value, so a
 * paint may outlive the arguments it was made from.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

#include "stb/stb_perlin.h"

namespace Paints {

// Stops must be in ascending order. Outside their range the end colours hold, and an empty list
// gives the clear colour. With stops at 0.45 and 0.55, t = 0.5 mixes them half and half.
Color Sample(const Stops& stops, float t) {
    if (stops.empty()) return Colors::kClear;
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float k = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
            return MixColor(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

Paint Solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint Linear(Vec2 a, Vec2 b, Stops stops) {
    const Vec2 ab = b - a;
    // The floor avoids dividing by zero when both points coincide.
    const float len2 = std::max(Dot(ab, ab), 1e-6f);
    return [=](Vec2 p) { return Sample(stops, Dot(p - a, ab) / len2); };
}

Paint Linear(Vec2 a, Vec2 b, Color from, Color to) {
    return Linear(a, b, Stops{{0.0f, from}, {1.0f, to}});
}

Paint Radial(Vec2 center, float radius, Stops stops, float squash) {
    return [=](Vec2 p) {
        const Vec2 d = p - center;
        return Sample(stops, Vec2{d.x, d.y / squash}.Length() / radius);
    };
}

Paint Radial(Vec2 center, float radius, Color inner, Color outer) {
    return Radial(center, radius, Stops{{0.0f, inner}, {1.0f, outer}});
}

Paint Conic(Vec2 center, Stops stops, float rotationDeg) {
    return [=](Vec2 p) {
        const Vec2 d = p - center;
        // Zero points towards negative y and angles grow towards positive x: an offset of (1, 0)
        // gives 90 degrees, so t = 0.25.
        float deg = std::atan2(d.x, -d.y) * 180.0f / kPi - rotationDeg;
        // The second fmod wraps negatives: -90 becomes 270.
        deg = std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f);
        return Sample(stops, deg / 360.0f);
    };
}

Paint Grain(Paint base, float cell, float amount, int seed, float stretchX) {
    return [=](Vec2 p) {
        Color c = base(p);
        const float n =
            stb_perlin_noise3_seed(p.x / (cell * stretchX), p.y / cell, 0.37f * seed, 0, 0, 0, seed);
        // One factor scales all three channels, and alpha is left alone.
        const float k = 1.0f + amount * n;
        c.r = std::clamp(c.r * k, 0.0f, 1.0f);
        c.g = std::clamp(c.g * k, 0.0f, 1.0f);
        c.b = std::clamp(c.b * k, 0.0f, 1.0f);
        return c;
    };
}

}  // namespace Paints
