/*
 * Paints keys of five levels and treasure chests of six types, closed or open, along with the cut
 * gem that both use. Small lookup functions turn a level or type into metals and colours, and the
 * drawing functions build shapes in a Frame, evaluate them to Fields and paint them from back to
 * front. The order of painting carries the depth: in an open chest the lid and the treasure must
 * be done before the front of the body covers their lower parts. Register adds one catalog entry
 * per picture, with a lambda that draws it.
 */
#include "ChestArt.h"

#include <string>

#include "CoinArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace ChestArt {

using namespace Shapes;
using CoinArt::Metal;

namespace {

// Level 5 has no ready-made metal in CoinArt and uses the pale blue one built in the default case,
// in the order light, middle, dark. Any level outside 1 to 4 ends up there too.
Metal KeyMetal(int level) {
    switch (level) {
        case 1:
            return CoinArt::Bronze();
        case 2:
            return CoinArt::Silver();
        case 3:
            return CoinArt::Gold();
        case 4:
            return CoinArt::Ruby();
        default:
            return Metal{Color::Hex(0xe8fbff), Color::Hex(0x6fd6f5), Color::Hex(0x1a6aa8)};
    }
}

// DrawKey asks for a colour only from level 3 upwards, so among the registered keys the default
// white is that of level 5.
Color GemColor(int level) {
    switch (level) {
        case 3:
            return Color::Hex(0xff3a5a);
        case 4:
            return Color::Hex(0xffe04a);
        default:
            return Color::Hex(0xffffff);
    }
}

}  // namespace

void DrawGem(Canvas& c, Vec2 at, float r, Color color) {
    const Field g = c.Eval(RegularPolygon(at, 6, r, r * 0.1f, 0.0f));
    c.Shadow(g, {0, r * 0.15f}, r * 0.2f, Color{0, 0, 0, 0.4f});
    // The dark edge is at least 1 pixel wide so that small gems keep an outline. At r = 7 the
    // share would be 0.84, so 1 is used.
    c.Fill(g.Offset(std::max(1.0f, r * 0.12f)), color.Shade(-0.6f));
    c.Fill(g, Paints::Linear(at - Vec2{r, r}, at + Vec2{r, r}, color.Shade(0.6f), color.Shade(-0.25f)));
    // The flat top is a smaller hexagon over the same gradient line, only in lighter shades, which
    // sets it apart from the sloping sides.
    const Field table = c.Eval(RegularPolygon(at, 6, r * 0.55f, 0.0f, 0.0f));
    c.Fill(table, Paints::Linear(at - Vec2{r, r}, at + Vec2{r, r}, color.Shade(0.75f), color.Shade(0.05f)));
    std::vector<Shape> facets;
    // One line every 60 degrees, from the radius of the flat top at 0.55r out to 0.95r, just
    // inside the edge.
    for (int i = 0; i < 6; ++i)
        facets.push_back(
            Capsule(at + Polar(i * 60.0f, r * 0.55f), at + Polar(i * 60.0f, r * 0.95f), r * 0.03f));
    c.Fill(c.Eval(Union(facets)), color.Shade(0.5f).WithAlpha(0.6f));
    Look::Sparkle(c, at + Vec2{-r * 0.3f, -r * 0.35f}, r * 0.45f, 0.9f);
}

