/*
 * Draws the slot machine's overlays and the pusher table's textures and hands them to the sprite
 * catalog. Each picture is a function that paints its layers back to front, evaluating a shape
 * into a field once and reusing it for glow, fill and bevel. Register pairs each function with a
 * name, a size and border widths. Some functions hold fixed pixel positions that fit only the
 * sizes registered there.
 */
#include "BoardArt.h"

#include <cmath>
#include <string>

#include "CoinArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace BoardArt {

using namespace Shapes;

namespace {

// The gold body is drawn whole and the glass painted over its middle, leaving 12 px of metal
// between the insets of 4 and 16. The rounded corners end 26 and 28 px in from the edges, inside
// the 32 px borders given in Register, so stretching the middle does not distort them.
void ReelWindow(Canvas& c) {
    const Field frame = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{4, 4}, 22));
    CoinArt::MetalBody(c, frame, CoinArt::Gold(), 2.5f, 8.0f, true);
    const Field glass = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{16, 16}, 12));
    c.Fill(glass, Paints::Linear({0, 16}, {0, float(c.Height()) - 16},
                                 Paints::Stops{{0.0f, Color::Hex(0xb8bcc8)},
                                               {0.2f, Color::Hex(0xffffff)},
                                               {0.8f, Color::Hex(0xffffff)},
                                               {1.0f, Color::Hex(0xb8bcc8)}}));
    c.InnerShadow(glass, {0, 6}, 6, Color{0, 0, 0, 0.35f});
}

// At the registered height of 32 the bar is 16 px tall, so its radius of 8 makes the ends fully
// round. The 8 px left above and below match the reach of the glow.
void Payline(Canvas& c) {
    const Field bar = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{4, 8}, 8));
    c.Glow(bar, 8, Color::Hex(0xff3a3a, 0.6f));
    c.Fill(bar,
           Paints::Linear({0, 8}, {0, float(c.Height()) - 8}, Color::Hex(0xff8a8a), Color::Hex(0xd0101e)));
    c.Fill(c.Eval(Box(c.Center() - Vec2{0, 3}, {c.Width() * 0.5f - 14, 1.5f})), Color{1, 1, 1, 0.6f});
}

void Highlight(Canvas& c) {
    const Field ring = c.Eval(Outline(Box(c.Center(), c.Size() * 0.5f - Vec2{16, 16}, 18), 5));
    c.Glow(ring, 14, Color::Hex(0xffe04a, 0.9f));
    c.Fill(ring, Paints::Linear({0, 0}, {0, float(c.Height())}, Color::Hex(0xffffc0), Color::Hex(0xffa01a)));
    // These points are fixed for a 128 px square: the ring's box runs from 16 to 112, so 20 and
    // 108 land on its rounded corners.
    for (Vec2 p : {Vec2{20, 20}, Vec2{108, 20}, Vec2{20, 108}, Vec2{108, 108}})
        Look::Sparkle(c, p, 12);
}

// Tiles repeat every 256 pixels: every pattern below has a period that divides it.
void Felt(Canvas& c) {
    c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f + Vec2{1, 1})), Color::Hex(0x1a4a9a));
    std::vector<Shape> diamonds;
    // Odd rows shift by half the 32 px pitch. Counting to 8 inclusive puts diamonds on both 0 and
    // 256, so one cut by an edge is completed in the next tile, and rows 0 and 8 are both even and
    // line up.
    for (int y = 0; y <= 8; ++y)
        for (int x = 0; x <= 8; ++x)
            diamonds.push_back(RegularPolygon({x * 32.0f + (y % 2) * 16.0f, y * 32.0f}, 4, 6, 1));
    const Field d = c.Eval(Union(diamonds));
    c.Fill(d, Color::Hex(0x2a62c0));
    c.Bevel(d, 2, 0.4f);
    std::vector<Shape> lines;
    // Starting at -8 brings in the diagonals that begin left of the tile and cross into it: both
    // lines of k = -4 start at x = -128 and meet the left edge at y = 128.
    for (int k = -8; k <= 16; ++k) {
        lines.push_back(Capsule({k * 32.0f, 0}, {k * 32.0f + 256.0f, 256.0f}, 0.6f));
        lines.push_back(Capsule({k * 32.0f, 256.0f}, {k * 32.0f + 256.0f, 0}, 0.6f));
    }
    c.Fill(c.Eval(Union(lines)), Color::Hex(0x5a8ae8, 0.25f));
}

