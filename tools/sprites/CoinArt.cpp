/*
 * Paints coins, chips, a banknote and a gold bar in layers, back to front: shadow, dark outline,
 * gradient body, bevel, decoration and glint, so the order of calls decides what covers what. A
 * Metal supplies light, base and dark tones, and a Frame turns unit coordinates into pixels.
 * DrawCoin hands the middle of the coin to an Emblem, a callback which StarEmblem and TextEmblem
 * build around Emboss. The texture flag picks between a piece face that fills its square and an
 * icon that casts a shadow. Register wraps these calls in lambdas and adds them to the
 * SpriteCatalog.
 */
#include "CoinArt.h"

#include <cmath>

#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace CoinArt {

using namespace Shapes;

// The three tones of a Metal are given in the order light, base, dark. The drawing code mixes
// highlights from light and takes outlines and shadows from dark, so swapping two of them would
// turn the relief inside out.
Metal Gold() {
    return {Color::Hex(0xfff0a0), Color::Hex(0xf7b81b), Color::Hex(0xa35a00)};
}
Metal Silver() {
    return {Color::Hex(0xffffff), Color::Hex(0xc4ced8), Color::Hex(0x65748a)};
}
Metal Bronze() {
    return {Color::Hex(0xffd2a0), Color::Hex(0xd0813f), Color::Hex(0x6e3510)};
}
Metal Jade() {
    return {Color::Hex(0xc8ffb0), Color::Hex(0x3fbf4a), Color::Hex(0x0f6a2a)};
}
Metal Violet() {
    return {Color::Hex(0xf0c8ff), Color::Hex(0x9b4de0), Color::Hex(0x4a1a86)};
}
Metal Ruby() {
    return {Color::Hex(0xffb8b0), Color::Hex(0xe8343a), Color::Hex(0x7c0c1c)};
}
Metal Azure() {
    return {Color::Hex(0xc0ecff), Color::Hex(0x2f9ae8), Color::Hex(0x0b3f86)};
}

namespace {

// The sweep alternates bright and dark sectors to imitate turned metal. The stops at 0 and 1 are
// both m.light, which hides the seam where the gradient closes on itself; change them together.
Paint MetalSheen(Vec2 center, const Metal& m, float rotation) {
    return Paints::Conic(center,
                         Paints::Stops{{0.00f, m.light},
                                       {0.12f, m.base},
                                       {0.30f, m.dark.Shade(0.35f)},
                                       {0.45f, m.base},
                                       {0.58f, m.light},
                                       {0.72f, m.base},
                                       {0.88f, m.dark.Shade(0.3f)},
                                       {1.00f, m.light}},
                         rotation);
}

}  // namespace

void Emboss(Canvas& c, const Field& shape, const Metal& m, float depth) {
    // The gradient runs corner to corner over the shape's own bounds, so a small star and a wide
    // word both get the full range from light to base.
    const Look::Bounds b = Look::BoundsOf(shape);
    c.Shadow(shape, {depth * 0.35f, depth * 0.55f}, depth * 0.45f, m.dark.WithAlpha(0.75f));
    c.Fill(shape,
           Paints::Linear({b.minX, b.minY}, {b.maxX, b.maxY},
                          Paints::Stops{{0.0f, m.light}, {0.5f, m.base.Shade(0.15f)}, {1.0f, m.base}}));
    c.Bevel(shape, depth, 1.1f);
}

void MetalBody(Canvas& c, const Field& shape, const Metal& m, float rimWidth, float bevel, bool shadow) {
    // The rim grows outwards by rimWidth, so the visible part ends up larger than the shape passed
    // in. The shadow and the gradient bounds are taken from this grown outline.
    const Field rim = shape.Offset(rimWidth);
    const Look::Bounds b = Look::BoundsOf(rim);
    if (shadow) c.Shadow(rim, {0.0f, bevel * 0.6f}, bevel * 0.6f + 1.0f, Color{0, 0, 0, 0.35f});
    // The dark rim is filled whole and then covered by the body, which leaves a border of rimWidth
    // showing around it.
    c.Fill(rim, m.dark.Shade(-0.4f));
    c.Fill(shape, Paints::Linear(
                      {b.minX, b.minY}, {b.maxX, b.maxY},
                      Paints::Stops{
                          {0.0f, m.light}, {0.35f, m.base}, {0.6f, m.light.Shade(-0.1f)}, {1.0f, m.dark}}));
    c.Bevel(shape, bevel, 0.9f);
}