namespace {

// `planks` decides whether Wood adds grain and seams or leaves a smooth painted surface. `trim` is
// used for all metal fittings, and `gem` for the lock and for one of the gems in the treasure.
struct ChestStyle {
    Color body;
    Metal trim;
    Color gem;
    bool planks;
};

// Types 1 to 5 have their own case; type 6, the bronze chest, is the default. The order must stay
// in step with kChestNames, which Register reads at type - 1.
ChestStyle ChestOf(int type) {
    switch (type) {
        case 1:
            return {Color::Hex(0xa8692e), CoinArt::Silver(), Color::Hex(0x4ad0ff), true};
        case 2:
            return {Color::Hex(0x3a7ad8), CoinArt::Silver(), Color::Hex(0x4ad0ff), false};
        case 3:
            return {Color::Hex(0xd8323a), CoinArt::Gold(), Color::Hex(0x46e05a), false};
        case 4:
            return {Color::Hex(0x7a3ad0),
                    Metal{Color::Hex(0xffffff), Color::Hex(0xe0dcf0), Color::Hex(0x7a70a0)},
                    Color::Hex(0xff5ab8), false};
        case 5:
            return {Color::Hex(0x18b8c8),
                    Metal{Color::Hex(0xffffff), Color::Hex(0xb8f4ff), Color::Hex(0x3a8ab8)},
                    Color::Hex(0xffffff), false};
        default:
            return {Color::Hex(0x8a4a2a), CoinArt::Bronze(), Color::Hex(0xffc83a), true};
    }
}

// Paints any chest surface, wooden or not: without planks it is just a gradient that darkens
// downwards, and the seed has no effect.
void Wood(Canvas& c, const Field& area, Frame f, Color base, bool planks, int seed) {
    // The gradient and the seams follow the bounds of the area itself, so lid and body each get
    // the full range from light to dark.
    const Look::Bounds b = Look::BoundsOf(area);
    Paint p = Paints::Linear({0, b.minY}, {0, b.maxY}, base.Shade(0.18f), base.Shade(-0.22f));
    if (planks) p = Paints::Grain(p, f.L(0.05f), 0.35f, seed, 6.0f);
    c.Fill(area, p);
    if (planks) {
        std::vector<Shape> seams;
        // Seams come every 0.2 from the top and stop 0.05 short of the bottom, so none falls on
        // the lower edge. The body, 0.88 high, gets four: at 0.2, 0.4, 0.6 and 0.8. The boxes are
        // wider than the area and are cut by the clip.
        for (float y = b.minY + f.L(0.2f); y < b.maxY - f.L(0.05f); y += f.L(0.2f)) {
            seams.push_back(Box({b.Center().x, y}, {b.W(), f.L(0.012f)}));
        }
        c.Fill(c.Eval(Union(seams)), base.Shade(-0.55f).WithAlpha(0.7f), &area);
    }
}

}  // namespace

// The key is built lying flat, with the bow on the left and the shaft to the right, and turned as
// a whole at the end. Anything painted on it afterwards has to be turned by the same angle.
void DrawKey(Canvas& c, Frame f, int level) {
    const Metal m = KeyMetal(level);
    const Vec2 bowC = f.P(-0.48f, 0.0f);
    Shape bow;
    switch (level) {
        case 1:
            bow = Circle(bowC, f.L(0.36f));
            break;
        case 2:
            bow = RegularPolygon(bowC, 8, f.L(0.4f), f.L(0.08f), 22.5f);
            break;
        case 3: {
            std::vector<Shape> lobes;
            // The angles work out to -180, -90 and 0 degrees, which leaves the fourth side,
            // towards the bit, without a lobe. The circle added below fills the middle between
            // them.
            for (int i = 0; i < 3; ++i)
                lobes.push_back(Circle(bowC + Polar(-90.0f + 90.0f * i - 90.0f, f.L(0.2f)), f.L(0.22f)));
            bow = SmoothUnion(Union(lobes), Circle(bowC, f.L(0.24f)), f.L(0.05f));
            break;
        }
        case 4:
            bow = Rotate(Heart(bowC, f.L(0.42f)), bowC, 90.0f);
            break;
        default:
            bow = Star(bowC, 6, f.L(0.46f), f.L(0.3f), f.L(0.07f), 0.0f);
            break;
    }
    const Shape hole = level >= 3 ? Circle(bowC, f.L(0.1f)) : Circle(bowC, f.L(0.16f));
    const Shape shaft = Box(f.P(0.28f, 0.0f), {f.L(0.5f), f.L(0.085f)}, f.L(0.04f));
    // The first two boxes are the teeth, set off to one side of the shaft. The third is centred on
    // it and forms a collar next to the bow.
    const Shape bit = Union({Box(f.P(0.66f, 0.17f), {f.L(0.1f), f.L(0.16f)}, f.L(0.03f)),
                             Box(f.P(0.42f, 0.14f), {f.L(0.06f), f.L(0.12f)}, f.L(0.03f)),
                             Box(f.P(0.05f, 0.0f), {f.L(0.05f), f.L(0.15f)}, f.L(0.03f))});
    // Keys from level 3 upwards carry a gem in the bow and get no hole. Distances are negative
    // inside a shape, so a shape that answers 1e6 everywhere is empty and subtracting it removes
    // nothing.
    Shape key = Subtract(Union({bow, shaft, bit}), level >= 3 ? Shape([](Vec2) { return 1e6f; }) : hole);
    key = Rotate(key, f.center, -35.0f);
    const Field kf = c.Eval(key);
    CoinArt::MetalBody(c, kf, m, f.L(0.045f), f.L(0.1f), true);
    Look::Gloss(c, kf, 0.35f, f.L(0.05f));
    if (level >= 3) {
        // Rotate changed only the shape, so the bow's centre is turned here by hand, in radians.
        // If the angle of the key changes, this line and the sparkle's below must change too, or
        // the gem leaves the bow.
        const Vec2 gemAt = f.center + (bowC - f.center).Rotated(-35.0f * kPi / 180.0f);
        DrawGem(c, gemAt, f.L(level == 5 ? 0.2f : 0.17f), GemColor(level));
    }
    const Vec2 sp = f.center + (f.P(0.1f, -0.1f) - f.center).Rotated(-35.0f * kPi / 180.0f);
    Look::Sparkle(c, sp, f.L(0.16f), 0.9f);
}

