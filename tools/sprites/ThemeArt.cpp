/*
 * Paints five theme cards and the faces of the theme and fruit coins, and registers each as a
 * sprite in the catalog. A card scene calls Card for the backing and the clip field, paints its
 * layers from back to front, and ends with Border, which covers the card's edge. Eval turns a
 * shape into a field, which the outline, fill, bevel and clip steps then share. Coin emblems are
 * drawn in the coordinates of the Frame they receive, and CoinArt::DrawCoin gets them as
 * callbacks. Register ties ids, descriptions, sizes and drawing callbacks together.
 */
#include "ThemeArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ChestArt.h"
#include "CoinArt.h"
#include "FruitArt.h"
#include "ItemArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace ThemeArt {

using namespace Shapes;

namespace {

// A strip of ground along a wavy line, filled down to the bottom edge.
Shape Hills(float w, float h, float baseY, float amp, float waves, float phase) {
    // The 65 points run from 10 pixels left of the canvas to 10 pixels right of it, so the
    // polygon's side edges stay out of sight. At w = 512 the step is 8.3 pixels. Since y points
    // down, subtracting the sine makes positive values crests; waves is the number of full periods
    // across the width.
    std::vector<Vec2> pts;
    for (int i = 0; i <= 64; ++i) {
        const float x = -10.0f + (w + 20.0f) * i / 64.0f;
        pts.push_back({x, baseY - amp * std::sin(phase + waves * 2.0f * kPi * i / 64.0f)});
    }
    pts.push_back({w + 10.0f, h + 10.0f});
    pts.push_back({-10.0f, h + 10.0f});
    return Polygon(pts);
}

// All parts scale with s and reach about 1.6 s to either side: s = 24 gives a cloud roughly 78
// pixels wide. The shadow is painted before the fill so that only its offset part shows.
void Cloud(Canvas& c, const Field* clip, Vec2 at, float s, Color tint) {
    const Shape cloud = Union({Circle(at, s), Circle(at + Vec2{s * 0.9f, s * 0.2f}, s * 0.75f),
                               Circle(at + Vec2{-s * 0.9f, s * 0.25f}, s * 0.7f),
                               Box(at + Vec2{0, s * 0.45f}, {s * 1.5f, s * 0.4f}, s * 0.4f)});
    const Field f = c.Eval(cloud);
    c.Shadow(f, {0, s * 0.15f}, s * 0.2f, Color{0, 0, 0, 0.12f}, clip);
    c.Fill(f, Paints::Linear(at - Vec2{0, s}, at + Vec2{0, s}, Color::Hex(0xffffff), tint), clip);
}

// The halo fades to zero alpha exactly at its own radius, 2.2 r, so it has no visible rim. The
// disc goes on top, with its highlight shifted up and left by 0.3 r.
void Sun(Canvas& c, const Field* clip, Vec2 at, float r, Color core) {
    const Field halo = c.Eval(Circle(at, r * 2.2f));
    c.Fill(halo, Paints::Radial(at, r * 2.2f, core.WithAlpha(0.55f), core.WithAlpha(0.0f)), clip);
    const Field disc = c.Eval(Circle(at, r));
    c.Fill(disc, Paints::Radial(at - Vec2{r * 0.3f, r * 0.3f}, r * 1.2f, Color::Hex(0xffffe8), core), clip);
}

// Shortcut for shapes that need a single layer. Where an outline, bevel or clip also needs the
// field, callers evaluate it themselves and keep it. Note that clip comes second here but last in
// Canvas::Fill.
void Fill(Canvas& c, const Field* clip, const Shape& s, Paint p) {
    c.Fill(c.Eval(s), p, clip);
}

// Sizes are fractions of h, apart from the 1.5 pixel outlines, and lean is the sideways shift of
// the crown in pixels, negative to the left.
void Palm(Canvas& c, const Field* clip, Vec2 base, float h, float lean) {
    std::vector<Vec2> trunk;
    AddQuad(trunk, base, base + Vec2{lean * 0.2f, -h * 0.6f}, base + Vec2{lean, -h}, 12);
    const Field t = c.Eval(Stroke(trunk, h * 0.06f));
    // The grown field is filled dark first and the real one over it, which leaves a thin outline.
    // The scenes below use the same pair of fills for most solid objects.
    c.Fill(t.Offset(1.5f), Color::Hex(0x5a3210), clip);
    c.Fill(t, Paints::Grain(Paints::Solid(Color::Hex(0xb07a3a)), h * 0.03f, 0.3f, 3), clip);
    const Vec2 top = base + Vec2{lean, -h};
    for (int i = 0; i < 6; ++i) {
        // The six angles run from -100 to 100 in steps of 40, symmetrical about 0. The middle
        // control point is lifted by 0.12 h and the tip lowered by 0.18 h, so each frond arches
        // and then droops.
        const float a = -100.0f + i * 40.0f;
        std::vector<Vec2> frond;
        const Vec2 tip = top + Polar(a, h * 0.55f) + Vec2{0, h * 0.18f};
        AddQuad(frond, top, top + Polar(a, h * 0.35f) - Vec2{0, h * 0.12f}, tip, 10);
        const Field leaf = c.Eval(Stroke(frond, h * 0.05f));
        c.Fill(leaf.Offset(1.5f), Color::Hex(0x1a5a14), clip);
        c.Fill(leaf, i % 2 ? Color::Hex(0x4ac83a) : Color::Hex(0x3aa82a), clip);
    }
    // The step of 2 visits only -1 and 1, one nut on each side of the trunk, painted last so they
    // lie over the fronds.
    for (int k = -1; k <= 1; k += 2)
        Fill(c, clip, Circle(top + Vec2{k * h * 0.04f, h * 0.05f}, h * 0.045f),
             Paints::Solid(Color::Hex(0x6a4a1a)));
}

// Has to be the last call of a scene, since it paints over whatever reaches the card's edge. The
// inset of 9 and the corner radius of 26 must match the box in Card, or rim and scene would part.
// The rim is filled without a clip because it follows the edge itself.
void Border(Canvas& c, const Field& card) {
    c.Fill(c.Eval(Outline(Box(c.Center(), c.Size() * 0.5f - Vec2{9, 9}, 26), 4.5f)),
           Paints::Linear({0, 0}, c.Size(),
                          Paints::Stops{{0.0f, Color::Hex(0xfff0a0)},
                                        {0.5f, Color::Hex(0xf0a81a)},
                                        {1.0f, Color::Hex(0xa0600a)}}));
    c.Bevel(c.Eval(Outline(Box(c.Center(), c.Size() * 0.5f - Vec2{9, 9}, 26), 4.5f)), 3.0f, 0.8f);
    c.InnerShadow(card, {0, 4}, 5, Color{0, 0, 0, 0.25f});
}

// Returns the field that scenes use as their clip. They pass its address around, so the caller
// must hold it in a local until the scene is done. On a 512 pixel canvas the half width is 247,
// and the 7 pixel backing brings it to 254, leaving 2 pixels free at each side.
Field Card(Canvas& c) {
    const Field card = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{9, 9}, 26));
    c.Shadow(card, {0, 5}, 5, Color{0, 0, 0, 0.4f});
    c.Fill(card.Offset(7.0f), Color::Hex(0x5a2a00));
    return card;
}

