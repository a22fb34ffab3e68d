/*
 * Paints the whack-a-mole, egg, hammer and star pictures by evaluating shapes into fields on a
 * canvas and filling those fields from back to front, so the order of calls is the layering.
 * Positions and lengths go through the Frame passed in, with y growing downwards, so a routine
 * draws the same picture at whatever size its frame has. A mole or bomb is sandwiched between the
 * two hole routines, and the cracked egg is painted over the whole egg from ItemArt. Register ties
 * each picture to a catalog name through a lambda that picks the frame and the variant.
 */
#include "GameArt.h"

#include <cmath>

#include "CoinArt.h"
#include "ItemArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace GameArt {

using namespace Shapes;

namespace {

// Base colour of the soil. The edge of the hole, the lip and the lip's rim are shades of it, so a
// change here moves them together.
const Color kDirt = Color::Hex(0x9a5a2a);

// The part of the hole that lies behind whatever pops out. A copy of the ellipse grown by 0.05 is
// filled first, and the real ellipse then covers all but a thin earth edge. DrawMole clips its
// figures with the same ellipse, so the two must be changed together.
void HoleBack(Canvas& c, Frame f) {
    const Field hole = c.Eval(Ellipse(f.P(0, 0.58f), f.L(0.8f), f.L(0.26f)));
    c.Fill(hole.Offset(f.L(0.05f)), kDirt.Shade(-0.3f));
    c.Fill(hole, Paints::Radial(f.P(0, 0.62f), f.L(0.8f), Color::Hex(0x1a0a04), Color::Hex(0x4a2a14)));
}

// The near lip, painted last so that it lies in front of the figure. A smaller ellipse is cut out
// of a larger one and the box keeps only what is below y 0.54 (0.86 - 0.32). That is the centre
// height of the inner ellipse, so the ring is cut where its opening is widest. At the middle the
// lip runs from 0.78 to 0.94 and overlaps the hole, which ends at 0.84.
void HoleFront(Canvas& c, Frame f) {
    const Shape lip = Intersect(Subtract(Ellipse(f.P(0, 0.6f), f.L(0.92f), f.L(0.34f)),
                                         Ellipse(f.P(0, 0.54f), f.L(0.8f), f.L(0.24f))),
                                Box(f.P(0, 0.86f), {f.L(1.0f), f.L(0.32f)}));
    const Field lipF = c.Eval(lip);
    c.Shadow(lipF, {0, f.L(0.04f)}, f.L(0.04f), Color{0, 0, 0, 0.3f});
    // The grown dark copy has to come before the lip itself. The lip then covers its inside and
    // leaves a 0.035 rim showing.
    c.Fill(lipF.Offset(f.L(0.035f)), kDirt.Shade(-0.55f));
    c.Fill(lipF, Paints::Grain(
                     Paints::Linear(f.P(0, 0.55f), f.P(0, 0.95f), kDirt.Shade(0.25f), kDirt.Shade(-0.15f)),
                     f.L(0.05f), 0.3f, 4));
    c.Bevel(lipF, f.L(0.06f), 0.6f);
    for (Vec2 p : {Vec2{-0.6f, 0.78f}, Vec2{0.5f, 0.82f}, Vec2{0.05f, 0.9f}}) {
        const Field pebble = c.Eval(Ellipse(f.P(p), f.L(0.06f), f.L(0.04f)));
        c.Fill(pebble, Color::Hex(0xc8b8a0));
        c.Bevel(pebble, f.L(0.02f), 0.6f);
    }
}

// Draws the face on a body that is already painted. The loop makes one side per pass by
// multiplying x with s, and the muzzle, nose and teeth follow on the centre line so that they
// cover what the sides leave there.
void MoleFace(Canvas& c, Frame f) {
    for (int s = -1; s <= 1; s += 2) {
        const Vec2 eye = f.P(s * 0.19f, -0.3f);
        const Field white = c.Eval(Ellipse(eye, f.L(0.12f), f.L(0.14f)));
        c.Fill(white.Offset(f.L(0.02f)), Color::Hex(0x3a1a0a));
        c.Fill(white, Color::Hex(0xffffff));
        // The pupil and highlight offsets are not multiplied by s, so both eyes look the same way
        // instead of mirroring each other.
        c.Fill(c.Eval(Circle(eye + Vec2{f.L(0.02f), f.L(0.02f)}, f.L(0.065f))), Color::Hex(0x1a1010));
        c.Fill(c.Eval(Circle(eye + Vec2{-f.L(0.01f), -f.L(0.03f)}, f.L(0.025f))), Color::Hex(0xffffff));
        const Field cheek = c.Eval(Ellipse(f.P(s * 0.34f, -0.06f), f.L(0.1f), f.L(0.06f)));
        c.Fill(cheek, Color::Hex(0xff7a8a, 0.5f));
        // The spacing grows from 0.05 at the inner end to 0.09 at the outer end, which makes the
        // three whiskers fan out. They start at x 0.2, inside the muzzle's half width of 0.22, so
        // the muzzle painted later hides their roots.
        for (int k = -1; k <= 1; ++k) {
            const Field whisker = c.Eval(
                Capsule(f.P(s * 0.2f, -0.04f + k * 0.05f), f.P(s * 0.5f, -0.08f + k * 0.09f), f.L(0.01f)));
            c.Fill(whisker, Color::Hex(0x3a1a0a, 0.7f));
        }
    }
    const Field muzzle = c.Eval(Ellipse(f.P(0, -0.05f), f.L(0.22f), f.L(0.15f)));
    c.Fill(muzzle, Color::Hex(0xe8c09a));
    const Field nose = c.Eval(Ellipse(f.P(0, -0.12f), f.L(0.1f), f.L(0.075f)));
    c.Fill(nose.Offset(f.L(0.015f)), Color::Hex(0x7a1a2a));
    c.Fill(nose, Paints::Radial(f.P(-0.03f, -0.15f), f.L(0.12f), Color::Hex(0xffa0b0), Color::Hex(0xe8405a)));
    const Field teeth = c.Eval(Union(Box(f.P(-0.04f, 0.06f), {f.L(0.035f), f.L(0.05f)}, f.L(0.015f)),
                                     Box(f.P(0.04f, 0.06f), {f.L(0.035f), f.L(0.05f)}, f.L(0.015f))));
    c.Fill(teeth.Offset(f.L(0.012f)), Color::Hex(0x5a3a2a));
    c.Fill(teeth, Color::Hex(0xffffff));
}

}  // namespace