// Body, fittings and lock are shared by both states, while `open` selects what lies behind and
// above them. `type` also sets the seeds for the grain and the coins.
void DrawChest(Canvas& c, const ArtContext&, Frame f, int type, bool open) {
    const ChestStyle st = ChestOf(type);
    const Shape body = Box(f.P(0, 0.34f), {f.L(0.82f), f.L(0.44f)}, f.L(0.08f));
    const Field bodyF = c.Eval(body);
    // Slightly larger than the body and painted dark before it, so a strip of 0.04 remains as an
    // outline.
    const Field rimBody = bodyF.Offset(f.L(0.04f));
    Rng rng = Rng::ForName("chest" + std::to_string(type));

    if (open) {
        // The rays come first so that the lid stands in front of them. The second, weaker burst
        // after the lid puts some glow in front of it, still behind the body.
        Look::Burst(c, f.P(0, -0.2f), f.L(1.0f), Color::Hex(0xfff2a0), 14, 0.75f);
        // The lid thrown back: its inside shows, darker, above the chest.
        const Shape lid =
            Polygon({f.P(-0.84f, -0.12f), f.P(0.84f, -0.12f), f.P(0.74f, -0.86f), f.P(-0.74f, -0.86f)});
        const Field lidF = c.Eval(Offset(lid, f.L(0.05f)));
        c.Shadow(lidF.Offset(f.L(0.04f)), {0, f.L(0.04f)}, f.L(0.04f), Color{0, 0, 0, 0.3f});
        c.Fill(lidF.Offset(f.L(0.04f)), st.body.Shade(-0.65f));
        Wood(c, lidF, f, st.body.Shade(-0.1f), st.planks, type);
        // A smaller panel within the lid that darkens downwards; the lid's own colour stays
        // visible around it as a border.
        const Field inside = c.Eval(
            Offset(Polygon({f.P(-0.7f, -0.2f), f.P(0.7f, -0.2f), f.P(0.62f, -0.78f), f.P(-0.62f, -0.78f)}),
                   f.L(0.03f)));
        c.Fill(inside,
               Paints::Linear(f.P(0, -0.8f), f.P(0, -0.2f), st.body.Shade(-0.45f), st.body.Shade(-0.7f)));
        const Field top = c.Eval(Box(f.P(0, -0.84f), {f.L(0.78f), f.L(0.06f)}, f.L(0.03f)));
        CoinArt::MetalBody(c, top, st.trim, f.L(0.02f), f.L(0.03f), false);
        for (int s2 = -1; s2 <= 1; s2 += 2) {
            // Intersecting with the grown lid makes the ends of the strap follow the lid's outline
            // instead of sticking out.
            const Field strap = c.Eval(
                Intersect(Box(f.P(s2 * 0.5f, -0.5f), {f.L(0.08f), f.L(0.4f)}), Offset(lid, f.L(0.05f))));
            CoinArt::MetalBody(c, strap, st.trim, f.L(0.02f), f.L(0.03f), false);
        }
        Look::Burst(c, f.P(0, -0.15f), f.L(0.8f), Color::Hex(0xfffbe0), 10, 0.5f);
    }
    c.Shadow(rimBody, {0, f.L(0.06f)}, f.L(0.06f), Color{0, 0, 0, 0.35f});
    c.Fill(rimBody, st.body.Shade(-0.65f));
    if (open) {
        // Treasure heaped over the rim.
        const Field heap = c.Eval(Ellipse(f.P(0, -0.1f), f.L(0.76f), f.L(0.3f)));
        c.Fill(heap, Paints::Radial(f.P(0, -0.12f), f.L(0.8f), Color::Hex(0xfff6b0), Color::Hex(0xf0a010)));
        const Metal gold = CoinArt::Gold();
        // The coins are scattered across the heap, and the lowest ones reach below the body's
        // upper edge at y = -0.1. The front painted afterwards cuts them off, so they seem to lie
        // inside.
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = f.P(rng.Range(-0.6f, 0.6f), rng.Range(-0.3f, -0.04f));
            const Field coin = c.Eval(Ellipse(at, f.L(0.13f), f.L(0.09f)));
            CoinArt::MetalBody(c, coin, gold, f.L(0.015f), f.L(0.03f), false);
        }
        DrawGem(c, f.P(-0.25f, -0.22f), f.L(0.12f), st.gem);
        DrawGem(c, f.P(0.3f, -0.2f), f.L(0.1f), Color::Hex(0x4ad0ff));
    }
    // Covers the lower part of the heap, so it must come after the treasure. Adding 10 here and 20
    // for the closed lid gives each surface a different seed, so the planks do not repeat the same
    // grain.
    Wood(c, bodyF, f, st.body, st.planks, type + 10);
    if (!open) {
        // The closed lid reaches from y = -0.6 to 0 and overlaps the body, which starts at -0.1.
        // The metal band painted later hides the line between them.
        const Shape lid = Box(f.P(0, -0.3f), {f.L(0.86f), f.L(0.3f)}, f.L(0.26f));
        const Field lidF = c.Eval(Intersect(lid, Box(f.P(0, -0.3f), {f.L(0.9f), f.L(0.3f)})));
        c.Fill(lidF.Offset(f.L(0.04f)), st.body.Shade(-0.65f));
        Wood(c, lidF, f, st.body.Shade(0.08f), st.planks, type + 20);
        c.Bevel(lidF, f.L(0.1f), 0.5f);
        Look::Gloss(c, lidF, 0.35f, f.L(0.06f));
        // Straps over the lid.
        for (int s = -1; s <= 1; s += 2) {
            const Field strap = c.Eval(Intersect(Box(f.P(s * 0.5f, -0.3f), {f.L(0.09f), f.L(0.32f)}), lid));
            CoinArt::MetalBody(c, strap, st.trim, f.L(0.02f), f.L(0.04f), false);
        }
        const Field lidBand = c.Eval(Box(f.P(0, -0.04f), {f.L(0.88f), f.L(0.07f)}, f.L(0.03f)));
        CoinArt::MetalBody(c, lidBand, st.trim, f.L(0.025f), f.L(0.04f), false);
    } else {
        // The same band as on the closed lid. Here it hides the straight edge where the front of
        // the body cuts across the treasure.
        const Field lipBand = c.Eval(Box(f.P(0, -0.04f), {f.L(0.88f), f.L(0.07f)}, f.L(0.03f)));
        CoinArt::MetalBody(c, lipBand, st.trim, f.L(0.025f), f.L(0.04f), false);
    }
    // Applied once the planks and the band are in place, so it shades both wherever they lie
    // within the body. Straps and rivets follow and keep only their own shading.
    c.Bevel(bodyF, f.L(0.08f), 0.45f);
    for (int s = -1; s <= 1; s += 2) {
        const Field strap = c.Eval(Box(f.P(s * 0.5f, 0.36f), {f.L(0.09f), f.L(0.42f)}, f.L(0.02f)));
        CoinArt::MetalBody(c, strap, st.trim, f.L(0.02f), f.L(0.04f), false);
        for (float y : {0.12f, 0.6f}) {
            const Field rivet = c.Eval(Circle(f.P(s * 0.5f, y), f.L(0.035f)));
            CoinArt::MetalBody(c, rivet, st.trim, f.L(0.01f), f.L(0.02f), false);
        }
    }
    const Field bottomBand = c.Eval(Box(f.P(0, 0.74f), {f.L(0.84f), f.L(0.06f)}, f.L(0.03f)));
    CoinArt::MetalBody(c, bottomBand, st.trim, f.L(0.02f), f.L(0.03f), false);
    // The lock plate and keyhole.
    const Field plate = c.Eval(Box(f.P(0, open ? 0.14f : 0.06f), {f.L(0.17f), f.L(0.2f)}, f.L(0.07f)));
    // On the closed chest the plate sits higher, from y = -0.14 to 0.26, and bridges lid and body
    // like a clasp. When open it moves down by 0.08 to stay on the body.
    CoinArt::MetalBody(c, plate, st.trim, f.L(0.025f), f.L(0.05f), true);
    // The keyhole shows only on the open chest; on the closed one a gem takes its place.
    if (open) {
        const Field hole =
            c.Eval(Union(Circle(f.P(0, 0.1f), f.L(0.05f)), Box(f.P(0, 0.18f), {f.L(0.025f), f.L(0.07f)})));
        c.Fill(hole, st.trim.dark.Shade(-0.6f));
    } else {
        DrawGem(c, f.P(0, 0.06f), f.L(0.11f), st.gem);
    }
    if (type == 5) {
        for (Vec2 p : {Vec2{-0.7f, 0.15f}, Vec2{0.7f, 0.2f}})
            DrawGem(c, f.P(p), f.L(0.07f), Color::Hex(0xffffff));
    }
    // Types 3 to 5 get an extra sparkle at the upper left, placed higher when open because the
    // raised lid reaches further up.
    if (type == 4 || type == 5 || type == 3)
        Look::Sparkle(c, f.P(-0.62f, open ? -0.75f : -0.45f), f.L(0.16f), 0.95f);
    if (open) {
        Look::Sparkle(c, f.P(0.55f, -0.5f), f.L(0.14f), 0.95f);
        Look::Sparkle(c, f.P(-0.1f, -0.55f), f.L(0.1f), 0.9f);
    }
}