// Positions are fractions of the canvas, but object sizes are fixed pixels, so another canvas size
// would change the composition and not just its scale.
void CandyLand(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Field card = Card(c);
    const Field* clip = &card;
    c.Fill(card, Paints::Linear({0, 0}, {0, h},
                                Paints::Stops{{0.0f, Color::Hex(0xb89aff)},
                                              {0.55f, Color::Hex(0xffb8e8)},
                                              {1.0f, Color::Hex(0xffe0f0)}}));
    Sun(c, clip, {w * 0.8f, h * 0.22f}, 28, Color::Hex(0xffe07a));
    Cloud(c, clip, {w * 0.22f, h * 0.2f}, 24, Color::Hex(0xffd8f4));
    Cloud(c, clip, {w * 0.58f, h * 0.14f}, 18, Color::Hex(0xffd8f4));
    Fill(c, clip, Hills(w, h, h * 0.6f, 16, 1.5f, 0.6f),
         Paints::Linear({0, h * 0.5f}, {0, h}, Color::Hex(0x9af4d0), Color::Hex(0x3ac8a0)));
    // Candy canes and lollipops on the far hills.
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{w * (0.16f + i * 0.34f), h * 0.62f};
        std::vector<Vec2> cane;
        cane.push_back(at + Vec2{0, 30});
        AddArc(cane, at + Vec2{12, -56}, 12, 12, -90.0f, 90.0f, 10);
        std::reverse(cane.begin() + 1, cane.end());
        // The stick ends at (0, -56) and the hook has radius 12 about (12, -56), so the arc starts
        // where the stick stops and the stroke has no gap.
        std::vector<Vec2> cane2{at + Vec2{0, 30}, at + Vec2{0, -56}};
        AddArc(cane2, at + Vec2{12, -56}, 12, 12, -90.0f, 90.0f, 10);
        const Field caneF = c.Eval(Stroke(cane2, 6));
        c.Fill(caneF.Offset(2), Color::Hex(0x8a0a1a), clip);
        c.Fill(caneF, Color::Hex(0xffffff), clip);
        std::vector<Shape> stripes;
        // Nine tilted boxes climb in steps of 10 from 24 to -56, the height where the hook begins.
        // They are wider than the cane, and using the cane's own field as clip trims them to its
        // outline.
        for (int k = 0; k < 9; ++k)
            stripes.push_back(Rotate(Box(at + Vec2{0, 24.0f - k * 10.0f}, {10, 2.5f}),
                                     at + Vec2{0, 24.0f - k * 10.0f}, -30.0f));
        c.Fill(c.Eval(Union(stripes)), Color::Hex(0xe8203a), &caneF);
        c.Bevel(caneF, 3, 0.5f);
    }
    Fill(c, clip, Hills(w, h, h * 0.78f, 14, 2.2f, 2.0f),
         Paints::Linear({0, h * 0.65f}, {0, h}, Color::Hex(0xff9ad0), Color::Hex(0xe8509a)));
    for (int i = 0; i < 2; ++i) {
        const Vec2 at{w * (0.32f + i * 0.36f), h * 0.55f};
        // The stick starts at the centre of the sweet and is painted first, so the disc hides its
        // upper end.
        const Field stick = c.Eval(Capsule(at, at + Vec2{0, 80}, 4));
        c.Fill(stick.Offset(1.5f), Color::Hex(0x9a8a7a), clip);
        c.Fill(stick, Color::Hex(0xfffaf0), clip);
        const Field pop = c.Eval(Circle(at, 30));
        c.Fill(pop.Offset(2.5f), Color::Hex(0x7a1a5a), clip);
        c.Fill(pop, i ? Color::Hex(0x5ad0ff) : Color::Hex(0xffd21a), clip);
        // Seventy points 13 degrees apart make about two and a half turns. The last radius is 2 +
        // 69 * 0.38 = 28.2, just inside the disc's 30, and the clip to pop trims whatever the
        // stroke width adds.
        std::vector<Vec2> spiral;
        for (int k = 0; k < 70; ++k)
            spiral.push_back(at + Polar(k * 13.0f, 2.0f + k * 0.38f));
        c.Fill(c.Eval(Stroke(spiral, 3.0f)), i ? Color::Hex(0xffffff) : Color::Hex(0xff4a8a), &pop);
        c.Bevel(pop, 8, 0.5f);
        Look::Gloss(c, pop, 0.4f, 4);
    }
    const Color drops[4] = {Color::Hex(0xff4a4a), Color::Hex(0x4ad84a), Color::Hex(0xffc21a),
                            Color::Hex(0xa04ae8)};
    // Six drops share four colours, so i % 4 wraps and the last two repeat the first two. Odd
    // drops sit 10 pixels lower to break up the row.
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{w * (0.08f + i * 0.17f), h * 0.86f + (i % 2) * 10.0f};
        // The box reaches from 20 above the centre to 12 below it. It therefore cuts only the
        // bottom of the 18 pixel circle, giving a flat base under a round top.
        const Field drop = c.Eval(Intersect(Circle(at, 18), Box(at - Vec2{0, 4}, {20, 16})));
        c.Fill(drop.Offset(2), drops[i % 4].Shade(-0.6f), clip);
        c.Fill(drop, drops[i % 4], clip);
        c.Bevel(drop, 7, 0.6f);
        Look::Gloss(c, drop, 0.45f, 3);
    }
    Border(c, card);
}