Emblem StarEmblem(const Metal& m) {
    // The metal is captured by value because callers pass temporaries such as StarEmblem(Gold()),
    // and the returned function outlives them.
    return [m](Canvas& c, const ArtContext&, Frame f) {
        // The star sits 0.04 units below the centre. On a coin of radius 56 the emblem frame has
        // scale 56 * 0.62 = 34.7, so the outer points lie about 27 pixels out.
        const Field star = c.Eval(Star(f.P(0, 0.04f), 5, f.L(0.78f), f.L(0.36f), f.L(0.08f)));
        Emboss(c, star, m, f.L(0.16f));
    };
}

Emblem TextEmblem(const Metal& m, std::string text, float size) {
    return [m, text, size](Canvas& c, const ArtContext& ctx, Frame f) {
        // The size argument scales two of the three measures and leaves the 1.45 units between
        // them fixed. The two-digit "10" passes 0.85, which turns 1.25 into about 1.06 units.
        const Field t =
            c.Eval(ctx.Text().Text(text, f.P(0, 0.02f), f.L(1.25f * size), f.L(1.45f), f.L(1.0f * size)));
        Emboss(c, t, m, f.L(0.12f));
    };
}

void DrawCoin(Canvas& c, const ArtContext& ctx, Frame f, const Metal& m, const Emblem& emblem, bool texture) {
    const float R = f.scale;
    const Field disc = c.Eval(Circle(f.center, R));
    if (texture) {
        // A texture paints the whole canvas first, so the corners outside the disc hold metal
        // colour and not transparent pixels.
        c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f)), m.base.Shade(-0.2f));
    } else {
        c.Shadow(disc, {0.0f, R * 0.06f}, R * 0.07f, Color{0, 0, 0, 0.38f});
        // The outline is 2.5% of the radius but at least 1.5 pixels, so it stays visible on small
        // icons: radius 56 would give 1.4 and gets 1.5, and the percentage takes over above radius
        // 60.
        c.Fill(disc.Offset(std::max(1.5f, R * 0.025f)), m.dark.Shade(-0.35f));
    }
    // Rim: a shiny ring of metal with a rounded edge.
    c.Fill(disc, MetalSheen(f.center, m, -20.0f));
    // The rim is bevelled before the inner field is painted, because the field then covers the
    // middle and leaves only the outer fifth of the radius as rim.
    c.Bevel(disc, R * 0.11f, 0.9f);
    // Field: recessed inside the rim, lit from the top left.
    const Field field = c.Eval(Circle(f.center, R * 0.80f));
    // A dark disc slightly larger than the field (0.818 R against 0.80 R) remains visible as a
    // thin groove between rim and field.
    c.Fill(field.Offset(R * 0.018f), m.dark.WithAlpha(0.8f));
    c.Fill(field,
           Paints::Linear(
               f.P(-0.6f, -0.7f), f.P(0.6f, 0.8f),
               Paints::Stops{{0.0f, m.light.Shade(-0.05f)}, {0.45f, m.base}, {1.0f, m.base.Shade(-0.18f)}}));
    // The inner shadow is shifted right and down, which makes the field look sunken under light
    // from the top left.
    c.InnerShadow(field, {R * 0.025f, R * 0.045f}, R * 0.035f, m.dark.WithAlpha(0.7f));
    // A ring of small beads just inside the rim.
    std::vector<Shape> beads;
    // Forty beads at 9 degree steps close the full circle. They reach from 0.684 R to 0.736 R,
    // which keeps them inside the field and outside the emblem's unit circle at 0.62 R.
    for (int i = 0; i < 40; ++i)
        beads.push_back(Circle(f.center + Polar(i * 9.0f, R * 0.71f), R * 0.026f));
    const Field beadField = c.Eval(Union(beads));
    c.Fill(beadField, m.light.Shade(-0.1f));
    c.Bevel(beadField, R * 0.02f, 0.8f);
    // An empty std::function would throw when called, so a coin without an emblem is left blank in
    // the middle.
    if (emblem) emblem(c, ctx, Frame{f.center, R * 0.62f});
    // The glint across the upper rim.
    const Field glint = c.Eval(Subtract(Circle(f.center, R * 0.97f), Circle(f.P(0.12f, 0.16f), R * 0.99f)));
    c.Fill(glint,
           Paints::Linear(f.P(-0.7f, -0.7f), f.P(0.3f, 0.1f), Color{1, 1, 1, 0.75f}, Color{1, 1, 1, 0.0f}));
    if (!texture) Look::Sparkle(c, f.P(-0.52f, -0.62f), R * 0.16f, 0.9f);
}