void Bricks(Canvas& c) {
    c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f + Vec2{1, 1})), Color::Hex(0xe8dcc8));
    for (int row = 0; row < 8; ++row) {
        for (int col = -1; col < 5; ++col) {
            const float x = col * 64.0f + (row % 2) * 32.0f + 32.0f, y = row * 32.0f + 16.0f;
            // Picks one of four tones from -0.075 to 0.075. The + 4 keeps the left side of % from
            // going negative at col -1. Four columns add 20, a multiple of 4, so bricks 256 px
            // apart match: in row 1, col -1 gives 18 % 4 = 2 and col 3 gives 38 % 4 = 2.
            const float tone = ((row * 3 + (col + 4) * 5) % 4 - 1.5f) * 0.05f;
            const Color b = Color::Hex(0xd8603a).Shade(tone);
            // Each brick is also drawn one tile width to either side, so one that crosses the left
            // or right edge shows its rest at the opposite edge.
            for (float dx : {0.0f, -256.0f, 256.0f}) {
                const Field brick = c.Eval(Box({x + dx, y}, {29, 13}, 4));
                c.Fill(brick, Paints::Linear({0, y - 13}, {0, y + 13}, b.Shade(0.15f), b.Shade(-0.12f)));
                c.Bevel(brick, 4, 0.5f);
            }
        }
    }
}

void PusherFront(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f + Vec2{1, 1})),
           Paints::Linear({0, 0}, {0, h},
                          Paints::Stops{{0.0f, Color::Hex(0xffffff)},
                                        {0.3f, Color::Hex(0xc8d0dc)},
                                        {0.6f, Color::Hex(0x8a94a8)},
                                        {1.0f, Color::Hex(0xd0d6e0)}}));
    std::vector<Shape> stripes;
    // Stripes are 16 px wide on a 32 px pitch and lean 24 px to the right going down. Counting
    // starts below zero because k = -1 is off the canvas at the top while its foot spans -8 to 8.
    for (int k = -2; k < 12; ++k)
        stripes.push_back(Polygon(
            {{k * 32.0f, h * 0.72f}, {k * 32.0f + 16, h * 0.72f}, {k * 32.0f + 40, h}, {k * 32.0f + 24, h}}));
    const Field band = c.Eval(Box({w * 0.5f, h * 0.86f}, {w * 0.5f + 2, h * 0.14f}));
    c.Fill(band, Color::Hex(0xffc21a));
    c.Fill(c.Eval(Union(stripes)), Color::Hex(0x2a2a32), &band);
    std::vector<Shape> bulbs;
    for (int k = 0; k < 8; ++k)
        bulbs.push_back(Circle({16.0f + k * 32.0f, h * 0.4f}, 8));
    const Field bf = c.Eval(Union(bulbs));
    c.Glow(bf, 10, Color::Hex(0xffe07a, 0.7f));
    c.Fill(bf, Paints::Radial({0, h * 0.38f}, 300, Color::Hex(0xffffe0), Color::Hex(0xffc21a)));
    c.Bevel(bf, 4, 0.6f);
}