// ctx is needed only by the treasure chest; everything else is drawn from the canvas alone.
void PirateCove(Canvas& c, const ArtContext& ctx) {
    const float w = float(c.Width()), h = float(c.Height());
    const Field card = Card(c);
    const Field* clip = &card;
    c.Fill(card, Paints::Linear({0, 0}, {0, h * 0.55f},
                                Paints::Stops{{0.0f, Color::Hex(0x4aa8f0)},
                                              {0.7f, Color::Hex(0x9ad8ff)},
                                              {1.0f, Color::Hex(0xffd89a)}}));
    Sun(c, clip, {w * 0.7f, h * 0.44f}, 30, Color::Hex(0xffc84a));
    Cloud(c, clip, {w * 0.2f, h * 0.18f}, 20, Color::Hex(0xe0f0ff));
    Cloud(c, clip, {w * 0.86f, h * 0.14f}, 16, Color::Hex(0xe0f0ff));
    // The box covers 0.52 h to 1.04 h, past the bottom edge. The sun was painted before it: at h =
    // 320 its disc reaches y = 170.8 and the water starts at 166.4, so the sun dips into the
    // horizon.
    const Field sea = c.Eval(Box({w * 0.5f, h * 0.78f}, {w, h * 0.26f}));
    c.Fill(sea, Paints::Linear({0, h * 0.52f}, {0, h}, Color::Hex(0x2ab0e8), Color::Hex(0x0a4a9a)), clip);
    std::vector<Shape> waves;
    // A fixed seed gives the same waves on every render. The braces evaluate left to right, so x
    // is drawn before y and then the length; reordering these calls would change the picture.
    Rng rng(21);
    for (int i = 0; i < 18; ++i) {
        const Vec2 at{rng.Range(0, w), rng.Range(h * 0.6f, h * 0.95f)};
        waves.push_back(Capsule(at, at + Vec2{rng.Range(14, 30), 0}, 1.6f));
    }
    c.Fill(c.Eval(Union(waves)), Color{1, 1, 1, 0.55f}, clip);
    // The ship.
    const Vec2 ship{w * 0.34f, h * 0.6f};
    // Only the shape is built here. It is painted after the masts and sails so that the hull
    // covers the feet of the masts.
    const Shape hull = Offset(
        Polygon({ship + Vec2{-80, -8}, ship + Vec2{84, -14}, ship + Vec2{64, 22}, ship + Vec2{-62, 22}}), 3);
    // The second mast stands 54 pixels to the right and is 14 shorter, 96 against 110. The m * 14
    // terms lower the top of its sail to match.
    for (int m = 0; m < 2; ++m) {
        const Vec2 mast = ship + Vec2{-26.0f + m * 54.0f, -10};
        Fill(c, clip, Capsule(mast, mast + Vec2{0, -110.0f + m * 14}, 3),
             Paints::Solid(Color::Hex(0x5a3210)));
        std::vector<Vec2> sail;
        AddQuad(sail, mast + Vec2{-30, -96.0f + m * 14}, mast + Vec2{-4, -70.0f + m * 14},
                mast + Vec2{-30, -24}, 10);
        // This edge runs upwards while the first ran downwards, so joining them gives one outline
        // that does not cross itself. Both edges bow to the right, which makes the sail look
        // filled.
        std::vector<Vec2> back;
        AddQuad(back, mast + Vec2{30, -24}, mast + Vec2{42, -62.0f + m * 14},
                mast + Vec2{30, -96.0f + m * 14}, 10);
        sail.insert(sail.end(), back.begin(), back.end());
        const Field s = c.Eval(Polygon(sail));
        c.Fill(s.Offset(2), Color::Hex(0x8a7a6a), clip);
        c.Fill(s,
               Paints::Linear(mast + Vec2{-30, 0}, mast + Vec2{40, 0}, Color::Hex(0xfffaf0),
                              Color::Hex(0xe0d4c0)),
               clip);
    }
    // x = -26 is the first mast, whose top is at -120, so the flag's left edge lies on the mast.
    // Moving that mast means moving this point too.
    const Vec2 flagAt = ship + Vec2{-26, -124};
    const Field flag = c.Eval(Box(flagAt + Vec2{16, 8}, {16, 10}, 2));
    c.Fill(flag, Color::Hex(0x1a1a22), clip);
    Fill(c, clip, Circle(flagAt + Vec2{16, 7}, 4.5f), Paints::Solid(Color::Hex(0xffffff)));
    const Field hullF = c.Eval(hull);
    c.Fill(hullF.Offset(2.5f), Color::Hex(0x2a1204), clip);
    c.Fill(hullF,
           Paints::Grain(Paints::Linear(ship - Vec2{0, 14}, ship + Vec2{0, 22}, Color::Hex(0xb0642a),
                                        Color::Hex(0x6a3210)),
                         6, 0.3f, 5, 5.0f),
           clip);
    Fill(c, clip, Box(ship + Vec2{0, -2}, {76, 2.5f}), Paints::Solid(Color::Hex(0xffc21a)));
    for (int k = 0; k < 4; ++k)
        Fill(c, clip, Circle(ship + Vec2{-36.0f + k * 26, 8}, 3.5f), Paints::Solid(Color::Hex(0x1a0a04)));
    // The island.
    const Field sand = c.Eval(Ellipse({w * 0.8f, h * 0.86f}, 110, 34));
    c.Fill(sand.Offset(2.5f), Color::Hex(0x9a6a2a), clip);
    c.Fill(sand, Paints::Linear({0, h * 0.76f}, {0, h * 0.96f}, Color::Hex(0xffe8a8), Color::Hex(0xe8b860)),
           clip);
    // The foot of the trunk lies inside the sand ellipse, so the palm has to be painted after the
    // sand.
    Palm(c, clip, {w * 0.84f, h * 0.84f}, 110, -26);
    // The chest receives no clip field, so its place and its small frame of 20 are what keep it
    // within the card.
    ChestArt::DrawChest(c, ctx, ::Frame{{w * 0.68f, h * 0.8f}, 20}, 3, true);
    Border(c, card);
}