void DrawCoinStack(Canvas& c, const ArtContext&, Frame f, int count) {
    const Metal gold = Gold();
    // Coins seen from the side: an ellipse cap on a short cylinder, stacked bottom up.
    for (int i = 0; i < count; ++i) {
        // Each coin sits 0.28 units above the last: for three coins the cap centres are at 0.55,
        // 0.27 and -0.01. The step is larger than the thickness of 0.18, so a strip of the cap
        // below stays visible. Drawing from the bottom up lets each coin cover the one under it.
        const Vec2 at = f.P(0.0f, 0.55f - i * 0.28f);
        const float rx = f.L(0.82f), ry = f.L(0.34f), h = f.L(0.18f);
        // The side is a box closed by half an ellipse at the bottom. Its flat top edge is hidden
        // later by the cap, which has the same rx and ry.
        const Shape side =
            Union(Box(at + Vec2{0, h * 0.5f}, {rx, h * 0.5f}), Ellipse(at + Vec2{0, h}, rx, ry));
        const Field sideField = c.Eval(side);
        // Only the bottom coin casts a shadow; the others would darken the coins already painted
        // beneath them.
        if (i == 0) c.Shadow(sideField, {0, f.L(0.06f)}, f.L(0.08f), Color{0, 0, 0, 0.35f});
        c.Fill(sideField.Offset(f.L(0.03f)), gold.dark.Shade(-0.4f));
        c.Fill(sideField, Paints::Linear(at - Vec2{rx, 0}, at + Vec2{rx, 0},
                                         Paints::Stops{{0.0f, gold.dark},
                                                       {0.3f, gold.base},
                                                       {0.5f, gold.light},
                                                       {0.75f, gold.base},
                                                       {1.0f, gold.dark}}));
        // Reeding on the edge.
        std::vector<Shape> ridges;
        for (int k = -7; k <= 7; ++k) {
            // The sine bunches the ridges towards the left and right ends, as on a cylinder seen
            // from the front: the step from k = 0 to 1 is 0.195 of the half width, from 6 to 7
            // only 0.057, both before the factor 0.95. The cosine below lowers the middle ridges
            // to follow the curved front edge.
            const float x = std::sin(k / 8.0f * kPi * 0.5f) * rx * 0.95f;
            ridges.push_back(Box(at + Vec2{x, h * 0.5f + ry * 0.35f * std::cos(k / 8.0f * kPi * 0.5f)},
                                 {f.L(0.012f), h * 0.45f}));
        }
        // Intersecting with the side trims ridges that would stick out past its outline.
        c.Fill(c.Eval(Intersect(Union(ridges), side)), gold.dark.WithAlpha(0.45f));
        const Field cap = c.Eval(Ellipse(at, rx, ry));
        c.Fill(cap.Offset(f.L(0.02f)), gold.dark.Shade(-0.3f));
        c.Fill(cap, Paints::Linear(at - Vec2{rx, ry}, at + Vec2{rx, ry}, gold.light, gold.base));
        const Field inner = c.Eval(Ellipse(at, rx * 0.76f, ry * 0.72f));
        c.Fill(inner,
               Paints::Linear(at - Vec2{0, ry}, at + Vec2{0, ry}, gold.base.Shade(-0.08f), gold.light));
        // The star is flattened while still centred on the origin and moved afterwards, so the
        // squash does not shift it. Its vertical factor is 0.34 / 0.82 * 1.05, about 0.44, which
        // lays it into the plane of the cap.
        const Field starAt = c.Eval(Translate(
            ScaleXY(Star({0, 0}, 5, rx * 0.45f, rx * 0.2f, rx * 0.04f), {0, 0}, {1.0f, ry / rx * 1.05f}),
            at));
        Emboss(c, starAt, gold, f.L(0.05f));
    }
    // The height follows the top coin: with count 3 it is 0.12 units above the cap centre at
    // -0.01, which gives -0.13.
    Look::Sparkle(c, f.P(-0.45f, 0.55f - (count - 1) * 0.28f - 0.12f), f.L(0.2f), 0.95f);
}

