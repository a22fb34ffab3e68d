/*
 * Draws the game's reward symbols and registers them as sprites, both as standalone reward
 * pictures and as coin faces. Each drawing function places its shapes in the relative coordinates
 * of a Frame, turns them into fields and paints them from back to front, so the order of calls
 * decides what covers what. DrawReward maps an item number to one of these drawings, or to coin,
 * key and mole art from elsewhere. Register wraps the drawings in callbacks, and the symbols keep
 * no state between calls.
 */
#include "ItemArt.h"

#include <cmath>
#include <string>

#include "ChestArt.h"
#include "CoinArt.h"
#include "GameArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace ItemArt {

using namespace Shapes;
using CoinArt::Metal;

// Paints the shadow, a dark rim and a pale slab first, then lays the bricks on top, so the mortar
// is simply the slab showing through the gaps. The whole wall sits 0.08 below the frame's center,
// which is why that number returns in the brick shapes and gradients; change it in all of them
// together.
void DrawBrickWall(Canvas& c, Frame f) {
    const Color brick = Color::Hex(0xe0603a);
    const Field wall = c.Eval(Box(f.P(0, 0.08f), {f.L(0.86f), f.L(0.66f)}, f.L(0.08f)));
    c.Shadow(wall.Offset(f.L(0.04f)), {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.35f});
    c.Fill(wall.Offset(f.L(0.04f)), Color::Hex(0x6a2a1a));
    c.Fill(wall, Color::Hex(0xe8dcc8));
    const float bw = 0.42f, bh = 0.24f, gap = 0.04f;
    // Rows are 0.28 apart, brick height plus gap, and odd rows move sideways by 0.23, half of the
    // 0.46 column pitch. The grid is larger than the wall on purpose of coverage: the last row is
    // centered at 0.72 and would reach 0.84, so each brick is intersected with the wall shrunk by
    // 0.04, which also leaves a mortar border.
    for (int row = 0; row < 5; ++row) {
        const float y = -0.48f + row * (bh + gap);
        for (int k = -2; k <= 2; ++k) {
            const float x = k * (bw + gap) + (row % 2 ? (bw + gap) * 0.5f : 0.0f);
            const Field b = c.Eval(
                Intersect(Box(f.P(x, y + 0.08f), {f.L(bw * 0.5f), f.L(bh * 0.5f)}, f.L(0.04f)),
                          Offset(Box(f.P(0, 0.08f), {f.L(0.86f), f.L(0.66f)}, f.L(0.08f)), -f.L(0.04f))));
            // Varies the bricks among three tones without using a random generator, so the wall
            // looks the same on each run. In row 0, k = -2, -1, 0 give 5, 6, 7, whose remainders
            // 2, 0, 1 become shades of +0.08, -0.08 and 0. The 7 keeps the sum positive, since a
            // negative remainder would give darker tones outside this range.
            const Color tone = brick.Shade(((row * 5 + k + 7) % 3 - 1) * 0.08f);
            c.Fill(b, Paints::Linear(f.P(0, y - bh * 0.5f + 0.08f), f.P(0, y + bh * 0.5f + 0.08f),
                                     tone.Shade(0.2f), tone.Shade(-0.15f)));
            c.Bevel(b, f.L(0.05f), 0.6f);
        }
    }
    Look::Gloss(c, wall, 0.2f, f.L(0.05f));
}