// The sun stands on the left, and the shaded faces of the pyramids are on the right to agree with
// it.
void Pharaoh(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Field card = Card(c);
    const Field* clip = &card;
    c.Fill(card, Paints::Linear({0, 0}, {0, h},
                                Paints::Stops{{0.0f, Color::Hex(0xff9a4a)},
                                              {0.5f, Color::Hex(0xffd08a)},
                                              {1.0f, Color::Hex(0xfff0c0)}}));
    Sun(c, clip, {w * 0.22f, h * 0.26f}, 34, Color::Hex(0xffe05a));
    Fill(c, clip, Hills(w, h, h * 0.7f, 8, 1.2f, 1.0f), Paints::Solid(Color::Hex(0xf0b860)));
    // x and base are fractions of the canvas, half and height are pixels. The order is far to
    // near: each base is lower than the one before, and later pyramids paint over earlier ones.
    const struct {
        float x, base, half, height;
    } pyramids[3] = {{0.74f, 0.72f, 120, 150}, {0.46f, 0.74f, 86, 104}, {0.92f, 0.76f, 70, 86}};
    for (const auto& p : pyramids) {
        const Vec2 b{w * p.x, h * p.base}, top = b - Vec2{0, p.height};
        const Field body = c.Eval(Polygon({b - Vec2{p.half, 0}, top, b + Vec2{p.half, 0}}));
        c.Fill(body.Offset(2), Color::Hex(0x8a4a10), clip);
        c.Fill(body, Color::Hex(0xf8c870), clip);
        // The dark face shares the top and the right corner, and its third point lies 12 percent
        // of the half width right of centre. For the first pyramid that is 14.4 pixels, which puts
        // the ridge slightly off the middle.
        const Field shade = c.Eval(Polygon({top, b + Vec2{p.half, 0}, b + Vec2{p.half * 0.12f, 0}}));
        c.Fill(shade, Color::Hex(0xc8843a), clip);
        std::vector<Shape> rows;
        // Rows 1 to 7 divide the height into eight courses, 18.75 pixels each for the tallest.
        // They span the full base width and rely on the clip to follow the slopes.
        for (int k = 1; k < 8; ++k)
            rows.push_back(Box(b - Vec2{0, p.height * k / 8.0f}, {p.half, 0.8f}));
        // A fill takes one clip field, so body and card are combined. The card is needed too: the
        // third pyramid reaches x = 541 on a 512 pixel canvas.
        const Field inside = Intersect(body, card);
        c.Fill(c.Eval(Union(rows)), Color::Hex(0x9a5a1a, 0.45f), &inside);
        // Taking 16 percent of both half width and height keeps the slope, so the cap's sides lie
        // on the pyramid's edges. The last corner subtracts a negative y and therefore also moves
        // down.
        const Field cap = c.Eval(Polygon({top, top + Vec2{p.half * 0.16f, p.height * 0.16f},
                                          top - Vec2{p.half * 0.16f, -p.height * 0.16f}}));
        c.Fill(
            cap,
            Paints::Linear(top, top + Vec2{0, p.height * 0.16f}, Color::Hex(0xfff6c0), Color::Hex(0xffc21a)),
            clip);
    }
    Fill(c, clip, Hills(w, h, h * 0.86f, 10, 1.7f, 2.6f),
         Paints::Linear({0, h * 0.75f}, {0, h}, Color::Hex(0xffd88a), Color::Hex(0xe8a04a)));
    Palm(c, clip, {w * 0.12f, h * 0.9f}, 100, 18);
    // The sparkles repeat the x positions of the first two pyramids and lie on their gold caps, so
    // they must be moved along with the table above.
    Look::Sparkle(c, {w * 0.74f, h * 0.26f}, 12);
    Look::Sparkle(c, {w * 0.46f, h * 0.46f}, 9);
    Border(c, card);
}