void DrawBanknote(Canvas& c, const ArtContext& ctx, Vec2 center, Vec2 size, float angleDeg, bool shadow) {
    // The parts are built upright and turned about the note's centre by the same angle, so a new
    // part needs the same Rotate. Nearly all measures derive from size.y, which keeps the
    // ornaments in proportion on a note of another length.
    const Shape note = Rotate(Box(center, size * 0.5f, size.y * 0.08f), center, angleDeg);
    const Field noteField = c.Eval(note);
    if (shadow) c.Shadow(noteField, {0, size.y * 0.08f}, size.y * 0.08f, Color{0, 0, 0, 0.3f});
    c.Fill(noteField.Offset(std::max(1.0f, size.y * 0.025f)), Color::Hex(0x0d5a22));
    c.Fill(noteField, Paints::Linear(center - Vec2{0, size.y * 0.5f}, center + Vec2{0, size.y * 0.5f},
                                     Color::Hex(0x9de67f), Color::Hex(0x42b24c)));
    // Inner frame and the portrait oval with a dollar sign.
    const Field frame =
        c.Eval(Rotate(Outline(Box(center, size * 0.5f - Vec2{size.y * 0.12f, size.y * 0.12f}, size.y * 0.05f),
                              size.y * 0.018f),
                      center, angleDeg));
    c.Fill(frame, Color::Hex(0x1f7a34, 0.75f));
    const Field oval = c.Eval(Rotate(Ellipse(center, size.y * 0.3f, size.y * 0.3f), center, angleDeg));
    c.Fill(oval, Paints::Radial(center, size.y * 0.32f, Color::Hex(0xd8ffc4), Color::Hex(0x6fd067)));
    c.Fill(c.Eval(Rotate(Outline(Ellipse(center, size.y * 0.3f, size.y * 0.3f), size.y * 0.02f), center,
                         angleDeg)),
           Color::Hex(0x1f7a34));
    const Field dollar =
        c.Eval(Rotate(ctx.Text().Text("$", center, size.y * 0.5f, size.y, size.y * 0.42f), center, angleDeg));
    c.Fill(dollar, Color::Hex(0x17632a));
    for (int sx = -1; sx <= 1; sx += 2) {
        // The two dots sit on the long axis, 0.28 heights in from each end: 92 pixels either side
        // of the centre for a 256 by 128 note. The offset is turned here in radians, so the Rotate
        // below adds no angle.
        const Vec2 corner =
            center + Vec2{sx * (size.x * 0.5f - size.y * 0.28f), 0}.Rotated(angleDeg * kPi / 180.0f);
        c.Fill(c.Eval(Rotate(Circle(corner, size.y * 0.13f), center, 0)), Color::Hex(0x2c8f3f, 0.6f));
    }
    // The bevel comes last and shades the edge over everything painted on the note.
    c.Bevel(noteField, size.y * 0.05f, 0.5f);
}

namespace {

SpriteSpec Face(std::string name, std::string what, Metal m, Emblem emblem) {
    return {std::move(name),
            "Coin faces (3D piece textures)",
            std::move(what),
            256,
            256,
            {0, 0, 0, 0},
            [m, emblem](Canvas& c, const ArtContext& ctx, Rng&) {
                // The radius stops half a pixel short of the canvas edge, 127.5 on a 256 pixel
                // face. The metal and emblem are captured by value, because the lambda outlives
                // this call.
                DrawCoin(c, ctx, Frame{c.Center(), c.Width() * 0.5f - 0.5f}, m, emblem, true);
            }};
}

// A casino chip: coloured disc with white edge inserts and a ring.
void DrawChip(Canvas& c, const ArtContext&, Frame f, Color body, bool texture) {
    const float R = f.scale;
    const Field disc = c.Eval(Circle(f.center, R));
    if (texture) {
        c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f)), body.Shade(-0.3f));
    } else {
        c.Shadow(disc, {0, R * 0.06f}, R * 0.07f, Color{0, 0, 0, 0.38f});
    }
    c.Fill(disc, Paints::Linear(f.P(0, -1), f.P(0, 1), body.Shade(0.15f), body.Shade(-0.2f)));
    std::vector<Shape> inserts;
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45.0f;
        // Each insert spans 18 degrees out of a 45 degree step, which leaves 27 degrees of body
        // colour between neighbours. It reaches out to 1.01 R, just past the disc, so no sliver of
        // body colour is left at the edge.
        inserts.push_back(Intersect(Wedge(f.center, R * 1.01f, a - 9.0f, a + 9.0f),
                                    Subtract(Circle(f.center, R * 1.01f), Circle(f.center, R * 0.74f))));
    }
    c.Fill(c.Eval(Union(inserts)), Color::Hex(0xfdfaf0));
    // Bevelling after the inserts are filled rounds the white and the coloured parts of the edge
    // alike.
    c.Bevel(disc, R * 0.08f, 0.8f);
    const Field ring = c.Eval(Ring(f.center, R * 0.64f, R * 0.035f));
    c.Fill(ring, Color::Hex(0xfdfaf0, 0.9f));
    const Field inner = c.Eval(Circle(f.center, R * 0.56f));
    c.Fill(inner, Paints::Radial(f.P(-0.2f, -0.25f), R * 0.7f, body.Shade(0.3f), body.Shade(-0.1f)));
    c.InnerShadow(inner, {R * 0.02f, R * 0.04f}, R * 0.03f, Color{0, 0, 0, 0.4f});
    const Field star = c.Eval(Star(f.P(0, 0.02f), 5, R * 0.36f, R * 0.16f, R * 0.03f));
    Emboss(c, star, Gold(), R * 0.07f);
    const Field glint = c.Eval(Subtract(Circle(f.center, R * 0.97f), Circle(f.P(0.12f, 0.16f), R * 0.99f)));
    c.Fill(glint,
           Paints::Linear(f.P(-0.7f, -0.7f), f.P(0.3f, 0.1f), Color{1, 1, 1, 0.6f}, Color{1, 1, 1, 0.0f}));
}