// Layers the back of the hole, the figure and the front lip. Without the hole the figure keeps the
// same position and the same clipping, so both variants line up in one frame. A kind of 2 gives
// the bomb, 1 adds the hat, and other values give the plain mole.
void DrawMole(Canvas& c, const ArtContext&, Frame f, int kind, bool withHole) {
    if (withHole) HoleBack(c, f);
    // The region where a figure may show: everything above the hole's middle line plus the hole
    // itself. The box ends at -0.5 + 1.08 = 0.58, exactly the centre of the ellipse, so only the
    // lower half of the ellipse adds to it. This keeps a body from spilling over the ground in
    // front of the opening.
    const Shape visible =
        Union(Box(f.P(0, -0.5f), {f.L(1.2f), f.L(1.08f)}), Ellipse(f.P(0, 0.58f), f.L(0.8f), f.L(0.26f)));
    if (kind == 2) {
        const Field bomb = c.Eval(Intersect(Circle(f.P(0, 0.12f), f.L(0.52f)), visible));
        Look::Sticker st;
        st.base = Color::Hex(0x3a3a4a);
        st.rim = Color::Hex(0x0a0a12);
        st.rimWidth = f.L(0.04f);
        st.bevel = f.L(0.16f);
        st.gloss = 0.45f;
        Look::DrawSticker(c, bomb, st);
        const Field cap = c.Eval(Box(f.P(0, -0.42f), {f.L(0.14f), f.L(0.08f)}, f.L(0.03f)));
        CoinArt::MetalBody(c, cap, CoinArt::Silver(), f.L(0.02f), f.L(0.03f), false);
        std::vector<Vec2> fuse;
        AddQuad(fuse, f.P(0, -0.48f), f.P(0.1f, -0.72f), f.P(0.32f, -0.72f), 10);
        c.Fill(c.Eval(Stroke(fuse, f.L(0.035f))), Color::Hex(0xc8a06a));
        // The spark sits just past the end of the fuse at (0.32, -0.72). Its centre is repeated in
        // the gradient below, so move all three together. The glow goes first, or it would wash
        // over the star.
        const Field spark = c.Eval(Star(f.P(0.34f, -0.74f), 8, f.L(0.2f), f.L(0.08f)));
        c.Glow(spark, f.L(0.2f), Color::Hex(0xffa020, 0.8f));
        c.Fill(spark,
               Paints::Radial(f.P(0.34f, -0.74f), f.L(0.2f), Color::Hex(0xffffc0), Color::Hex(0xff7a1a)));
        // A skull mark so a bomb reads at a glance.
        const Field skull = c.Eval(
            Union(Circle(f.P(0, 0.06f), f.L(0.17f)), Box(f.P(0, 0.2f), {f.L(0.1f), f.L(0.07f)}, f.L(0.03f))));
        c.Fill(skull, Color::Hex(0xf0f0f0));
        for (int s = -1; s <= 1; s += 2)
            c.Fill(c.Eval(Circle(f.P(s * 0.065f, 0.05f), f.L(0.05f))), Color::Hex(0x2a2a3a));
    } else {
        // The capsule reaches from -0.18 - 0.52 = -0.70 down to 0.2 + 0.52 = 0.72, which is still
        // above the hole's lower edge at 0.84.
        const Shape body = Capsule(f.P(0, 0.2f), f.P(0, -0.18f), f.L(0.52f));
        const Field bodyF = c.Eval(Intersect(body, visible));
        Look::Sticker st;
        st.base = Color::Hex(0xa86a3a);
        st.rimWidth = f.L(0.04f);
        st.bevel = f.L(0.16f);
        st.gloss = 0.25f;
        Look::DrawSticker(c, bodyF, st);
        const Field belly = c.Eval(Intersect(Ellipse(f.P(0, 0.42f), f.L(0.34f), f.L(0.3f)), visible));
        // The body field acts as a mask here, so the belly patch cannot run past the outline of
        // the mole.
        c.Fill(belly, Color::Hex(0xe8c09a), &bodyF);
        MoleFace(c, f);
        // The hat comes after the face because it overlaps it: the brim reaches down to -0.32,
        // while the whites of the eyes start at -0.44.
        if (kind == 1) {
            // The box cuts the circle off at -0.62 + 0.26 = -0.36 and leaves a dome. The brim
            // spans -0.44 to -0.32 and is painted second, which hides the flat cut.
            const Field hat = c.Eval(
                Intersect(Circle(f.P(0, -0.38f), f.L(0.46f)), Box(f.P(0, -0.62f), {f.L(0.6f), f.L(0.26f)})));
            const Field brim = c.Eval(Box(f.P(0, -0.38f), {f.L(0.56f), f.L(0.06f)}, f.L(0.05f)));
            Look::Sticker hs;
            hs.base = Color::Hex(0xffc81a);
            hs.rimWidth = f.L(0.04f);
            hs.bevel = f.L(0.1f);
            Look::DrawSticker(c, hat, hs);
            Look::DrawSticker(c, brim, hs);
            // The ridge runs from the top of the dome at -0.84 down to -0.44, where the brim
            // begins. The mask trims its corners to the curve of the dome.
            c.Fill(c.Eval(Box(f.P(0, -0.64f), {f.L(0.06f), f.L(0.2f)}, f.L(0.03f))), Color::Hex(0xe8a010),
                   &hat);
        }
        for (int s = -1; s <= 1; s += 2) {
            const Field paw = c.Eval(Ellipse(f.P(s * 0.36f, 0.5f), f.L(0.14f), f.L(0.09f)));
            Look::Sticker ps;
            ps.base = Color::Hex(0xe8a0a0);
            ps.rimWidth = f.L(0.03f);
            ps.bevel = f.L(0.05f);
            ps.gloss = 0.0f;
            ps.shadow = 0.2f;
            Look::DrawSticker(c, paw, ps);
        }
    }
    if (withHole) HoleFront(c, f);
}