// The sun is painted before the mesas and the sand, and the sand goes over the feet of the mesas.
void WildWest(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Field card = Card(c);
    const Field* clip = &card;
    c.Fill(card, Paints::Linear({0, 0}, {0, h},
                                Paints::Stops{{0.0f, Color::Hex(0x7a4ac8)},
                                              {0.45f, Color::Hex(0xff7a5a)},
                                              {0.75f, Color::Hex(0xffc86a)}}));
    Sun(c, clip, {w * 0.5f, h * 0.58f}, 40, Color::Hex(0xffd84a));
    // The outer corners lie 10 pixels beyond the canvas, so the mesas appear to continue past the
    // card instead of ending at its rim.
    const std::vector<std::vector<Vec2>> mesas{
        {{-10, h * 0.7f}, {w * 0.04f, h * 0.4f}, {w * 0.3f, h * 0.38f}, {w * 0.34f, h * 0.7f}},
        {{w * 0.62f, h * 0.72f},
         {w * 0.68f, h * 0.34f},
         {w * 0.92f, h * 0.32f},
         {w + 10, h * 0.5f},
         {w + 10, h * 0.72f}}};
    for (const auto& m : mesas) {
        const Field mesa = c.Eval(Polygon(m));
        c.Fill(mesa.Offset(2), Color::Hex(0x6a1a10), clip);
        c.Fill(mesa,
               Paints::Linear({0, h * 0.3f}, {0, h * 0.72f}, Color::Hex(0xe8603a), Color::Hex(0xa0301a)),
               clip);
        std::vector<Shape> strata;
        // The lines lie at 0.44 h to 0.68 h and span the whole width. Both mesas use the same
        // heights, so their layers line up, and the combined clip keeps the lines off the sky.
        for (int k = 0; k < 5; ++k)
            strata.push_back(Box({w * 0.5f, h * (0.44f + k * 0.06f)}, {w, 1.2f}));
        const Field inside = Intersect(mesa, card);
        c.Fill(c.Eval(Union(strata)), Color::Hex(0x7a1a10, 0.4f), &inside);
    }
    Fill(c, clip, Hills(w, h, h * 0.74f, 6, 1.0f, 0.3f),
         Paints::Linear({0, h * 0.7f}, {0, h}, Color::Hex(0xf0b06a), Color::Hex(0xc8783a)));
    // Grows upwards from base, with body measurements multiplied by s. The left arm leaves at 40 s
    // and the right one at 54 s; the right arm's -24 is subtracted, which is what puts it on the
    // right.
    auto cactus = [&](Vec2 base, float s) {
        const Shape body = Union(
            {Capsule(base, base - Vec2{0, 90 * s}, 11 * s),
             Stroke({base - Vec2{0, 40 * s}, base - Vec2{26 * s, 40 * s}, base - Vec2{26 * s, 70 * s}},
                    8 * s),
             Stroke({base - Vec2{0, 54 * s}, base - Vec2{-24 * s, 54 * s}, base - Vec2{-24 * s, 78 * s}},
                    8 * s)});
        const Field f = c.Eval(body);
        c.Shadow(f, {4, 3}, 3, Color{0, 0, 0, 0.2f}, clip);
        c.Fill(f.Offset(2.5f), Color::Hex(0x0a4a14), clip);
        c.Fill(f,
               Paints::Linear(base - Vec2{12 * s, 0}, base + Vec2{12 * s, 0}, Color::Hex(0x6ad84a),
                              Color::Hex(0x2a8a2a)),
               clip);
        // The line runs slightly past the trunk's upper point at 90 s and is clipped to the cactus
        // field.
        std::vector<Shape> ribs{Capsule(base - Vec2{0, 6 * s}, base - Vec2{0, 92 * s}, 1.2f)};
        c.Fill(c.Eval(Union(ribs)), Color::Hex(0x1a6a1a, 0.6f), &f);
        c.Bevel(f, 4 * s, 0.5f);
    };
    // Scale falls as the base moves up the card, 1.1 at 0.92 h down to 0.5 at 0.8 h, which gives
    // the desert its depth.
    cactus({w * 0.2f, h * 0.92f}, 1.1f);
    cactus({w * 0.84f, h * 0.88f}, 0.8f);
    cactus({w * 0.56f, h * 0.8f}, 0.5f);
    // A sheriff's star stuck in the sand.
    const Field star = c.Eval(Star({w * 0.4f, h * 0.88f}, 6, 18, 10, 2));
    // No clip is passed, so the position matters: at h = 320 the star's lowest possible point is
    // 299.6, above the card's edge at 311.
    CoinArt::MetalBody(c, star, CoinArt::Gold(), 1.5f, 4, true);
    Border(c, card);
}