// The reeded side of a coin, to wrap round the cylinder.
void DrawEdge(Canvas& c, const Metal& m) {
    const float w = float(c.Width()), h = float(c.Height());
    // The bands run from top to bottom only, so the left and right ends of the strip match when it
    // is wrapped round.
    c.Fill(
        c.Eval(Box(c.Center(), c.Size() * 0.5f)),
        Paints::Linear(
            {0, 0}, {0, h},
            Paints::Stops{{0.0f, m.dark}, {0.2f, m.base}, {0.45f, m.light}, {0.7f, m.base}, {1.0f, m.dark}}));
    std::vector<Shape> grooves;
    // The grooves are centred in 32 equal columns. At a width of 256 the pitch is 8 pixels and the
    // first and last centres are at 4 and 252, so the gap across the wrap is 8 pixels too.
    for (int i = 0; i < 32; ++i)
        grooves.push_back(Box({(i + 0.5f) * w / 32.0f, h * 0.5f}, {w / 32.0f * 0.22f, h * 0.36f}, 1.0f));
    const Field g = c.Eval(Union(grooves));
    c.Fill(g, m.dark.WithAlpha(0.55f));
    // The strength is negative here, unlike that of the raised parts, because these are grooves.
    c.Bevel(g, 1.5f, -0.6f);
}

}  // namespace