// Both parts are laid out upright and then turned about the frame centre by the same angle, so
// they stay joined. The used flag changes colours only, which keeps the two sprites
// interchangeable in position.
void DrawHammer(Canvas& c, Frame f, bool used) {
    const float angle = -30.0f;
    const Shape handle = Rotate(Box(f.P(0.0f, 0.3f), {f.L(0.1f), f.L(0.6f)}, f.L(0.08f)), f.center, angle);
    // Upright, the head covers -0.72 to -0.12 and the handle starts at -0.3, so the joint is
    // hidden once the head is painted over the handle.
    const Shape head = Rotate(Box(f.P(0, -0.42f), {f.L(0.62f), f.L(0.3f)}, f.L(0.14f)), f.center, angle);
    const Color wood = used ? Color::Hex(0x9a9aa0) : Color::Hex(0xe0a050);
    const Color headColor = used ? Color::Hex(0x8a8a92) : Color::Hex(0xff4a5a);
    Look::Sticker hs;
    hs.base = wood;
    hs.rimWidth = f.L(0.05f);
    hs.bevel = f.L(0.08f);
    hs.gloss = 0.2f;
    Look::DrawSticker(c, c.Eval(handle), hs);
    Look::Sticker st;
    st.base = headColor;
    st.rimWidth = f.L(0.05f);
    st.bevel = f.L(0.12f);
    Look::DrawSticker(c, c.Eval(head), st);
    for (int s = -1; s <= 1; s += 2) {
        // The bands are 0.31 high in half extent against 0.3 for the head, so they stand out
        // slightly above and below it. They need the same pivot and angle as the head.
        const Field band = c.Eval(
            Rotate(Box(f.P(s * 0.44f, -0.42f), {f.L(0.07f), f.L(0.31f)}, f.L(0.03f)), f.center, angle));
        c.Fill(band, (used ? Color::Hex(0xb0b0b8) : Color::Hex(0xffe04a)));
        c.Bevel(band, f.L(0.04f), 0.6f);
    }
}