// Painted from far to near: stars, planet, moon, station, rocket.
void SpaceStation(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Field card = Card(c);
    const Field* clip = &card;
    c.Fill(card, Paints::Radial({w * 0.6f, h * 0.3f}, w * 0.8f,
                                Paints::Stops{{0.0f, Color::Hex(0x4a2a9a)},
                                              {0.6f, Color::Hex(0x1a0f4a)},
                                              {1.0f, Color::Hex(0x0a0820)}}));
    // The stars and the sparkles take their values from this one generator in turn, so changing
    // the number of stars also moves every sparkle.
    Rng rng(5);
    std::vector<Shape> stars;
    for (int i = 0; i < 70; ++i)
        stars.push_back(Circle({rng.Range(0, w), rng.Range(0, h)}, rng.Range(0.6f, 1.8f)));
    c.Fill(c.Eval(Union(stars)), Color::Hex(0xffffff, 0.9f), clip);
    // Sparkles are not clipped. The 20 pixel margin less the largest size of 9 leaves 11, which
    // still clears the card's inset of 9.
    for (int i = 0; i < 5; ++i)
        Look::Sparkle(c, {rng.Range(20, w - 20), rng.Range(20, h - 20)}, rng.Range(5, 9));
    // A ringed planet low on the left.
    const Vec2 pc{w * 0.2f, h * 0.76f};
    // The ring is painted in two halves to pass around the planet. This box keeps only what lies
    // above the planet's centre; the planet then covers the middle of it, and ringFront adds the
    // lower half on top.
    const Field ringBack =
        c.Eval(Intersect(Outline(Ellipse(pc, 120, 30), 7), Box(pc - Vec2{0, 20}, {130, 20})));
    c.Fill(ringBack, Color::Hex(0xffc86a, 0.8f), clip);
    const Field planet = c.Eval(Circle(pc, 70));
    c.Fill(planet, Paints::Radial(pc - Vec2{24, 24}, 100, Color::Hex(0xff9ad0), Color::Hex(0x8a2a9a)), clip);
    std::vector<Shape> bands{Box(pc + Vec2{0, -20}, {80, 6}), Box(pc + Vec2{0, 14}, {80, 9})};
    // The planet reaches y = 313 at h = 320, past the card's edge at 311, so the bands are held
    // inside both.
    const Field planetInside = Intersect(planet, card);
    c.Fill(c.Eval(Union(bands)), Color::Hex(0xffffff, 0.18f), &planetInside);
    const Field ringFront =
        c.Eval(Intersect(Outline(Ellipse(pc, 120, 30), 7), Box(pc + Vec2{0, 20}, {130, 20})));
    c.Fill(ringFront, Color::Hex(0xffd88a), clip);
    Fill(c, clip, Circle({w * 0.9f, h * 0.2f}, 18),
         Paints::Radial({w * 0.88f, h * 0.18f}, 22, Color::Hex(0xe8f0ff), Color::Hex(0x8a9ab8)));
    // The station: a spinning ring on a hub with solar wings.
    const Vec2 sc{w * 0.62f, h * 0.42f};
    // Runs for -1 and 1 to mirror the wings. Each arm spans 58 to 126 from the centre; the panel,
    // starting at 104, covers its outer end, and the ring painted after the loop covers the inner
    // one.
    for (int s = -1; s <= 1; s += 2) {
        const Field arm = c.Eval(Box(sc + Vec2{s * 92.0f, 0}, {34, 3}));
        c.Fill(arm, Color::Hex(0xb8c0d0), clip);
        const Field panel = c.Eval(Box(sc + Vec2{s * 130.0f, 0}, {26, 44}, 3));
        c.Fill(panel.Offset(2), Color::Hex(0x0a1a4a), clip);
        c.Fill(
            panel,
            Paints::Linear(sc + Vec2{0, -44}, sc + Vec2{0, 44}, Color::Hex(0x5ab0ff), Color::Hex(0x1a4ab8)),
            clip);
        std::vector<Shape> grid;
        for (int k = -2; k <= 2; ++k)
            grid.push_back(Box(sc + Vec2{s * 130.0f, k * 17.0f}, {26, 0.8f}));
        grid.push_back(Box(sc + Vec2{s * 130.0f, 0}, {0.8f, 44}));
        c.Fill(c.Eval(Union(grid)), Color::Hex(0xd0e8ff, 0.7f), &panel);
    }
    const Field ring = c.Eval(Outline(Ellipse(sc, 64, 26), 8));
    c.Fill(ring.Offset(1.5f), Color::Hex(0x2a3a5a), clip);
    c.Fill(ring,
           Paints::Linear(sc - Vec2{0, 30}, sc + Vec2{0, 30}, Color::Hex(0xffffff), Color::Hex(0x8a94b0)),
           clip);
    c.Bevel(ring, 4, 0.5f);
    const Field hub = c.Eval(Circle(sc, 22));
    c.Fill(hub.Offset(1.5f), Color::Hex(0x2a3a5a), clip);
    c.Fill(hub, Paints::Radial(sc - Vec2{6, 6}, 26, Color::Hex(0xffffff), Color::Hex(0x9aa4c0)), clip);
    std::vector<Shape> windows;
    // The windows sit 60 degrees apart on the same 64 by 26 ellipse as the ring, so they follow
    // its centre line: k = 1 gives (32, 22.5). Both places must change together.
    for (int k = 0; k < 6; ++k)
        windows.push_back(Circle(sc + Vec2{std::cos(k * kPi / 3) * 64, std::sin(k * kPi / 3) * 26}, 3));
    const Field wf = c.Eval(Union(windows));
    // The glow goes first so that the bright panes stay crisp on top of it.
    c.Glow(wf, 5, Color::Hex(0xffe07a, 0.8f));
    c.Fill(wf, Color::Hex(0xfff6c0), clip);
    // A little rocket.
    const Vec2 rc{w * 0.88f, h * 0.74f};
    // The body, flame and porthole are all laid out upright and turned by the same 35 degrees
    // about rc. A different angle or pivot for one of them would pull the rocket apart.
    const Shape rocket =
        Rotate(Union(Ellipse(rc, 12, 30),
                     Offset(Polygon({rc + Vec2{-22, 30}, rc + Vec2{22, 30}, rc + Vec2{0, 6}}), 2)),
               rc, 35.0f);
    // Before turning, the flame starts at 28 below rc and the body ends at 30. The rocket is
    // painted later and hides the overlap.
    const Field flame = c.Eval(Rotate(Ellipse(rc + Vec2{0, 44}, 8, 16), rc, 35.0f));
    c.Glow(flame, 10, Color::Hex(0xffa020, 0.8f));
    c.Fill(flame, Paints::Radial(rc, 60, Color::Hex(0xffffc0), Color::Hex(0xff6a1a)), clip);
    const Field rf = c.Eval(rocket);
    c.Fill(rf.Offset(2), Color::Hex(0x5a0a14), clip);
    c.Fill(rf, Paints::Linear(rc - Vec2{12, 0}, rc + Vec2{12, 0}, Color::Hex(0xffffff), Color::Hex(0xc8d0e0)),
           clip);
    Fill(c, clip, Rotate(Circle(rc - Vec2{0, 6}, 5), rc, 35.0f), Paints::Solid(Color::Hex(0x3ab0f0)));
    Border(c, card);
}

