/*
 * Builds layered artwork on a canvas from shape fields, in which values of zero or less count as
 * inside. DrawSticker is the main path: it grows the body into a rim, then paints shadow, rim,
 * fill, bevel and gloss in that order, since each layer covers part of the one before. BoundsOf
 * supplies the extents that the gradients and the gloss are measured from.
 */
#include "Look.h"

#include <algorithm>

#include "Shape.h"

namespace Look {

// Visits each pixel of the field, so the cost grows with width times height.
Bounds BoundsOf(const Field& f) {
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = 0; y < f.Height(); ++y) {
        for (int x = 0; x < f.Width(); ++x) {
            if (f.At(x, y) > 0.0f) continue;
            const Vec2 p = f.PointAt(x, y);
            b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
        }
    }
    // With no inside pixel the start values stay inverted, and a zero box is returned. Gloss
    // relies on this: a width of 0 makes it draw nothing.
    if (b.minX > b.maxX) return Bounds{};
    return b;
}

Paint BodyGradient(const Bounds& b, Color base, float shade) {
    return Paints::Linear(
        {0, b.minY}, {0, b.maxY},
        Paints::Stops{{0.0f, base.Shade(shade)}, {0.55f, base}, {1.0f, base.Shade(-shade)}});
}

void Gloss(Canvas& c, const Field& body, float opacity, float inset) {
    if (opacity <= 0.0f) return;
    const Bounds b = BoundsOf(body);
    if (b.W() <= 0.0f) return;
    // The inset copy is the mask that keeps the highlight off the rounded edge. For a body 100
    // high, the ellipse runs from 3 to 51 below the top and its white fades out at 51.
    const Field inner = body.Inset(inset);
    const Vec2 gc{b.Center().x - b.W() * 0.04f, b.minY + b.H() * 0.27f};
    const Field blob = c.Eval(Shapes::Ellipse(gc, b.W() * 0.40f, b.H() * 0.24f));
    c.Fill(
        blob,
        Paints::Linear({0, b.minY}, {0, gc.y + b.H() * 0.24f}, Color{1, 1, 1, opacity}, Color{1, 1, 1, 0.0f}),
        &inner);
}

void DrawSticker(Canvas& c, const Field& body, const Sticker& s) {
    const Field rim = body.Offset(s.rimWidth);
    // Measured on the rim, so the default gradient starts slightly above the body and ends
    // slightly below it.
    const Bounds b = BoundsOf(rim);
    if (s.shadow > 0.0f)
        c.Shadow(rim, {0.0f, s.shadowDrop}, s.shadowDrop * 0.8f + 1.0f, Color{0, 0, 0, s.shadow});
    const Color rimColor = s.rim ? *s.rim : s.base.Shade(-0.55f).Saturate(1.1f);
    if (s.rimWidth > 0.0f) c.Fill(rim, rimColor);
    c.Fill(body, s.fill ? *s.fill : BodyGradient(b, s.base, s.shade));
    if (s.bevel > 0.0f) c.Bevel(body, s.bevel, s.bevelStrength);
    Gloss(c, body, s.gloss, s.bevel * 0.6f + 1.0f);
}

void Sparkle(Canvas& c, Vec2 at, float size, float opacity) {
    const Field star = c.Eval(Shapes::Star(at, 4, size, size * 0.22f, size * 0.05f));
    c.Glow(star, size * 0.6f, Color{1, 1, 0.85f, 0.5f * opacity});
    c.Fill(star, Color{1, 1, 1, opacity});
}

void Title(Canvas& c, const Field& text, Color top, Color bottom, Color rim, float rimWidth, float bevel) {
    const Field outer = text.Offset(rimWidth);
    const Bounds b = BoundsOf(text);
    c.Shadow(outer, {0.0f, rimWidth * 0.8f + 1.0f}, rimWidth * 0.6f + 1.0f, Color{0, 0, 0, 0.45f});
    c.Fill(outer, rim);
    // The paired stops hold each colour flat and squeeze the blend into the middle tenth of the
    // text height.
    c.Fill(text, Paints::Linear({0, b.minY}, {0, b.maxY},
                                Paints::Stops{{0.0f, top}, {0.45f, top}, {0.55f, bottom}, {1.0f, bottom}}));
    c.Bevel(text, bevel, 0.5f);
}

void Burst(Canvas& c, Vec2 center, float radius, Color color, int rays, float opacity) {
    std::vector<Shape> wedges;
    // Each wedge fills half its step: 12 rays are 30 degrees apart and 15 wide, the first centred
    // on angle 0.
    for (int i = 0; i < rays; ++i) {
        const float a = 360.0f * i / rays;
        wedges.push_back(Shapes::Wedge(center, radius, a - 180.0f / rays * 0.5f, a + 180.0f / rays * 0.5f));
    }
    const Field rayField = c.Eval(Shapes::Union(wedges));
    c.Fill(rayField, Paints::Radial(center, radius,
                                    Paints::Stops{{0.0f, color.WithAlpha(opacity)},
                                                  {0.5f, color.WithAlpha(opacity * 0.55f)},
                                                  {1.0f, color.WithAlpha(0.0f)}}));
    const Field halo = c.Eval(Shapes::Circle(center, radius * 0.75f));
    c.Fill(halo, Paints::Radial(center, radius * 0.75f, color.WithAlpha(opacity), color.WithAlpha(0.0f)));
}

}  // namespace Look
