#pragma once

#include <optional>

#include "Canvas.h"
#include "Color.h"
#include "Field.h"
#include "Paint.h"

// The house style: saturated colours, a dark rim, a soft drop shadow, a rounded bevel and a glossy top.
namespace Look {

struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float W() const { return maxX - minX; }
    float H() const { return maxY - minY; }
    Vec2 Center() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
};

// The box around the inside of a field.
Bounds BoundsOf(const Field& f);

struct Sticker {
    Color base;
    std::optional<Color> rim;  // the dark outline; a darker base when not given
    float rimWidth = 3.0f;     // pixels
    float shadow = 0.35f;      // drop-shadow opacity
    float shadowDrop = 4.0f;   // pixels down
    float bevel = 6.0f;        // depth of the rounded rim light
    float bevelStrength = 0.7f;
    float gloss = 0.45f;        // opacity of the glossy top highlight
    float shade = 0.28f;        // how much lighter the top is than the bottom
    std::optional<Paint> fill;  // replaces the vertical gradient of the base colour
};

// Draws a body in the house style.
void DrawSticker(Canvas& c, const Field& body, const Sticker& s);
// Vertical gradient from lighter to darker base over the bounds.
Paint BodyGradient(const Bounds& b, Color base, float shade);
// The glossy highlight over the upper part of a body.
void Gloss(Canvas& c, const Field& body, float opacity, float inset = 3.0f);
// A white star-shaped sparkle.
void Sparkle(Canvas& c, Vec2 at, float size, float opacity = 1.0f);
// Words as a chunky title: light-to-dark fill, dark rim, drop shadow and bevel.
void Title(Canvas& c, const Field& text, Color top, Color bottom, Color rim, float rimWidth,
           float bevel = 3.0f);
// A soft light halo with rays behind a prize.
void Burst(Canvas& c, Vec2 center, float radius, Color color, int rays = 12, float opacity = 0.6f);

}  // namespace Look