// The collector box's walls: a gold frame with a chrome lip and a row of lit bulbs, a deep red panel
// with a gold star, and arrows pointing in.
void CollectorBox(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    c.Fill(c.Eval(Box(c.Center(), c.Size() * 0.5f + Vec2{1, 1})),
           Paints::Linear({0, 0}, {0, h},
                          Paints::Stops{{0.0f, Color::Hex(0xfff0a0)},
                                        {0.25f, Color::Hex(0xffc83d)},
                                        {0.7f, Color::Hex(0xd08a10)},
                                        {1.0f, Color::Hex(0x8a5200)}}));
    const Field lip = c.Eval(Box({w * 0.5f, h * 0.07f}, {w * 0.5f + 2, h * 0.07f}));
    c.Fill(lip, Paints::Linear({0, 0}, {0, h * 0.14f}, Color::Hex(0xffffff), Color::Hex(0x9aa4b4)));
    // Heights are fractions of h, so the parts keep their order at another size. At 128 px the lip
    // ends at about 18, the bulbs cover 20 to 31 and the panel starts at 38.
    const Field panel = c.Eval(Box({w * 0.5f, h * 0.6f}, {w * 0.5f - 14, h * 0.3f}, 10));
    c.Fill(panel, Paints::Linear({0, h * 0.3f}, {0, h * 0.9f}, Color::Hex(0xe0203a), Color::Hex(0x7a0818)));
    c.InnerShadow(panel, {0, 4}, 5, Color{0, 0, 0, 0.45f});
    c.Bevel(panel, 3, 0.4f);
    std::vector<Shape> bulbs;
    for (int k = 0; k < 8; ++k)
        bulbs.push_back(Circle({16.0f + k * 32.0f, h * 0.2f}, 5.5f));
    const Field bf = c.Eval(Union(bulbs));
    c.Glow(bf, 8, Color::Hex(0xffe07a, 0.8f));
    c.Fill(bf, Color::Hex(0xfff4c0));
    c.Bevel(bf, 3, 0.5f);
    const Field star = c.Eval(Star({w * 0.5f, h * 0.6f}, 5, h * 0.24f, h * 0.11f, 2.0f));
    c.Glow(star, 6, Color::Hex(0xffe04a, 0.6f));
    CoinArt::MetalBody(c, star, CoinArt::Gold(), 1.5f, 3.0f, false);
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Shape> arrows;
        for (int k = 0; k < 2; ++k) {
            // Multiplying by side mirrors the arrows about the middle, with each tip at x - side *
            // 10, towards the star. At 256 px wide the first right-hand arrow has x = 179.2 and
            // its tip at 169.2.
            const float x = w * 0.5f + side * (w * 0.2f + k * 20.0f), y = h * 0.6f;
            arrows.push_back(Polygon({{x + side * 8, y - 12}, {x - side * 4, y}, {x + side * 8, y + 12},
                                      {x + side * 2, y + 12}, {x - side * 10, y}, {x + side * 2, y - 12}}));
        }
        const Field af = c.Eval(Union(arrows));
        c.Fill(af, Color::Hex(0xfff3c0));
    }
    Look::Sparkle(c, {w * 0.5f + h * 0.14f, h * 0.44f}, 8);
}

}  // namespace

// The lambdas fit each drawing to the catalog's signature, dropping the context and Rng that none
// of them uses. The textures' width of 256 px holds eight 32 px pitches, which the repeating
// patterns rely on.
void Register(SpriteCatalog& catalog) {
    const std::string slot = "Board slot machine";
    catalog.Add({"slot_reel_window",
                 slot,
                 "gold-framed white reel window (one reel's strip shows through it)",
                 128,
                 256,
                 {32, 32, 32, 32},
                 [](Canvas& c, const ArtContext&, Rng&) { ReelWindow(c); }});
    catalog.Add({"slot_payline",
                 slot,
                 "glowing red middle pay-line bar",
                 256,
                 32,
                 {16, 0, 16, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { Payline(c); }});
    catalog.Add({"slot_win_highlight",
                 slot,
                 "glowing gold frame around a winning symbol",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { Highlight(c); }});
    const std::string board = "Board textures (3D)";
    catalog.Add({"tex_table_felt",
                 board,
                 "blue diamond-pattern table top, tiles every 256 px",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { Felt(c); }});
    catalog.Add({"tex_wall_bricks",
                 board,
                 "brick wall texture for the bumper wall, tiles every 256 px",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { Bricks(c); }});
    catalog.Add({"tex_pusher_front",
                 board,
                 "chrome pusher front with a row of bulbs and hazard stripes",
                 256,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { PusherFront(c); }});
    catalog.Add({"tex_collector_box",
                 board,
                 "collector box wall: gold frame, chrome lip, lit bulbs, red panel with a gold star",
                 256,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { CollectorBox(c); }});
}

}  // namespace BoardArt
