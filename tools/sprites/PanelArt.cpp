/*
 * Fills the catalog with interface sprites: framed panels, buttons, bars, switches, ribbons, light
 * effects and scratch-card pieces. Register pairs each name, size and stretch border with a
 * lambda, and the lambda calls one of the drawing helpers with its colours and margins. The
 * helpers work from back to front, with shadow and dark outline first, then the face, then bevel
 * and highlights, so moving a call changes what stays visible. None of the lambdas uses the random
 * generator it receives.
 */
#include "PanelArt.h"

#include <cmath>
#include <string>

#include "CoinArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace PanelArt {

using namespace Shapes;

namespace {

// Filled by position in Register, so the order of these fields matters: frame top and bottom, rim,
// then inner top and bottom.
struct PanelColors {
    Color frameTop, frameBottom, rim, innerTop, innerBottom;
};

// A rounded frame around an inner area; `inset` is the frame thickness.
void DrawPanel(Canvas& c, const PanelColors& p, float radius, float inset, float margin) {
    // Box takes half extents. On a 256 canvas with margin 8 this is 120, so the frame runs from 8
    // to 248. The margin is the only room for what lies outside the frame: the rim uses a quarter
    // of it, and the shadow drops by half of it.
    const Vec2 half = c.Size() * 0.5f - Vec2{margin, margin};
    const Field outer = c.Eval(Box(c.Center(), half, radius));
    c.Shadow(outer, {0, margin * 0.5f}, margin * 0.5f, Color{0, 0, 0, 0.35f});
    c.Fill(outer.Offset(margin * 0.25f), p.rim);
    c.Fill(outer, Paints::Linear({0, margin}, {0, float(c.Height()) - margin}, p.frameTop, p.frameBottom));
    c.Bevel(outer, inset * 0.45f, 0.6f);
    // The inner corner is tighter than the outer one, so the frame keeps a similar thickness
    // around the bend: radius 52 with inset 26 gives 31.2. The floor of 4 keeps the corner rounded
    // when the inset is large compared with the radius.
    const Field inner =
        c.Eval(Box(c.Center(), half - Vec2{inset, inset}, std::max(4.0f, radius - inset * 0.8f)));
    c.Fill(inner.Offset(2.0f), p.rim.WithAlpha(0.7f));
    c.Fill(inner, Paints::Linear({0, margin + inset}, {0, float(c.Height()) - margin - inset}, p.innerTop,
                                 p.innerBottom));
    // Drawn after the inner fill, because that fill would hide it. It makes the inside look sunk
    // below the frame.
    c.InnerShadow(inner, {0, 4.0f}, 4.0f, Color{0, 0, 0, 0.22f});
    // A shine along the top of the frame.
    const Field shine = c.Eval(
        Box({c.Center().x, margin + inset * 0.32f}, {half.x - radius * 0.8f, inset * 0.12f}, inset * 0.12f));
    c.Fill(shine, Color{1, 1, 1, 0.45f});
}

// The button is two equal boxes, one raised and one lowered by 3 pixels. On a 128 high canvas with
// margin 8 the face covers 8 to 114 and the lower box 14 to 120, which leaves a 6 pixel lip
// showing under the face.
void DrawButton(Canvas& c, Color base, float margin) {
    const Vec2 half = c.Size() * 0.5f - Vec2{margin, margin};
    const float radius = half.y * 0.62f;
    const Field body = c.Eval(Box(c.Center() - Vec2{0, 3}, half - Vec2{0, 3}, radius));
    const Field base3d = c.Eval(Box(c.Center() + Vec2{0, 3}, half - Vec2{0, 3}, radius));
    c.Shadow(base3d, {0, 5}, 5, Color{0, 0, 0, 0.35f});
    c.Fill(base3d.Offset(3.0f), base.Shade(-0.65f));
    // Both outlines go down before either fill. The lower box then paints over the face's outline
    // where they overlap, so no dark line separates the face from its lip.
    c.Fill(body.Offset(3.0f), base.Shade(-0.65f));
    c.Fill(base3d, base.Shade(-0.35f));
    // The extra 6 ends the gradient at the bottom of the face and not at the bottom of the lip.
    c.Fill(body, Paints::Linear(
                     {0, margin}, {0, float(c.Height()) - margin - 6},
                     Paints::Stops{{0.0f, base.Shade(0.35f)}, {0.5f, base}, {1.0f, base.Shade(-0.12f)}}));
    c.Bevel(body, 8.0f, 0.6f);
    // The highlight's height and its corner radius use the same value, which gives it fully round
    // ends. The body is passed along with the fill to keep the highlight within the face.
    const Field gloss = c.Eval(
        Box({c.Center().x, margin + half.y * 0.42f}, {half.x - radius * 0.5f, half.y * 0.3f}, half.y * 0.3f));
    c.Fill(gloss,
           Paints::Linear({0, margin}, {0, margin + half.y * 0.8f}, Color{1, 1, 1, 0.55f},
                          Color{1, 1, 1, 0.05f}),
           &body);
}

// Draws either the empty frame with its track or a coloured fill, both as pills because the radius
// equals half the height. On a 256 by 64 canvas the pill is 244 by 52.
void DrawBar(Canvas& c, Color base, bool frame) {
    const float margin = 6.0f;
    const Vec2 half = c.Size() * 0.5f - Vec2{margin, margin};
    const float radius = half.y;
    const Field body = c.Eval(Box(c.Center(), half, radius));
    if (frame) {
        c.Shadow(body, {0, 3}, 3, Color{0, 0, 0, 0.35f});
        c.Fill(body.Offset(2.0f), Color::Hex(0x2a1a4a));
        c.Fill(body, Paints::Linear({0, margin}, {0, float(c.Height()) - margin}, Color::Hex(0xfff0c8),
                                    Color::Hex(0xd8a860)));
        c.Bevel(body, 5.0f, 0.6f);
        // Taking 7 from the half extents and from the radius alike keeps the track a pill with an
        // even border: 26 becomes 19 for both half height and radius.
        const Field track = c.Eval(Box(c.Center(), half - Vec2{7, 7}, radius - 7));
        c.Fill(track, Paints::Linear({0, margin + 7}, {0, float(c.Height()) - margin - 7},
                                     Color::Hex(0x2a1a3a), Color::Hex(0x4a3a5a)));
        c.InnerShadow(track, {0, 4}, 3, Color{0, 0, 0, 0.5f});
        // The frame has fixed colours, so `base` has no effect on this branch.
        return;
    }
    c.Fill(body.Offset(1.5f), base.Shade(-0.6f));
    c.Fill(body, Paints::Linear(
                     {0, margin}, {0, float(c.Height()) - margin},
                     Paints::Stops{{0.0f, base.Shade(0.45f)}, {0.45f, base}, {1.0f, base.Shade(-0.25f)}}));
    const Field gloss = c.Eval(Box({c.Center().x, margin + half.y * 0.45f},
                                   {half.x - radius * 0.6f, half.y * 0.22f}, half.y * 0.22f));
    // No shadow on this branch: the fill has just a thin outline, its gradient and this highlight.
    c.Fill(gloss, Color{1, 1, 1, 0.45f}, &body);
}

// Both states share the same geometry and differ in track colour and knob position, so swapping
// the two sprites leaves the track in place.
void DrawToggle(Canvas& c, bool on) {
    const Color base = on ? Color::Hex(0x3ac84a) : Color::Hex(0x9a9aaa);
    const Vec2 half = c.Size() * 0.5f - Vec2{8, 8};
    const Field track = c.Eval(Box(c.Center(), half, half.y));
    c.Shadow(track, {0, 3}, 3, Color{0, 0, 0, 0.3f});
    c.Fill(track.Offset(2.5f), base.Shade(-0.6f));
    // Darker at the top than at the bottom, the reverse of the buttons. Together with the inner
    // shadow this makes the track look hollow.
    c.Fill(track, Paints::Linear({0, 8}, {0, float(c.Height()) - 8}, base.Shade(-0.2f), base.Shade(0.15f)));
    c.InnerShadow(track, {0, 4}, 4, Color{0, 0, 0, 0.35f});
    // The knob is centred on the round end of the track. At 192 by 96 the half height is 40, so x
    // is 144 when on and 48 when off. Its radius of 35 leaves 5 pixels of track around it.
    const Vec2 knob{on ? c.Size().x - 8 - half.y : 8 + half.y, c.Center().y};
    const Field k = c.Eval(Circle(knob, half.y - 5));
    Look::Sticker st;
    st.base = Color::Hex(0xffffff);
    st.rim = Color::Hex(0x6a6a7a);
    st.rimWidth = 2.5f;
    st.bevel = 8.0f;
    st.bevelStrength = 0.4f;
    Look::DrawSticker(c, k, st);
}

void DrawClose(Canvas& c) {
    // Shifted 2 pixels up from the middle, which leaves more room below for the drop shadow. The
    // disc, rim, bevel and cross all take their lengths from this frame, so they scale together.
    const Frame f{c.Center() - Vec2{0, 2}, 54};
    const Field disc = c.Eval(Circle(f.center, f.L(0.9f)));
    Look::Sticker st;
    st.base = Color::Hex(0xff3a4a);
    st.rimWidth = f.L(0.07f);
    st.bevel = f.L(0.16f);
    st.shadowDrop = f.L(0.07f);
    Look::DrawSticker(c, disc, st);
    // Joined into one field so that the shadow and the fill treat the cross as a single shape. The
    // translucent shadow would otherwise be darker where the strokes cross.
    const Field x = c.Eval(Union(Capsule(f.P(-0.36f, -0.36f), f.P(0.36f, 0.36f), f.L(0.13f)),
                                 Capsule(f.P(-0.36f, 0.36f), f.P(0.36f, -0.36f), f.L(0.13f))));
    c.Shadow(x, {0, f.L(0.06f)}, f.L(0.03f), Color::Hex(0x7a0a14, 0.7f));
    c.Fill(x, Color::Hex(0xffffff));
}

// The box and the tail form one field, so the outline, shadow and bevel run around both without a
// seam. The box spans y 14 to 154 and the tail starts at 140, which gives an overlap of 14 pixels.
// The vertical positions and the tail are fixed pixels and suit the 256 by 192 size used in
// Register; only the box width follows the canvas.
void DrawBubble(Canvas& c) {
    const Shape body = Union(Box({c.Center().x, 84}, {c.Size().x * 0.5f - 10, 70}, 40),
                             Offset(Polygon({{110, 140}, {150, 140}, {128, 180}}), 4));
    const Field b = c.Eval(body);
    c.Shadow(b, {0, 5}, 5, Color{0, 0, 0, 0.3f});
    c.Fill(b.Offset(4), Color::Hex(0x3a5a9a));
    c.Fill(b, Paints::Linear({0, 10}, {0, 180}, Color::Hex(0xffffff), Color::Hex(0xe4f0ff)));
    c.Bevel(b, 6, 0.4f);
}

void DrawRibbon(Canvas& c, Color base) {
    const float w = float(c.Width()), h = float(c.Height());
    // Folded tails at both ends behind the band.
    for (int s = -1; s <= 1; s += 2) {
        // `s` is -1 for the left tail and 1 for the right. At a width of 512 the left tail runs
        // from 8 to 96, and its notch at x0 - s * 30 = 38 cuts inwards. The right tail mirrors it,
        // from 504 to 416 with the notch at 474.
        const float x0 = s < 0 ? 8.0f : w - 8.0f, x1 = s < 0 ? 96.0f : w - 96.0f;
        const Shape tail = Polygon(
            {{x0, h * 0.3f}, {x1, h * 0.3f}, {x1, h * 0.86f}, {x0, h * 0.86f}, {x0 - s * 30.0f, h * 0.58f}});
        const Field t = c.Eval(Offset(tail, 3));
        c.Shadow(t, {0, 4}, 4, Color{0, 0, 0, 0.3f});
        c.Fill(t.Offset(3), base.Shade(-0.7f));
        c.Fill(t, base.Shade(-0.3f));
        // The dark triangle joins the tail to the band. Its outer side, at 68 on the left and 444
        // on the right for a width of 512, lines up with the band's ends, so the 28 here and the
        // 68 below must change together.
        const Field fold =
            c.Eval(Polygon({{x1, h * 0.72f}, {x1 + s * 28.0f, h * 0.72f}, {x1 + s * 28.0f, h * 0.86f}}));
        c.Fill(fold, base.Shade(-0.6f));
    }
    // Covers 0.16 to 0.76 of the height and is drawn after the tails, so it hides their inner ends
    // and the top of each fold.
    const Field band = c.Eval(Box({w * 0.5f, h * 0.46f}, {w * 0.5f - 68.0f, h * 0.3f}, 10));
    c.Shadow(band, {0, 4}, 4, Color{0, 0, 0, 0.35f});
    c.Fill(band.Offset(3), base.Shade(-0.7f));
    c.Fill(band,
           Paints::Linear({0, h * 0.16f}, {0, h * 0.76f},
                          Paints::Stops{{0.0f, base.Shade(0.35f)}, {0.5f, base}, {1.0f, base.Shade(-0.2f)}}));
    c.Bevel(band, 7, 0.5f);
    // Both half extents are 8 less than the band's, which keeps the line at an even distance from
    // its edge.
    const Field stitch =
        c.Eval(Outline(Box({w * 0.5f, h * 0.46f}, {w * 0.5f - 76.0f, h * 0.3f - 8.0f}, 6), 1.2f));
    c.Fill(stitch, Color{1, 1, 1, 0.45f});
}

// The radius is half the canvas width, and Burst fades to zero alpha there, so on a square canvas
// the rays vanish at the edge without a visible cut.
void DrawRays(Canvas& c, Color color, int rays) {
    Look::Burst(c, c.Center(), c.Width() * 0.5f, color, rays, 0.85f);
}

// On a 128 canvas the shape reaches 46 pixels from the centre. The remaining 18 or so are for the
// stroke and its glow, so a larger factor would crowd the glow against the border.
void DrawGlowRing(Canvas& c, bool round) {
    const Shape s =
        round ? Circle(c.Center(), c.Width() * 0.36f) : Box(c.Center(), c.Size() * 0.36f, c.Width() * 0.1f);
    const Field f = c.Eval(Outline(s, 5.0f));
    c.Glow(f, c.Width() * 0.12f, Color::Hex(0xffe04a, 0.9f));
    c.Fill(f, Paints::Linear({0, 0}, {0, float(c.Height())}, Color::Hex(0xffffc0), Color::Hex(0xffb21a)));
}

void DrawScratchFoil(Canvas& c, const ArtContext& ctx) {
    // Half the canvas size with square corners and no margin, so the foil reaches every edge.
    const Field all = c.Eval(Box(c.Center(), c.Size() * 0.5f, 0));
    // The grain seed is a constant, so drawing the foil again gives the same texture. An amount of
    // 0.08 varies the brightness by roughly 8 percent either way.
    c.Fill(all, Paints::Grain(Paints::Linear({0, 0}, c.Size(),
                                             Paints::Stops{{0.0f, Color::Hex(0xe8ecf4)},
                                                           {0.5f, Color::Hex(0xb0b8c8)},
                                                           {1.0f, Color::Hex(0xd8dce8)}}),
                              6.0f, 0.08f, 9));
    // Faint coins and sparkles printed on the foil.
    std::vector<Shape> marks;
    // Stars sit 96 pixels apart, and odd rows shift by half a step like bricks. Row 0 starts at x
    // = 48 and row 1 at 96, which puts the last star of row 1 at 384, centred on the right edge of
    // the 384 wide foil.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            marks.push_back(Star({48.0f + x * 96.0f + (y % 2) * 48.0f, 48.0f + y * 96.0f}, 5, 18, 8, 2));
    const Field mf = c.Eval(Union(marks));
    c.Fill(mf, Color::Hex(0x8a94a8, 0.45f));
    // The negative strength reverses the light of a normal bevel, so the marks look pressed into
    // the foil. The question mark below gets the same treatment.
    c.Bevel(mf, 3, -0.5f);
    const Field text = c.Eval(ctx.Text().Text("?", c.Center(), 200, 200, 160));
    c.Fill(text, Color::Hex(0x8a94a8, 0.35f));
    c.Bevel(text, 6, -0.4f);
}

// Adds a sprite with the same stretch border on all four sides. The border should cover the margin
// plus the corner radius, or the corner curve is stretched, and two borders must fit in each
// dimension. Sprites with no border or an uneven one go to the catalog directly.
void Slice(SpriteCatalog& catalog, std::string name, std::string what, int w, int h, int border,
           SpriteSpec::Draw draw) {
    catalog.Add({std::move(name),
                 "Panels, buttons and bars (9-slice)",
                 std::move(what),
                 w,
                 h,
                 {border, border, border, border},
                 std::move(draw)});
}

}  // namespace