void DrawShake(Canvas& c, Frame f) {
    // A coin rattling from side to side: motion arcs on both sides and a blurred ghost behind it.
    for (int s = -1; s <= 1; s += 2) {
        // Two arcs per side, with radii 0.7 and 0.9, each spanning 56 degrees. For s = 1 the
        // angles run from 62 to 118, and s = -1 negates them for the opposite side.
        for (int k = 0; k < 2; ++k) {
            std::vector<Vec2> arc;
            const float r = 0.7f + k * 0.2f;
            AddArc(arc, f.P(0, 0.02f), f.L(r), f.L(r), s * (90.0f - 28.0f), s * (90.0f + 28.0f), 12);
            const Field a = c.Eval(Stroke(arc, f.L(0.05f)));
            // The widened field goes down first, so after the white fill only a dark outline of
            // 0.035 remains around the arc.
            c.Fill(a.Offset(f.L(0.035f)), Color::Hex(0x0a3a7a));
            c.Fill(a, Color::Hex(0xffffff));
        }
    }
    const Field ghost =
        c.Eval(Rotate(Ellipse(f.P(-0.16f, 0.02f), f.L(0.5f), f.L(0.56f)), f.P(-0.16f, 0.02f), -14.0f));
    // The ghost is painted before the coin, with the opposite tilt and a center 0.22 further left,
    // so only the part the coin doesn't cover stays visible.
    c.Fill(ghost, CoinArt::Gold().base.WithAlpha(0.35f));
    const Shape coin = Rotate(Ellipse(f.P(0.06f, 0.0f), f.L(0.5f), f.L(0.56f)), f.P(0.06f, 0.0f), 14.0f);
    const Field coinF = c.Eval(coin);
    CoinArt::MetalBody(c, coinF, CoinArt::Gold(), f.L(0.05f), f.L(0.1f), true);
    const Field inner =
        c.Eval(Rotate(Ellipse(f.P(0.06f, 0.0f), f.L(0.38f), f.L(0.43f)), f.P(0.06f, 0.0f), 14.0f));
    c.Fill(inner,
           Paints::Linear(f.P(-0.3f, -0.4f), f.P(0.4f, 0.4f), CoinArt::Gold().light, CoinArt::Gold().base));
    c.InnerShadow(inner, {f.L(0.02f), f.L(0.04f)}, f.L(0.03f), CoinArt::Gold().dark.WithAlpha(0.6f));
    // The star's center is 0.02 below the coin's, but it is turned around the coin's center by the
    // same 14 degrees. Turning it around its own center would make it drift off the coin's tilted
    // axis.
    const Field star = c.Eval(
        Rotate(Star(f.P(0.06f, 0.02f), 5, f.L(0.28f), f.L(0.13f), f.L(0.03f)), f.P(0.06f, 0.0f), 14.0f));
    CoinArt::Emboss(c, star, CoinArt::Gold(), f.L(0.06f));
    Look::Gloss(c, coinF, 0.4f, f.L(0.05f));
}

// The bolt is one seven-point outline, grown slightly by the offset, and both variants share it.
// The super variant adds a glow before the sticker, so that it stays behind the bolt, and two
// sparkles after it, so that they lie on top.
void DrawLightning(Canvas& c, Frame f, bool super) {
    const std::vector<Vec2> pts{f.P(0.16f, -0.92f), f.P(-0.52f, 0.1f),  f.P(-0.06f, 0.1f), f.P(-0.24f, 0.92f),
                                f.P(0.54f, -0.18f), f.P(0.06f, -0.18f), f.P(0.3f, -0.92f)};
    const Field bolt = c.Eval(Offset(Polygon(pts), f.L(0.03f)));
    if (super) c.Glow(bolt, f.L(0.35f), Color::Hex(0xffe04a, 0.8f));
    Look::Sticker st;
    st.base = Color::Hex(0xffd21a);
    st.rim = Color::Hex(0xa04a00);
    st.rimWidth = f.L(0.06f);
    st.bevel = f.L(0.08f);
    st.shadowDrop = f.L(0.06f);
    st.fill = Paints::Linear(f.P(0, -0.9f), f.P(0, 0.9f), Color::Hex(0xfffbb0), Color::Hex(0xff9a1a));
    Look::DrawSticker(c, bolt, st);
    if (super) {
        Look::Sparkle(c, f.P(-0.55f, -0.55f), f.L(0.2f));
        Look::Sparkle(c, f.P(0.62f, 0.5f), f.L(0.16f));
    }
}