// The lit and unlit stars share one outline and differ in colours and in the sparkle, so swapping
// one for the other does not shift the picture.
void DrawStar(Canvas& c, Frame f, bool lit) {
    const Field star = c.Eval(Star(f.P(0, 0.04f), 5, f.L(0.92f), f.L(0.44f), f.L(0.14f)));
    Look::Sticker st;
    st.base = lit ? Color::Hex(0xffc81a) : Color::Hex(0x8a8a9a);
    st.rim = lit ? Color::Hex(0xb05a00) : Color::Hex(0x4a4a5a);
    st.rimWidth = f.L(0.07f);
    st.bevel = f.L(0.2f);
    st.fill = Paints::Linear(f.P(0, -0.9f), f.P(0, 0.9f), lit ? Color::Hex(0xfff3a0) : Color::Hex(0xc0c0cc),
                             lit ? Color::Hex(0xff9a10) : Color::Hex(0x6a6a7a));
    Look::DrawSticker(c, star, st);
    if (lit) Look::Sparkle(c, f.P(-0.35f, -0.3f), f.L(0.2f));
}

namespace {

// Stage 1 draws only the long crack across the egg; from stage 2 the two branches are added. The
// cracks are strokes over a finished egg and are not masked by it, so their points have to stay
// within its outline.
void CrackedEgg(Canvas& c, Frame f, int stage) {
    ItemArt::DrawEgg(c, f, false);
    // Zigzag cracks; stage 2 adds more and a missing chip.
    std::vector<Vec2> crack{f.P(-0.44f, -0.05f), f.P(-0.25f, 0.08f), f.P(-0.12f, -0.06f),
                            f.P(0.05f, 0.1f),    f.P(0.2f, -0.04f),  f.P(0.44f, 0.06f)};
    c.Fill(c.Eval(Stroke(crack, f.L(0.03f))), Color::Hex(0x6a4a2a));
    if (stage >= 2) {
        // Each branch starts on a corner of the long crack, the first at its third point and the
        // second at its fifth. If those points move, these must follow or the branches come loose.
        std::vector<Vec2> crack2{f.P(-0.12f, -0.06f), f.P(-0.2f, -0.3f), f.P(-0.06f, -0.45f)};
        std::vector<Vec2> crack3{f.P(0.2f, -0.04f), f.P(0.28f, 0.3f), f.P(0.14f, 0.5f)};
        c.Fill(c.Eval(Union(Stroke(crack2, f.L(0.03f)), Stroke(crack3, f.L(0.03f)))), Color::Hex(0x6a4a2a));
    }
}

// The rays come first, then the coin, then the shell, so the coin seems to sit inside. The shell
// field is evaluated before the coin is drawn, but evaluating paints nothing; only the later
// DrawSticker call sets its layer.
void BrokenEgg(Canvas& c, const ArtContext& ctx, Frame f) {
    // Bottom half of the shell with a jagged top edge, and a prize glowing out of it.
    Look::Burst(c, f.P(0, -0.1f), f.L(0.95f), Color::Hex(0xfff0a0), 12, 0.6f);
    std::vector<Vec2> edge;
    // Nine points from x -0.62 to 0.62 in steps of 0.155, at -0.14 for even i and 0.02 for odd i,
    // form the teeth. The two points after the loop close the polygon at 0.9, below the egg's
    // bottom at 0.82, so the intersection trims only the top.
    for (int i = 0; i <= 8; ++i)
        edge.push_back(f.P(-0.62f + i * 0.155f, (i % 2) ? 0.02f : -0.14f));
    edge.push_back(f.P(0.7f, 0.9f));
    edge.push_back(f.P(-0.7f, 0.9f));
    const Shape egg = SmoothUnion(Circle(f.P(0, 0.2f), f.L(0.62f)),
                                  Ellipse(f.P(0, -0.2f), f.L(0.46f), f.L(0.7f)), f.L(0.3f));
    const Field shell = c.Eval(Intersect(egg, Polygon(edge)));
    // The coin covers about -0.62 to 0.22, so its lower part disappears behind the jagged edge.
    CoinArt::DrawCoin(c, ctx, f.Sub(0, -0.2f, 0.42f), CoinArt::Gold(), CoinArt::StarEmblem(CoinArt::Gold()),
                      false);
    Look::Sticker st;
    st.base = Color::Hex(0xfff4e0);
    st.rim = Color::Hex(0xb08a5a);
    st.rimWidth = f.L(0.04f);
    st.bevel = f.L(0.16f);
    st.bevelStrength = 0.5f;
    Look::DrawSticker(c, shell, st);
    for (Vec2 p : {Vec2{-0.7f, -0.5f}, Vec2{0.72f, -0.4f}}) {
        // The x position also sets the turn: -0.7 gives -28 degrees and 0.72 gives 28.8, so the
        // two chips tilt in opposite directions.
        const Field chip = c.Eval(RegularPolygon(f.P(p), 3, f.L(0.12f), f.L(0.02f), p.x * 40.0f));
        c.Fill(chip.Offset(f.L(0.03f)), Color::Hex(0xb08a5a));
        c.Fill(chip, Color::Hex(0xfff4e0));
    }
}

}  // namespace

