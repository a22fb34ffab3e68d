#pragma once

#include <cstdint>

// A straight (not premultiplied) RGBA colour with channels in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // 0xRRGGBB with the given opacity.
    static Color Hex(uint32_t rgb, float alpha = 1.0f);
    // Hue in degrees, saturation and value in 0..1.
    static Color Hsv(float hue, float saturation, float value, float alpha = 1.0f);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (t > 0) or towards black (t < 0) by |t|.
    Color Shade(float t) const;
    // Same hue, saturation scaled by k.
    Color Saturate(float k) const;
    Color HueShift(float degrees) const;
};

Color MixColor(const Color& a, const Color& b, float t);

namespace Colors {
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};
}  // namespace Colors