// Blends a wide circle low down with a narrower, taller ellipse above it; the smooth union removes
// the crease where they meet. Both variants use this one field, then differ in surface: metal in
// front of a burst of rays, or a cream sticker with spots. The gloss follows either surface
// because it has to lie over it.
void DrawEgg(Canvas& c, Frame f, bool golden) {
    const Field eggF = c.Eval(SmoothUnion(Circle(f.P(0, 0.2f), f.L(0.62f)),
                                          Ellipse(f.P(0, -0.2f), f.L(0.46f), f.L(0.7f)), f.L(0.3f)));
    if (golden) {
        Look::Burst(c, f.P(0, 0.05f), f.L(1.0f), Color::Hex(0xfff0a0), 12, 0.55f);
        CoinArt::MetalBody(c, eggF, CoinArt::Gold(), f.L(0.04f), f.L(0.22f), true);
    } else {
        Look::Sticker st;
        st.base = Color::Hex(0xfff4e0);
        st.rim = Color::Hex(0xb08a5a);
        st.rimWidth = f.L(0.04f);
        st.bevel = f.L(0.2f);
        st.bevelStrength = 0.5f;
        Look::DrawSticker(c, eggF, st);
        std::vector<Shape> spots;
        for (Vec2 p : {Vec2{-0.25f, 0.1f}, Vec2{0.2f, 0.4f}, Vec2{0.25f, -0.2f}, Vec2{-0.1f, 0.55f}})
            spots.push_back(Circle(f.P(p), f.L(0.07f)));
        c.Fill(c.Eval(Union(spots)), Color::Hex(0xf0c890, 0.8f), &eggF);
    }
    Look::Gloss(c, eggF, 0.55f, f.L(0.08f));
    if (golden) {
        Look::Sparkle(c, f.P(-0.42f, -0.42f), f.L(0.2f));
        Look::Sparkle(c, f.P(0.5f, 0.4f), f.L(0.14f));
    }
}

// Layers the potion as glass, liquid, bubbles, cork, label and gloss. The big variant changes the
// liquid's color and the flask's radius, and adds rays behind and sparkles in front. The flask is
// kept as a Shape as well as a Field because the liquid is cut from a shrunken copy of it.
void DrawPotion(Canvas& c, const ArtContext& ctx, Frame f, bool big) {
    const Color liquid = big ? Color::Hex(0xd43ad8) : Color::Hex(0x2ab8f0);
    const Vec2 o = f.P(0, 0.22f);
    const float r = big ? 0.66f : 0.58f;
    const Shape flask =
        SmoothUnion(Circle(o, f.L(r)), Box(f.P(0, -0.5f), {f.L(0.2f), f.L(0.3f)}, f.L(0.05f)), f.L(0.1f));
    const Field flaskF = c.Eval(flask);
    if (big) Look::Burst(c, o, f.L(1.0f), Color::Hex(0xffb0ff), 12, 0.5f);
    c.Shadow(flaskF.Offset(f.L(0.04f)), {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.35f});
    c.Fill(flaskF.Offset(f.L(0.04f)), liquid.Shade(-0.6f));
    c.Fill(flaskF, Color::Hex(0xe8f6ff, 0.9f));
    // Shrinking the flask by 0.06 leaves a rim of glass around the liquid. The box sets the fill
    // level: centered at 0.5 with a half height of 0.62, its top edge is at -0.12, so the neck
    // stays empty, while its other sides lie beyond the flask and cut nothing.
    const Field liquidF =
        c.Eval(Intersect(Offset(flask, -f.L(0.06f)), Box(f.P(0, 0.5f), {f.L(1.0f), f.L(0.62f)})));
    c.Fill(liquidF, Paints::Radial(o - Vec2{f.L(0.2f), f.L(0.2f)}, f.L(0.9f), liquid.Shade(0.35f),
                                   liquid.Shade(-0.2f)));
    c.Bevel(flaskF, f.L(0.12f), 0.5f);
    // The bubbles all lie below the liquid's surface at -0.12; the highest reaches up to 0.02.
    // Keep that in mind when moving them or changing the fill level.
    for (Vec2 p : {Vec2{-0.2f, 0.3f}, Vec2{0.18f, 0.5f}, Vec2{0.05f, 0.08f}}) {
        const Field bubble = c.Eval(Circle(f.P(p), f.L(0.06f)));
        c.Fill(bubble, Color{1, 1, 1, 0.55f});
    }
    // The neck's box ends at -0.8, where the cork is centered, so the cork's lower half overlaps
    // the glass and has to be painted after it.
    const Field cork = c.Eval(Box(f.P(0, -0.8f), {f.L(0.18f), f.L(0.12f)}, f.L(0.05f)));
    Look::Sticker st;
    st.base = Color::Hex(0xb07a3a);
    st.rimWidth = f.L(0.03f);
    st.bevel = f.L(0.05f);
    st.shadow = 0.0f;
    Look::DrawSticker(c, cork, st);
    const Field label =
        c.Eval(ctx.Text().Text("EXP", f.P(0, 0.28f), f.L(0.55f), f.L(big ? 0.95f : 0.82f), f.L(0.4f)));
    Look::Title(c, label, Color::Hex(0xffffff), Color::Hex(0xfff0a0), liquid.Shade(-0.6f), f.L(0.05f),
                f.L(0.03f));
    Look::Gloss(c, flaskF, 0.55f, f.L(0.08f));
    if (big) {
        Look::Sparkle(c, f.P(-0.6f, -0.3f), f.L(0.18f));
        Look::Sparkle(c, f.P(0.6f, -0.1f), f.L(0.13f));
    }
}