// Coin emblems of the shooters' theme coins.
void Swirl(Canvas& c, ::Frame f) {
    // The radii are fractions of the frame. The spiral ends at 0.04 + 69 * 0.0105 = 0.76, inside
    // the 0.8 disc. The swirl is painted in its own colours instead of being embossed in metal.
    const Field disc = c.Eval(Circle(f.center, f.L(0.8f)));
    c.Fill(disc, Color::Hex(0xffffff));
    std::vector<Vec2> spiral;
    for (int k = 0; k < 70; ++k)
        spiral.push_back(f.center + Polar(k * 13.0f, f.L(0.04f + k * 0.0105f)));
    c.Fill(c.Eval(Stroke(spiral, f.L(0.09f))), Color::Hex(0xff3a8a), &disc);
    c.Bevel(disc, f.L(0.12f), 0.6f);
}

// The ring's centre line ends at -0.5, where the shank begins. The arc covers 160 degrees centred
// on 180, and the two mirrored triangles form the flukes at its ends.
void Anchor(Canvas& c, ::Frame f, const CoinArt::Metal& m) {
    std::vector<Vec2> arc;
    AddArc(arc, f.P(0, 0.0f), f.L(0.62f), f.L(0.62f), 100.0f, 260.0f, 20);
    const Shape anchor =
        Union({Ring(f.P(0, -0.66f), f.L(0.16f), f.L(0.06f)), Capsule(f.P(0, -0.5f), f.P(0, 0.6f), f.L(0.08f)),
               Capsule(f.P(-0.36f, -0.28f), f.P(0.36f, -0.28f), f.L(0.07f)), Stroke(arc, f.L(0.08f)),
               Offset(Polygon({f.P(-0.7f, 0.1f), f.P(-0.44f, 0.22f), f.P(-0.7f, 0.36f)}), f.L(0.03f)),
               Offset(Polygon({f.P(0.7f, 0.1f), f.P(0.44f, 0.22f), f.P(0.7f, 0.36f)}), f.L(0.03f))});
    CoinArt::Emboss(c, c.Eval(anchor), m, f.L(0.12f));
}

// The inner Subtract takes the pupil out of the eye before the eye is cut from the pyramid, so the
// pupil remains as raised metal inside the hole.
void PyramidEmblem(Canvas& c, ::Frame f, const CoinArt::Metal& m) {
    const Shape pyramid =
        Subtract(Offset(Polygon({f.P(-0.8f, 0.56f), f.P(0, -0.66f), f.P(0.8f, 0.56f)}), f.L(0.04f)),
                 Subtract(Ellipse(f.P(0, 0.12f), f.L(0.3f), f.L(0.16f)), Circle(f.P(0, 0.12f), f.L(0.08f))));
    CoinArt::Emboss(c, c.Eval(pyramid), m, f.L(0.12f));
}

// The window is turned by the same angle about the same centre as the body before being cut out,
// which keeps it on the rocket's axis.
void Rocket(Canvas& c, ::Frame f, const CoinArt::Metal& m) {
    const Shape rocket =
        Rotate(Union({Ellipse(f.center, f.L(0.28f), f.L(0.7f)),
                      Offset(Polygon({f.P(-0.5f, 0.7f), f.P(0.5f, 0.7f), f.P(0, 0.2f)}), f.L(0.04f))}),
               f.center, 30.0f);
    const Shape window = Rotate(Circle(f.P(0, -0.18f), f.L(0.13f)), f.center, 30.0f);
    CoinArt::Emboss(c, c.Eval(Subtract(rocket, window)), m, f.L(0.12f));
}

// Seven ribs fan out from one point at the bottom. Their tips drop by 0.1 per step from the
// middle, from -0.5 to -0.2, and the large circle trims the rounded ends into one smooth rim.
void Shell(Canvas& c, ::Frame f, const CoinArt::Metal& m) {
    std::vector<Shape> ribs;
    for (int k = -3; k <= 3; ++k)
        ribs.push_back(Capsule(f.P(0, 0.62f), f.P(k * 0.24f, -0.5f + std::fabs(k) * 0.1f), f.L(0.09f)));
    const Shape shell = Union(Intersect(Union(ribs), Circle(f.P(0, 0.6f), f.L(1.15f))),
                              Box(f.P(0, 0.66f), {f.L(0.22f), f.L(0.1f)}, f.L(0.04f)));
    CoinArt::Emboss(c, c.Eval(shell), m, f.L(0.1f));
}

// Indexed from 0 while the sprite ids count from 1, so entry 0 describes theme_1. The order must
// follow the calls in Register.
const char* const kThemeWhat[5] = {
    "theme 1, Candy Land: candy canes, lollipops and gumdrops on pink and mint hills",
    "theme 2, Pirate Cove: pirate ship at sea, palm island with an open chest",
    "theme 3, Pharaoh's Gold: golden pyramids in the desert at sunset",
    "theme 4, Wild West: red mesas, cacti and a sheriff's star at sunset",
    "theme 5, Space Station: ringed planet, orbital station and a rocket among the stars",
};

}  // namespace