namespace {

const char* const kKeyWhat[5] = {"key of level 1 (bronze)", "key of level 2 (silver)",
                                 "key of level 3 (gold, red gem)", "key of level 4 (ruby, yellow gem)",
                                 "key of level 5 (diamond, white gem)"};
// Ordered by type, with bronze last as type 6. Register puts these words at the start of the
// description for both the closed and the open picture.
const char* const kChestNames[6] = {"wooden", "silver", "gold", "platinum", "diamond", "bronze"};

}  // namespace

void Register(SpriteCatalog& catalog) {
    for (int k = 1; k <= 5; ++k) {
        catalog.Add({"key_" + std::to_string(k),
                     "Keys (keySprList, 1..5)",
                     kKeyWhat[k - 1],
                     256,
                     256,
                     {0, 0, 0, 0},
                     [k](Canvas& c, const ArtContext&, Rng&) {
                         // With a canvas half of 128, a frame size of 112 leaves 16 pixels around
                         // the key for its edge and shadow.
                         DrawKey(c, Frame{c.Center(), 112}, k);
                     }});
    }
    for (int t = 1; t <= 6; ++t) {
        catalog.Add({"box_close_" + std::to_string(t),
                     "Chests (treasureBoxSprList, 1..6)",
                     std::string(kChestNames[t - 1]) + " chest, closed",
                     256,
                     256,
                     {0, 0, 0, 0},
                     [t](Canvas& c, const ArtContext& ctx, Rng&) {
                         DrawChest(c, ctx, Frame{c.Center() + Vec2{0, 6}, 112}, t, false);
                     }});
    }
    for (int t = 1; t <= 6; ++t) {
        catalog.Add({"box_open_" + std::to_string(t),
                     "Chests (treasureBoxOpenSprList, 1..6)",
                     std::string(kChestNames[t - 1]) + " chest, open, full of coins and gems",
                     256,
                     256,
                     {0, 0, 0, 0},
                     [t](Canvas& c, const ArtContext& ctx, Rng&) {
                         // The open chest is drawn smaller and lower than the closed one to make
                         // room for the rays. They reach 1.2 units above the frame's centre, so
                         // they end at 142 - 1.2 * 106, about 15 pixels from the top; with the
                         // closed chest's frame they would just touch the edge.
                         DrawChest(c, ctx, Frame{c.Center() + Vec2{0, 14}, 106}, t, true);
                     }});
    }
}

}  // namespace ChestArt