// The cabinet is centered at x = -0.08 instead of 0 to make room for the lever on the right, and
// its window, digits, coin slot and star repeat that offset. Moving the cabinet means changing all
// of them.
void DrawSlotMachine(Canvas& c, const ArtContext& ctx, Frame f) {
    const Field body = c.Eval(Box(f.P(-0.08f, 0.12f), {f.L(0.66f), f.L(0.7f)}, f.L(0.16f)));
    // The box's lower edge is at -0.32, the height of the circle's center, so the intersection
    // keeps just the upper half as a dome. The body begins at -0.58, so the two overlap.
    const Field top = c.Eval(
        Intersect(Circle(f.P(-0.08f, -0.32f), f.L(0.58f)), Box(f.P(-0.08f, -0.62f), {f.L(0.7f), f.L(0.3f)})));
    // The lever on the right.
    const Field lever = c.Eval(Capsule(f.P(0.66f, 0.2f), f.P(0.78f, -0.5f), f.L(0.045f)));
    CoinArt::MetalBody(c, lever, CoinArt::Silver(), f.L(0.025f), f.L(0.03f), true);
    const Field knob = c.Eval(Circle(f.P(0.78f, -0.56f), f.L(0.13f)));
    Look::Sticker ks;
    ks.base = Color::Hex(0xff3a3a);
    ks.rimWidth = f.L(0.035f);
    ks.bevel = f.L(0.06f);
    Look::DrawSticker(c, knob, ks);
    Look::Sticker st;
    st.base = Color::Hex(0xe8283a);
    st.rimWidth = f.L(0.045f);
    st.bevel = f.L(0.1f);
    st.shadowDrop = f.L(0.05f);
    // Body and dome are joined before being styled, so the rim and bevel follow the common outline
    // instead of drawing a seam between them.
    Look::DrawSticker(c, Union(body, top), st);
    const Field window = c.Eval(Box(f.P(-0.08f, 0.0f), {f.L(0.52f), f.L(0.26f)}, f.L(0.08f)));
    c.Fill(window.Offset(f.L(0.04f)), CoinArt::Gold().base);
    c.Fill(window, Color::Hex(0xfffdf5));
    c.InnerShadow(window, {0, f.L(0.04f)}, f.L(0.04f), Color{0, 0, 0, 0.3f});
    // The digits stand at x = -0.42, -0.08 and 0.26, evenly spaced around the window's center.
    // Each gets a slightly wider dark copy underneath as its outline.
    for (int i = -1; i <= 1; ++i) {
        const Field seven =
            c.Eval(ctx.Text().Text("7", f.P(-0.08f + i * 0.34f, 0.0f), f.L(0.5f), f.L(0.3f), f.L(0.38f)));
        c.Fill(seven.Offset(f.L(0.02f)), Color::Hex(0x7a0a10));
        c.Fill(seven,
               Paints::Linear(f.P(0, -0.2f), f.P(0, 0.2f), Color::Hex(0xff5a4a), Color::Hex(0xc01020)));
    }
    const Field slot = c.Eval(Box(f.P(-0.08f, 0.52f), {f.L(0.3f), f.L(0.06f)}, f.L(0.04f)));
    c.Fill(slot, Color::Hex(0x5a0a14));
    const Field star = c.Eval(Star(f.P(-0.08f, -0.52f), 5, f.L(0.2f), f.L(0.09f), f.L(0.02f)));
    CoinArt::MetalBody(c, star, CoinArt::Gold(), f.L(0.02f), f.L(0.05f), false);
}