// The lambdas copy their colours, since the locals here are gone once Register returns and a
// drawing may be run after that.
void Register(SpriteCatalog& catalog) {
    const PanelColors blue{Color::Hex(0x5ab0ff), Color::Hex(0x2a6ad8), Color::Hex(0x0a2a6a),
                           Color::Hex(0xf4f8ff), Color::Hex(0xd8e8ff)};
    const PanelColors purple{Color::Hex(0xc07aff), Color::Hex(0x7a3ad8), Color::Hex(0x2a0a6a),
                             Color::Hex(0xfbf4ff), Color::Hex(0xeadcff)};
    const PanelColors orange{Color::Hex(0xffc85a), Color::Hex(0xf08a1a), Color::Hex(0x7a3a00),
                             Color::Hex(0xfffbf0), Color::Hex(0xfff0d0)};
    const PanelColors green{Color::Hex(0x7ae07a), Color::Hex(0x2aa83a), Color::Hex(0x0a4a14),
                            Color::Hex(0xf4fff4), Color::Hex(0xdcf8dc)};
    // Margin 8 plus radius 52 puts the end of the corner curve at 60, inside the border of 72.
    // That leaves 112 of the 256 pixels to stretch.
    Slice(catalog, "panel_blue", "blue framed panel with a pale inside (main popups)", 256, 256, 72,
          [blue](Canvas& c, const ArtContext&, Rng&) { DrawPanel(c, blue, 52, 26, 8); });
    Slice(catalog, "panel_purple", "violet framed panel (lucky draw, product prizes)", 256, 256, 72,
          [purple](Canvas& c, const ArtContext&, Rng&) { DrawPanel(c, purple, 52, 26, 8); });
    Slice(catalog, "panel_orange", "orange framed panel (shop, chests)", 256, 256, 72,
          [orange](Canvas& c, const ArtContext&, Rng&) { DrawPanel(c, orange, 52, 26, 8); });
    Slice(catalog, "panel_green", "green framed panel (cash out, rewards)", 256, 256, 72,
          [green](Canvas& c, const ArtContext&, Rng&) { DrawPanel(c, green, 52, 26, 8); });
    // The smaller border works because the corner is smaller too: 6 plus 34 is 40, under 48.
    Slice(catalog, "panel_cell", "cream cell with an orange rim (items in a grid)", 256, 256, 48,
          [](Canvas& c, const ArtContext&, Rng&) {
              DrawPanel(c,
                        {Color::Hex(0xffd88a), Color::Hex(0xf0a84a), Color::Hex(0x9a5a1a),
                         Color::Hex(0xfffdf6), Color::Hex(0xfff2d8)},
                        34, 10, 6);
          });
    Slice(catalog, "panel_cell_blue", "pale blue cell (list rows)", 256, 256, 48,
          [](Canvas& c, const ArtContext&, Rng&) {
              DrawPanel(c,
                        {Color::Hex(0x9ad0ff), Color::Hex(0x5a9ae8), Color::Hex(0x1a4a9a),
                         Color::Hex(0xffffff), Color::Hex(0xe8f2ff)},
                        34, 10, 6);
          });
    Slice(catalog, "panel_dark", "translucent dark rounded backdrop (tips, counters)", 256, 256, 48,
          [](Canvas& c, const ArtContext&, Rng&) {
              const Field f = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{4, 4}, 40));
              c.Fill(f, Color::Hex(0x10142a, 0.72f));
              c.Fill(c.Eval(Outline(Box(c.Center(), c.Size() * 0.5f - Vec2{6, 6}, 38), 1.5f)),
                     Color{1, 1, 1, 0.25f});
          });
    const std::pair<const char*, uint32_t> buttons[] = {
        {"green", 0x3ac84a},  {"yellow", 0xffc21a}, {"blue", 0x2a9af0}, {"red", 0xf0343f},
        {"purple", 0x9a4ae8}, {"orange", 0xff8a1a}, {"grey", 0x9a9aa8}};
    for (const auto& [name, rgb] : buttons) {
        // A separate colour for each pass, copied into that button's lambda, so the drawings don't
        // depend on the table or the loop variables.
        const Color base = Color::Hex(rgb);
        Slice(catalog, std::string("button_") + name,
              std::string("glossy ") + name + " button" +
                  (std::string(name) == "grey" ? " (disabled twin)" : ""),
              256, 128, 56, [base](Canvas& c, const ArtContext&, Rng&) { DrawButton(c, base, 8); });
    }
    catalog.Add({"button_close",
                 "Panels, buttons and bars (9-slice)",
                 "round red close button with a white cross",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawClose(c); }});
    // The border is exactly margin 6 plus radius 26. Two of them take up the full height of 64, so
    // the bar is meant to grow in width alone.
    Slice(catalog, "progress_frame", "progress bar frame with a dark track", 256, 64, 32,
          [](Canvas& c, const ArtContext&, Rng&) { DrawBar(c, Colors::kWhite, true); });
    const std::pair<const char*, uint32_t> fills[] = {
        {"green", 0x4ad84a}, {"yellow", 0xffc21a}, {"blue", 0x3ab0ff}, {"pink", 0xff4ab0}};
    for (const auto& [name, rgb] : fills) {
        const Color base = Color::Hex(rgb);
        Slice(catalog, std::string("progress_fill_") + name,
              std::string("glossy ") + name + " progress fill (inside the frame's track)", 256, 64, 32,
              [base](Canvas& c, const ArtContext&, Rng&) { DrawBar(c, base, false); });
    }
    // Zero borders, because the round knob would be distorted by stretching the middle.
    catalog.Add({"toggle_on",
                 "Panels, buttons and bars (9-slice)",
                 "green switch, knob right",
                 192,
                 96,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawToggle(c, true); }});
    catalog.Add({"toggle_off",
                 "Panels, buttons and bars (9-slice)",
                 "grey switch, knob left",
                 192,
                 96,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawToggle(c, false); }});
    Slice(catalog, "tab_on", "selected tab of the lucky-draw bottom bar (yellow)", 256, 128, 48,
          [](Canvas& c, const ArtContext&, Rng&) { DrawButton(c, Color::Hex(0xffc21a), 6); });
    Slice(catalog, "tab_off", "unselected tab (violet)", 256, 128, 48,
          [](Canvas& c, const ArtContext&, Rng&) { DrawButton(c, Color::Hex(0x6a3ab8), 6); });
    catalog.Add({"bubble",
                 "Panels, buttons and bars (9-slice)",
                 "white speech bubble with a tail (newbie guide)",
                 256,
                 192,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawBubble(c); }});
    const std::pair<const char*, uint32_t> ribbons[] = {
        {"red", 0xf0343f}, {"blue", 0x2a8af0}, {"gold", 0xffb21a}};
    for (const auto& [name, rgb] : ribbons) {
        const Color base = Color::Hex(rgb);
        // Only the left and right sides have a border. Its 128 pixels take in the tails, which end
        // at 96, and the folds, so just the plain band between them stretches.
        catalog.Add({std::string("banner_ribbon_") + name,
                     "Panels, buttons and bars (9-slice)",
                     std::string(name) + " title ribbon with folded tails (stretch the middle)",
                     512,
                     160,
                     {128, 0, 128, 0},
                     [base](Canvas& c, const ArtContext&, Rng&) { DrawRibbon(c, base); }});
    }
    catalog.Add({"effect_rays",
                 "Effects",
                 "soft yellow light rays (behind prizes)",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawRays(c, Color::Hex(0xfff0a0), 16); }});
    catalog.Add({"effect_glow",
                 "Effects",
                 "round warm glow",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     // The circle stops 4 pixels short of the canvas edge. The gradient uses the
                     // same radius and ends at zero alpha, so the disc shows no hard rim.
                     const Field f = c.Eval(Circle(c.Center(), 124));
                     c.Fill(f, Paints::Radial(c.Center(), 124,
                                              Paints::Stops{{0.0f, Color::Hex(0xffffe0, 0.95f)},
                                                            {0.35f, Color::Hex(0xffe070, 0.6f)},
                                                            {1.0f, Color::Hex(0xffa000, 0.0f)}}));
                 }});
    catalog.Add({"effect_sparkle",
                 "Effects",
                 "white four-point sparkle",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { Look::Sparkle(c, c.Center(), 50); }});
    catalog.Add({"scratch_highlight_0",
                 "Lucky draw: scratch cards",
                 "glowing square frame (edge and centre cells)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawGlowRing(c, false); }});
    catalog.Add({"scratch_highlight_1",
                 "Lucky draw: scratch cards",
                 "glowing round frame (corner cells)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) { DrawGlowRing(c, true); }});
    // The one drawing here that needs the art context, which supplies the text for the question
    // mark.
    catalog.Add({"scratch_mask",
                 "Lucky draw: scratch cards",
                 "silver scratch-off foil with faint stars and \"?\"",
                 384,
                 384,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) { DrawScratchFoil(c, ctx); }});
}

}  // namespace PanelArt