// Adds one entry per picture. The large sprites use a frame of 112 or 116 around the middle of a
// 256 canvas and the small ones 54 or 56 on 128, which leaves a margin for rims, glows and
// shadows.
void Register(SpriteCatalog& catalog) {
    const std::string group = "Side games (whack-a-mole, break the egg)";
    const char* const moleWhat[3] = {"whack-a-mole: plain mole in its hole",
                                     "whack-a-mole: mole in a yellow hard hat",
                                     "whack-a-mole: bomb with a lit fuse in the hole"};
    const char* const moleName[3] = {"mole_normal", "mole_hat", "mole_bomb"};
    // The index is at once the position in both tables and the kind given to DrawMole, so the
    // tables must keep the order plain, hat, bomb. Capturing k by value gives each entry its own
    // kind, whenever it is drawn.
    for (int k = 0; k < 3; ++k) {
        catalog.Add({moleName[k],
                     group,
                     moleWhat[k],
                     256,
                     256,
                     {0, 0, 0, 0},
                     [k](Canvas& c, const ArtContext& ctx, Rng&) {
                         DrawMole(c, ctx, Frame{c.Center(), 116}, k, true);
                     }});
    }
    catalog.Add({"mole_hole",
                 group,
                 "empty mole hole",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     // The same frame as the mole sprites, so the empty hole lines up with the
                     // occupied ones when one replaces the other.
                     const Frame f{c.Center(), 116};
                     HoleBack(c, f);
                     HoleFront(c, f);
                 }});
    catalog.Add({"hammer",
                 group,
                 "red mallet (a hammer left)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     DrawHammer(c, Frame{c.Center(), 54}, false);
                 }});
    catalog.Add({"hammer_used",
                 group,
                 "grey mallet (a hammer used)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     DrawHammer(c, Frame{c.Center(), 54}, true);
                 }});
    catalog.Add({"egg_whole",
                 group,
                 "speckled egg to break",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     ItemArt::DrawEgg(c, Frame{c.Center(), 112}, false);
                 }});
    catalog.Add({"egg_cracked_1",
                 group,
                 "egg with one crack",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     CrackedEgg(c, Frame{c.Center(), 112}, 1);
                 }});
    catalog.Add({"egg_cracked_2",
                 group,
                 "egg badly cracked",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     CrackedEgg(c, Frame{c.Center(), 112}, 2);
                 }});
    catalog.Add({"egg_broken",
                 group,
                 "broken egg shell with a glowing coin inside",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     BrokenEgg(c, ctx, Frame{c.Center(), 112});
                 }});
    catalog.Add({"star_on",
                 group,
                 "gold star (chest level reached)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     DrawStar(c, Frame{c.Center(), 56}, true);
                 }});
    catalog.Add({"star_off",
                 group,
                 "grey star (chest level not reached)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     DrawStar(c, Frame{c.Center(), 56}, false);
                 }});
}

}  // namespace GameArt