// Ids such as theme_1 and coin_face_fruit_1 are built here with numbers starting at 1. The
// callbacks capture what they need by value, so they do not depend on the locals of this function.
// The generator passed to them goes unused; scenes with random parts seed their own.
void Register(SpriteCatalog& catalog) {
    const std::string group = "Themes (themeSprList, nextThemeSprList)";
    catalog.Add(
        {"theme_1", group, kThemeWhat[0], 512, 320, {0, 0, 0, 0}, [](Canvas& c, const ArtContext&, Rng&) {
             CandyLand(c);
         }});
    catalog.Add(
        {"theme_2", group, kThemeWhat[1], 512, 320, {0, 0, 0, 0}, [](Canvas& c, const ArtContext& ctx, Rng&) {
             PirateCove(c, ctx);
         }});
    catalog.Add(
        {"theme_3", group, kThemeWhat[2], 512, 320, {0, 0, 0, 0}, [](Canvas& c, const ArtContext&, Rng&) {
             Pharaoh(c);
         }});
    catalog.Add(
        {"theme_4", group, kThemeWhat[3], 512, 320, {0, 0, 0, 0}, [](Canvas& c, const ArtContext&, Rng&) {
             WildWest(c);
         }});
    catalog.Add(
        {"theme_5", group, kThemeWhat[4], 512, 320, {0, 0, 0, 0}, [](Canvas& c, const ArtContext&, Rng&) {
             SpaceStation(c);
         }});

    const std::string faces = "Coin faces (3D piece textures)";
    // The three colours of each metal run from light through middle to dark.
    const CoinArt::Metal candy{Color::Hex(0xffd8f0), Color::Hex(0xff6ab8), Color::Hex(0x9a1a5a)};
    const CoinArt::Metal sea{Color::Hex(0xb8fff0), Color::Hex(0x2ac8b0), Color::Hex(0x0a6a6a)};
    // The coin's metal and the emblem's are chosen separately: the fourth coin is silver with a
    // gold star, the fifth blue with a silver rocket.
    const struct {
        const char* what;
        CoinArt::Metal metal;
        CoinArt::Emblem emblem;
    } themeCoins[6] = {
        {"theme coin 1 (candy): pink coin with a lollipop swirl", candy,
         [](Canvas& c, const ArtContext&, ::Frame f) { Swirl(c, f); }},
        {"theme coin 2 (pirate): bronze coin with an anchor", CoinArt::Bronze(),
         [](Canvas& c, const ArtContext&, ::Frame f) { Anchor(c, f, CoinArt::Bronze()); }},
        {"theme coin 3 (pharaoh): gold coin with a pyramid and eye", CoinArt::Gold(),
         [](Canvas& c, const ArtContext&, ::Frame f) { PyramidEmblem(c, f, CoinArt::Gold()); }},
        {"theme coin 4 (wild west): silver coin with a sheriff's star", CoinArt::Silver(),
         [](Canvas& c, const ArtContext&, ::Frame f) {
             CoinArt::Emboss(c, c.Eval(Star(f.P(0, 0.02f), 6, f.L(0.8f), f.L(0.46f), f.L(0.1f))),
                             CoinArt::Gold(), f.L(0.14f));
         }},
        {"theme coin 5 (space): blue coin with a rocket", CoinArt::Azure(),
         [](Canvas& c, const ArtContext&, ::Frame f) { Rocket(c, f, CoinArt::Silver()); }},
        {"theme coin 6 (reef): teal coin with a seashell", sea,
         [sea](Canvas& c, const ArtContext&, ::Frame f) { Shell(c, f, sea); }},
    };
    for (int i = 0; i < 6; ++i) {
        // Copied out of the table because the table is local, and the callback holds its own
        // copies.
        const CoinArt::Metal m = themeCoins[i].metal;
        const CoinArt::Emblem e = themeCoins[i].emblem;
        catalog.Add({"coin_face_theme_" + std::to_string(i + 1),
                     faces,
                     themeCoins[i].what,
                     256,
                     256,
                     {0, 0, 0, 0},
                     [m, e](Canvas& c, const ArtContext& ctx, Rng&) {
                         // At 256 pixels this gives a radius of 127.5, half a pixel short of the
                         // canvas edge.
                         CoinArt::DrawCoin(c, ctx, ::Frame{c.Center(), c.Width() * 0.5f - 0.5f}, m, e, true);
                     }});
    }
    const CoinArt::Metal pearl{Color::Hex(0xffffff), Color::Hex(0xfff0d0), Color::Hex(0xc09a5a)};
    // Fruit numbers start at 1 and include kFruitCount itself; the same n selects the name, the id
    // and the drawing.
    for (int n = 1; n <= FruitArt::kFruitCount; ++n) {
        catalog.Add({"coin_face_fruit_" + std::to_string(n),
                     faces,
                     std::string("fruit piece ") + std::to_string(n) + ": " + FruitArt::FruitName(n) +
                         " on a cream token",
                     256,
                     256,
                     {0, 0, 0, 0},
                     [n, pearl](Canvas& c, const ArtContext& ctx, Rng&) {
                         CoinArt::DrawCoin(
                             c, ctx, ::Frame{c.Center(), c.Width() * 0.5f - 0.5f}, pearl,
                             [n](Canvas& cc, const ArtContext&, ::Frame f) {
                                 FruitArt::DrawFruit(cc, n, f.Sub(0, 0.02f, 1.05f));
                             },
                             true);
                     }});
    }
}

}  // namespace ThemeArt