void Register(SpriteCatalog& catalog) {
    catalog.Add(Face("coin_face_gold", "gold coin (the tap coin): embossed star on gold", Gold(),
                     StarEmblem(Gold())));
    catalog.Add(
        Face("coin_face_gold_big", "big gold coin: embossed \"2\" on gold", Gold(), TextEmblem(Gold(), "2")));
    // The jumbo coin has its own deeper metal for the body but keeps the ordinary gold for its
    // emblem, so the digit stands out.
    catalog.Add(Face("coin_face_jumbo", "jumbo coin: embossed \"5\" on deep gold",
                     Metal{Color::Hex(0xfff6c0), Color::Hex(0xf29a12), Color::Hex(0x8a3f00)},
                     TextEmblem(Gold(), "5")));
    catalog.Add(Face("coin_face_silver", "silver coin: embossed \"10\" (the ten-coin piece)", Silver(),
                     TextEmblem(Silver(), "10", 0.85f)));
    catalog.Add(Face("coin_face_bronze", "bronze coin: embossed star (prize coin poured by the slot)",
                     Bronze(), StarEmblem(Bronze())));
    catalog.Add(
        Face("coin_face_cash", "green cash coin with an embossed \"$\"", Jade(), TextEmblem(Jade(), "$")));
    catalog.Add(Face("coin_face_star", "violet star coin (welcome and loyalty points)", Violet(),
                     StarEmblem(Gold())));
    catalog.Add(Face("coin_face_points", "violet points coin with an embossed \"P\"", Violet(),
                     TextEmblem(Violet(), "P")));
    catalog.Add({"coin_face_chip",
                 "Coin faces (3D piece textures)",
                 "red casino chip with white inserts and a gold star",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     DrawChip(c, ctx, Frame{c.Center(), c.Width() * 0.5f - 0.5f}, Color::Hex(0xe0303a), true);
                 }});
    // Deduction turns the names into const char*, so the pairs share one type although the
    // literals differ in length. Each lambda copies its metal, since the loop variables are gone
    // after each pass.
    for (auto [name, metal] :
         {std::pair{"gold", Gold()}, std::pair{"silver", Silver()}, std::pair{"bronze", Bronze()},
          std::pair{"cash", Jade()}, std::pair{"violet", Violet()}}) {
        catalog.Add({std::string("coin_edge_") + name,
                     "Coin faces (3D piece textures)",
                     std::string("reeded coin side, ") + name + ", to wrap round the cylinder",
                     256,
                     32,
                     {0, 0, 0, 0},
                     [metal](Canvas& c, const ArtContext&, Rng&) { DrawEdge(c, metal); }});
    }
    catalog.Add({"cash_note",
                 "Coin faces (3D piece textures)",
                 "green banknote texture (cash stack top)",
                 256,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     DrawBanknote(c, ctx, c.Center(), c.Size(), 0.0f, false);
                 }});
    catalog.Add({"gold_bar",
                 "Coin faces (3D piece textures)",
                 "gold ingot top with a stamped star",
                 256,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     const Metal g = Gold();
                     c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f)),
                            Paints::Linear({0, 0}, {256, 128}, g.base, g.dark.Shade(0.3f)));
                     // The numbers in this sprite are pixels for a 256 by 128 canvas and must
                     // change with it. The top face covers x from 24 to 232 and y from 22 to 106,
                     // leaving a darker border as the bar's sides.
                     const Field top = c.Eval(Box(c.Center(), {104, 42}, 10));
                     c.Fill(top, Paints::Linear({0, 20}, {0, 108}, g.light, g.base));
                     c.Bevel(top, 9, 0.9f);
                     const Field stamp = c.Eval(Box(c.Center(), {60, 24}, 6));
                     // The stamp gets an inner shadow and no fill, so the gradient of the bar
                     // shows through and the area looks pressed in.
                     c.InnerShadow(stamp, {2, 3}, 2, g.dark.WithAlpha(0.7f));
                     Emboss(c, c.Eval(Star(c.Center() + Vec2{0, 1}, 5, 18, 8, 2)), g, 4);
                     const Field glint = c.Eval(Box({90, 34}, {50, 4}, 4));
                     c.Fill(glint, Color{1, 1, 1, 0.55f});
                 }});
    catalog.Add({"icon_coin",
                 "HUD icons",
                 "gold coin with a star (coins counter, flying coin)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     // The centre is raised by 3 pixels to leave room for the shadow: the disc
                     // spans y from 5 to 117 on the 128 pixel canvas. The points and chip icons
                     // use the same placement.
                     DrawCoin(c, ctx, Frame{c.Center() - Vec2{0, 3}, 56}, Gold(), StarEmblem(Gold()), false);
                 }});
    catalog.Add({"icon_coins_stack",
                 "HUD icons",
                 "stack of three gold coins",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     DrawCoinStack(c, ctx, Frame{c.Center() + Vec2{0, 4}, 56}, 3);
                 }});
    catalog.Add(
        {"icon_cash",
         "HUD icons",
         "green cash coin with \"$\" in front of a banknote (cash counter, flying cash)",
         128,
         128,
         {0, 0, 0, 0},
         [](Canvas& c, const ArtContext& ctx, Rng&) {
             // The note is painted first and the coin second, so the coin overlaps its lower left
             // part.
             DrawBanknote(c, ctx, c.Center() + Vec2{8, -14}, {96, 52}, -14.0f, true);
             DrawCoin(c, ctx, Frame{c.Center() + Vec2{-10, 14}, 44}, Jade(), TextEmblem(Jade(), "$"), false);
         }});
    catalog.Add(
        {"icon_points",
         "HUD icons",
         "violet points coin with \"P\"",
         128,
         128,
         {0, 0, 0, 0},
         [](Canvas& c, const ArtContext& ctx, Rng&) {
             DrawCoin(c, ctx, Frame{c.Center() - Vec2{0, 3}, 56}, Violet(), TextEmblem(Violet(), "P"), false);
         }});
    catalog.Add({"icon_chip",
                 "HUD icons",
                 "red casino chip (prize chip)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     // This red matches the one of coin_face_chip; change both together to keep
                     // the icon and the piece alike.
                     DrawChip(c, ctx, Frame{c.Center() - Vec2{0, 3}, 56}, Color::Hex(0xe0303a), false);
                 }});
}

}  // namespace CoinArt