// Works from back to front: bow loops, box, lid, ribbon band, knot and then the optional question
// mark. The lid overlaps the top of the box, and the knot hides the place where the loops and the
// band meet. The caller picks both colors, and the darker details are shaded from them.
void DrawGift(Canvas& c, const ArtContext& ctx, Frame f, Color box, Color ribbon, bool question) {
    const Field base = c.Eval(Box(f.P(0, 0.35f), {f.L(0.66f), f.L(0.48f)}, f.L(0.06f)));
    const Field lid = c.Eval(Box(f.P(0, -0.2f), {f.L(0.78f), f.L(0.16f)}, f.L(0.06f)));
    // The bow.
    for (int s = -1; s <= 1; s += 2) {
        // Multiplying both the x position and the angle by s mirrors the loop. The darker, smaller
        // ellipse painted later in this pass has the same center and tilt, so it reads as the
        // loop's opening.
        const Field loop = c.Eval(Rotate(Ellipse(f.P(s * 0.26f, -0.5f), f.L(0.28f), f.L(0.17f)),
                                         f.P(s * 0.26f, -0.5f), s * -25.0f));
        Look::Sticker ls;
        ls.base = ribbon;
        ls.rimWidth = f.L(0.04f);
        ls.bevel = f.L(0.08f);
        ls.gloss = 0.2f;
        Look::DrawSticker(c, loop, ls);
        c.Fill(c.Eval(Rotate(Ellipse(f.P(s * 0.26f, -0.5f), f.L(0.12f), f.L(0.06f)), f.P(s * 0.26f, -0.5f),
                             s * -25.0f)),
               ribbon.Shade(-0.45f));
    }
    Look::Sticker st;
    st.base = box;
    st.rimWidth = f.L(0.045f);
    st.bevel = f.L(0.08f);
    st.gloss = 0.2f;
    Look::DrawSticker(c, base, st);
    Look::DrawSticker(c, lid, st);
    // The two pieces match the vertical extents of box and lid exactly, so the band neither stops
    // short nor sticks out. It is slightly wider on the lid, 0.15 against 0.13 in half width. If
    // the box or lid changes height, change these values too.
    const Field band = c.Eval(
        Union(Box(f.P(0, 0.35f), {f.L(0.13f), f.L(0.48f)}), Box(f.P(0, -0.2f), {f.L(0.15f), f.L(0.16f)})));
    c.Fill(band, Paints::Linear(f.P(-0.15f, 0), f.P(0.15f, 0), ribbon.Shade(0.25f), ribbon.Shade(-0.15f)),
           nullptr);
    c.Bevel(band, f.L(0.04f), 0.5f);
    const Field knot = c.Eval(Circle(f.P(0, -0.42f), f.L(0.12f)));
    Look::Sticker kn;
    kn.base = ribbon;
    kn.rimWidth = f.L(0.035f);
    kn.bevel = f.L(0.05f);
    kn.shadow = 0.2f;
    Look::DrawSticker(c, knot, kn);
    if (question) {
        const Field q = c.Eval(ctx.Text().Text("?", f.P(0.0f, 0.36f), f.L(0.8f), f.L(0.5f), f.L(0.6f)));
        Look::Title(c, q, Color::Hex(0xffffff), Color::Hex(0xfff0a0), box.Shade(-0.6f), f.L(0.05f),
                    f.L(0.04f));
    }
}

