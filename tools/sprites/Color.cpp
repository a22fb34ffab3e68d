/*
 * Converts packed RGB and HSV values to float colours and derives new tones from them. Saturate
 * and HueShift go through ToHsv and back through Hsv, which wraps the hue, so the helper may
 * return one below zero.
 */
#include "Color.h"

#include <algorithm>
#include <cmath>

Color Color::Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color Color::Hsv(float hue, float saturation, float value, float alpha) {
    // Adding a full turn before the second fmod brings negative hues into range: -30 becomes 330.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) {
        r = c, g = x;
    } else if (hue < 120) {
        r = x, g = c;
    } else if (hue < 180) {
        g = c, b = x;
    } else if (hue < 240) {
        g = x, b = c;
    } else if (hue < 300) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    return {r + m, g + m, b + m, alpha};
}

Color Color::Shade(float t) const {
    // Clamping t keeps the mix from overshooting white or black. Both targets carry this colour's
    // alpha, so opacity does not change.
    if (t >= 0.0f) return MixColor(*this, Color{1, 1, 1, a}, std::min(t, 1.0f));
    return MixColor(*this, Color{0, 0, 0, a}, std::min(-t, 1.0f));
}

namespace {
void ToHsv(const Color& c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // Greys have equal channels, so the division by d is skipped and the hue is 0.
    if (d <= 0.0f) {
        h = 0.0f;
    } else if (mx == c.r) {
        // Negative when blue exceeds green, down to -60 degrees; Hsv wraps it.
        h = 60.0f * std::fmod((c.g - c.b) / d, 6.0f);
    } else if (mx == c.g) {
        h = 60.0f * ((c.b - c.r) / d + 2.0f);
    } else {
        h = 60.0f * ((c.r - c.g) / d + 4.0f);
    }
}
}  // namespace

Color Color::Saturate(float k) const {
    float h, s, v;
    ToHsv(*this, h, s, v);
    return Hsv(h, std::clamp(s * k, 0.0f, 1.0f), v, a);
}

Color Color::HueShift(float degrees) const {
    float h, s, v;
    ToHsv(*this, h, s, v);
    return Hsv(h + degrees, s, v, a);
}

Color MixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