// Selects the picture for a reward number. Items 5 to 9 share one branch and become key levels 1
// to 5, so item 7 draws key 3. The mystery gift is the default branch: it serves item 15 and also
// catches numbers outside the list, so an unknown item still gets a picture.
void DrawReward(Canvas& c, const ArtContext& ctx, Frame f, int item) {
    switch (item) {
        case 1:
            // Later pieces cover earlier ones: the tall stack stands at the back, the short one
            // lower and to the left, and the single coin lies in front.
            CoinArt::DrawCoinStack(c, ctx, f.Sub(0.28f, 0.12f, 0.62f), 4);
            CoinArt::DrawCoinStack(c, ctx, f.Sub(-0.32f, 0.3f, 0.62f), 2);
            CoinArt::DrawCoin(c, ctx, f.Sub(-0.1f, 0.52f, 0.36f), CoinArt::Gold(),
                              CoinArt::StarEmblem(CoinArt::Gold()), false);
            break;
        case 2:
            CoinArt::DrawCoin(
                c, ctx, f.Sub(0, 0, 0.88f), CoinArt::Azure(),
                [](Canvas& cc, const ArtContext&, Frame ff) { DrawShake(cc, ff.Sub(0, 0, 0.9f)); }, false);
            break;
        case 3:
            CoinArt::DrawCoin(
                c, ctx, f.Sub(0, 0, 0.88f),
                Metal{Color::Hex(0xffe0c0), Color::Hex(0xf08a3a), Color::Hex(0x8a3a0a)},
                [](Canvas& cc, const ArtContext&, Frame ff) { DrawBrickWall(cc, ff.Sub(0, 0, 0.85f)); },
                false);
            break;
        case 4:
            CoinArt::DrawCoin(c, ctx, f.Sub(0, 0, 0.88f), CoinArt::Silver(),
                              CoinArt::TextEmblem(CoinArt::Silver(), "10", 0.85f), false);
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            ChestArt::DrawKey(c, f.Sub(0, 0, 0.95f), item - 4);
            break;
        case 10:
            DrawPotion(c, ctx, f.Sub(0, 0.02f, 0.85f), false);
            break;
        case 11:
            DrawPotion(c, ctx, f.Sub(0, 0, 0.95f), true);
            break;
        case 12:
            DrawSlotMachine(c, ctx, f.Sub(0, 0, 0.92f));
            break;
        case 13:
            DrawEgg(c, f.Sub(0, 0, 0.92f), true);
            break;
        case 14:
            GameArt::DrawMole(c, ctx, f.Sub(0, 0.05f, 0.95f), 0, true);
            break;
        default:
            DrawGift(c, ctx, f.Sub(0, 0.04f, 0.9f), Color::Hex(0x9a4de0), Color::Hex(0xffc81a), true);
            break;
    }
}

namespace {

// Entry i - 1 describes item i, so the order has to match the cases in DrawReward. Register reads
// all 15 entries; adding a reward means extending this table, the switch and the loop bound
// together.
const char* const kRewardWhat[15] = {
    "coins: heaps of gold coins",
    "shake piece: blue coin with a shaking table",
    "wall piece: orange coin with a brick wall",
    "ten-coin piece: silver coin \"10\"",
    "key of level 1 (bronze)",
    "key of level 2 (silver)",
    "key of level 3 (gold, red gem)",
    "key of level 4 (ruby, yellow gem)",
    "key of level 5 (diamond, white gem)",
    "small EXP bonus: blue potion \"EXP\"",
    "big EXP bonus: glowing magenta potion \"EXP\"",
    "slot spin piece: little red slot machine 7 7 7",
    "golden egg",
    "whack-a-mole piece: mole popping out of its hole",
    "mystery prize: violet gift box with \"?\"",
};

// Builds the 256 by 256 sprite entry shared by the coin faces, which then differ only in name,
// text, metal and emblem. The callback captures metal and emblem by value because it outlives this
// call and its parameters.
SpriteSpec ItemFace(std::string name, std::string what, Metal m, CoinArt::Emblem emblem) {
    return {std::move(name),
            "Coin faces (3D piece textures)",
            std::move(what),
            256,
            256,
            {0, 0, 0, 0},
            [m, emblem](Canvas& c, const ArtContext& ctx, Rng&) {
                // The frame nearly fills the canvas: a width of 256 gives a size of 127.5, half a
                // pixel short of the edge. Reward pictures use 118 instead and so keep a wider
                // margin.
                CoinArt::DrawCoin(c, ctx, Frame{c.Center(), c.Width() * 0.5f - 0.5f}, m, emblem, true);
            }};
}

}  // namespace

// Adds the 15 reward pictures first and the coin faces after them. Nothing is drawn here; the
// catalog receives callbacks that do the drawing when invoked.
void Register(SpriteCatalog& catalog) {
    for (int i = 1; i <= 15; ++i) {
        catalog.Add({"reward_item_" + std::to_string(i),
                     "Reward items (rewardItemSprList, 1..15)",
                     kRewardWhat[i - 1],
                     256,
                     256,
                     {0, 0, 0, 0},
                     [i](Canvas& c, const ArtContext& ctx, Rng&) {
                         // The item number is captured by value, since a reference to the loop
                         // variable would dangle by the time the callback runs.
                         DrawReward(c, ctx, Frame{c.Center(), 118}, i);
                     }});
    }
    // These faces reuse the symbols above, scaled down to between 0.85 and 0.95 of the emblem's
    // frame. Callbacks that draw text or the mole pass the art context on; the others leave it
    // unnamed.
    catalog.Add(ItemFace("coin_face_shake", "shake piece: blue coin with a shaking table", CoinArt::Azure(),
                         [](Canvas& c, const ArtContext&, Frame f) { DrawShake(c, f.Sub(0, 0, 0.9f)); }));
    catalog.Add(
        ItemFace("coin_face_wall", "wall piece: orange coin with a brick wall",
                 Metal{Color::Hex(0xffe0c0), Color::Hex(0xf08a3a), Color::Hex(0x8a3a0a)},
                 [](Canvas& c, const ArtContext&, Frame f) { DrawBrickWall(c, f.Sub(0, 0, 0.85f)); }));
    catalog.Add(
        ItemFace("coin_face_super_shake", "super-shake piece: violet coin with a glowing lightning bolt",
                 CoinArt::Violet(),
                 [](Canvas& c, const ArtContext&, Frame f) { DrawLightning(c, f.Sub(0, 0, 0.85f), true); }));
    catalog.Add(
        ItemFace("coin_face_egg", "break-the-egg piece: gold coin with a golden egg", CoinArt::Ruby(),
                 [](Canvas& c, const ArtContext&, Frame f) { DrawEgg(c, f.Sub(0, 0, 0.85f), true); }));
    catalog.Add(ItemFace("coin_face_mole", "whack-a-mole piece: green coin with a mole", CoinArt::Jade(),
                         [](Canvas& c, const ArtContext& ctx, Frame f) {
                             GameArt::DrawMole(c, ctx, f.Sub(0, 0.05f, 0.9f), 0, true);
                         }));
    catalog.Add(ItemFace(
        "coin_face_exp1", "small EXP piece: blue coin with a potion", CoinArt::Azure(),
        [](Canvas& c, const ArtContext& ctx, Frame f) { DrawPotion(c, ctx, f.Sub(0, 0, 0.85f), false); }));
    catalog.Add(ItemFace(
        "coin_face_exp2", "big EXP piece: violet coin with a glowing potion", CoinArt::Violet(),
        [](Canvas& c, const ArtContext& ctx, Frame f) { DrawPotion(c, ctx, f.Sub(0, 0, 0.9f), true); }));
    catalog.Add(ItemFace(
        "coin_face_slot", "slot-chance piece: red coin with a slot machine", CoinArt::Ruby(),
        [](Canvas& c, const ArtContext& ctx, Frame f) { DrawSlotMachine(c, ctx, f.Sub(0, 0, 0.85f)); }));
    // One face per key level, with the level captured by value for the later call. Level 3 lies on
    // an azure coin because its key is itself gold, as listed in kRewardWhat, and would blend into
    // the gold coin that the other four levels use.
    for (int k = 1; k <= 5; ++k) {
        catalog.Add(ItemFace(
            "coin_face_key_" + std::to_string(k),
            "key piece of level " + std::to_string(k) + ": the key on a coin",
            k == 3 ? CoinArt::Azure() : CoinArt::Gold(),
            [k](Canvas& c, const ArtContext&, Frame f) { ChestArt::DrawKey(c, f.Sub(0, 0, 0.95f), k); }));
    }
}

}  // namespace ItemArt
