/*
 * Paints the pictures of the scratch cards: small icons chosen by number and card backgrounds
 * chosen by theme. Register hands the catalog one entry per picture, and each entry's lambda calls
 * DrawCardIcon or DrawCardBack on the canvas it is given. The icon painters place their shapes
 * through a Frame, where f.P gives points and f.L gives lengths, turn them into Fields with
 * Canvas::Eval and paint those from back to front. Later paint covers earlier paint, so the order
 * of the calls is the layering of the picture. A Field that is needed again, as a clip or for a
 * gloss, is kept in a local variable.
 */
#include "CardArt.h"

#include <cmath>
#include <string>

#include "CoinArt.h"
#include "FruitArt.h"
#include "IconArt.h"
#include "Look.h"
#include "Shape.h"
#include "SlotArt.h"
#include "SpriteCatalog.h"

namespace CardArt {

using namespace Shapes;

namespace {

// The widths go through f.L, so rim, bevel and shadow keep their proportions when an icon is drawn
// in a smaller frame. Only colour and gloss differ from call to call.
Look::Sticker Style(Color base, Frame f, float gloss = 0.4f) {
    Look::Sticker st;
    st.base = base;
    st.rimWidth = f.L(0.06f);
    st.bevel = f.L(0.14f);
    st.shadowDrop = f.L(0.06f);
    st.gloss = gloss;
    return st;
}

// Shortcut for parts whose field is not needed afterwards. A painter that wants to clip details to
// a part or gloss it later evaluates the field itself and calls Look::DrawSticker with Style.
void Sticker(Canvas& c, const Shape& s, Color base, Frame f, float gloss = 0.4f) {
    Look::DrawSticker(c, c.Eval(s), Style(base, f, gloss));
}

// The head has to come first: it spans y -0.82 to -0.22, while the shell painted after it reaches
// up to 0.14 - 0.72 = -0.58 and so overlaps the head's lower part.
void Ladybug(Canvas& c, Frame f) {
    Sticker(c, Circle(f.P(0, -0.52f), f.L(0.3f)), Color::Hex(0x2a2a3a), f, 0.3f);
    // s takes the values -1 and 1, which mirrors the feeler and the eye about x = 0. The other
    // painters use the same loop for their paired parts.
    for (int s = -1; s <= 1; s += 2) {
        c.Fill(c.Eval(Stroke({f.P(s * 0.12f, -0.72f), f.P(s * 0.28f, -0.95f)}, f.L(0.03f))),
               Color::Hex(0x2a2a3a));
        c.Fill(c.Eval(Circle(f.P(s * 0.14f, -0.56f), f.L(0.06f))), Color::Hex(0xffffff));
    }
    const Field shell = c.Eval(Circle(f.P(0, 0.14f), f.L(0.72f)));
    Look::DrawSticker(c, shell, Style(Color::Hex(0xf0283a), f));
    // The box takes half extents, so this line down the middle is as long as the shell's diameter.
    // Clipping to the shell trims its square ends to the round outline.
    c.Fill(c.Eval(Box(f.P(0, 0.14f), {f.L(0.025f), f.L(0.72f)})), Color::Hex(0x2a0a10), &shell);
    std::vector<Shape> spots;
    for (Vec2 p : {Vec2{-0.36f, -0.1f}, Vec2{0.36f, -0.1f}, Vec2{-0.42f, 0.34f}, Vec2{0.42f, 0.34f},
                   Vec2{-0.16f, 0.62f}, Vec2{0.16f, 0.62f}})
        spots.push_back(Circle(f.P(p), f.L(0.12f)));
    c.Fill(c.Eval(Union(spots)), Color::Hex(0x2a1a22), &shell);
    // Comes last so that the shine lies over the line and the spots as well as over the red.
    Look::Gloss(c, shell, 0.4f, f.L(0.08f));
}

void PotOfGold(Canvas& c, Frame f) {
    for (int i = 0; i < 7; ++i) {
        // The coins step 0.15 to the right while i % 3 lifts them by 0, 0.1 or 0.2, so the pile
        // looks uneven. Coin 4, for example, lands at x = 0.15, y = -0.38.
        const Vec2 at = f.P(-0.45f + i * 0.15f, -0.28f - (i % 3) * 0.1f);
        const Field coin = c.Eval(Ellipse(at, f.L(0.16f), f.L(0.12f)));
        CoinArt::MetalBody(c, coin, CoinArt::Gold(), f.L(0.025f), f.L(0.04f), i == 0);
    }
    // The coins are already painted, so the pot hides their lower parts and they seem to stick out
    // of it. The smooth union rounds the crease between the belly and the neck.
    const Shape pot = SmoothUnion(Ellipse(f.P(0, 0.3f), f.L(0.74f), f.L(0.56f)),
                                  Box(f.P(0, -0.18f), {f.L(0.7f), f.L(0.1f)}, f.L(0.08f)), f.L(0.06f));
    Sticker(c, pot, Color::Hex(0x3a3a4a), f, 0.35f);
    // Covers the neck box of the pot at the same height but 0.02 wider on each side, which makes
    // the rim stand out from the belly.
    const Field rim = c.Eval(Box(f.P(0, -0.18f), {f.L(0.72f), f.L(0.1f)}, f.L(0.08f)));
    Look::DrawSticker(c, rim, Style(Color::Hex(0x4a4a5a), f, 0.2f));
    const Field clover = c.Eval(Star(f.P(0, 0.32f), 4, f.L(0.22f), f.L(0.08f), f.L(0.05f), 45.0f));
    c.Fill(clover, Color::Hex(0x3ad04a));
}

void Rainbow(Canvas& c, Frame f) {
    const Color bands[5] = {Color::Hex(0xff3a4a), Color::Hex(0xff9a1a), Color::Hex(0xffe02a),
                            Color::Hex(0x3ac84a), Color::Hex(0x3a8af0)};
    for (int i = 0; i < 5; ++i) {
        // The ring radius r - 0.06 shrinks by 0.12 per band: 0.80, 0.68, 0.56, 0.44, 0.32.
        // Changing the step means changing the band width with it, or the bands overlap or come
        // apart.
        const float r = 0.86f - i * 0.12f;
        // The box reaches from y = -0.8 to y = 0.4, and 0.4 is the centre of the rings, so the
        // intersection keeps just their upper half as an arch.
        const Field band = c.Eval(Intersect(Shapes::Ring(f.P(0, 0.4f), f.L(r - 0.06f), f.L(0.06f)),
                                            Box(f.P(0, -0.2f), {f.L(1.0f), f.L(0.6f)})));
        // Only the outermost band casts a shadow, and it does so before the other bands are
        // painted. A shadow from a later band would darken the ones already finished.
        if (i == 0) c.Shadow(band, {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.3f});
        c.Fill(band, Paints::Linear(f.P(0, -0.6f), f.P(0, 0.4f), bands[i].Shade(0.2f), bands[i]));
    }
    // The clouds are painted after the bands because they cover the straight cut at y = 0.4 where
    // the arch ends.
    for (int s = -1; s <= 1; s += 2) {
        const Shape cloud =
            Union({Circle(f.P(s * 0.62f, 0.46f), f.L(0.22f)), Circle(f.P(s * 0.4f, 0.52f), f.L(0.18f)),
                   Circle(f.P(s * 0.82f, 0.54f), f.L(0.16f))});
        Look::DrawSticker(c, c.Eval(cloud), Style(Color::Hex(0xffffff), f, 0.0f));
    }
}

void Cupcake(Canvas& c, Frame f) {
    // The cup narrows from 0.56 at the top to 0.4 at the bottom, and Offset then grows the outline
    // by 0.04.
    const Shape cup = Offset(
        Polygon({f.P(-0.56f, 0.1f), f.P(0.56f, 0.1f), f.P(0.4f, 0.86f), f.P(-0.4f, 0.86f)}), f.L(0.04f));
    const Field cupF = c.Eval(cup);
    Look::DrawSticker(c, cupF, Style(Color::Hex(0x3ab8f0), f, 0.2f));
    std::vector<Shape> ridges;
    // The ridges are spaced 0.14 apart at the top and 0.1 at the bottom, so they lean inwards with
    // the sides of the cup. The outermost one, k = 3, runs from x = 0.42 to x = 0.30.
    for (int k = -3; k <= 3; ++k)
        ridges.push_back(Capsule(f.P(k * 0.14f, 0.16f), f.P(k * 0.1f, 0.84f), f.L(0.02f)));
    c.Fill(c.Eval(Union(ridges)), Color::Hex(0x1a7ab8, 0.5f), &cupF);
    const Shape frosting =
        Union({Ellipse(f.P(0, 0.0f), f.L(0.66f), f.L(0.2f)), Ellipse(f.P(0, -0.22f), f.L(0.5f), f.L(0.2f)),
               Ellipse(f.P(0, -0.42f), f.L(0.32f), f.L(0.16f))});
    // Painted after the cup, whose upper edge it overlaps. The field is kept because it also clips
    // the sprinkles.
    const Field fr = c.Eval(frosting);
    Look::DrawSticker(c, fr, Style(Color::Hex(0xff8ac8), f, 0.5f));
    std::vector<Shape> sprinkles;
    // A local generator with a fixed seed keeps the sprinkles independent of the generator passed
    // to the catalog lambda. Another Range call inside the loop would move the sprinkles that
    // follow.
    Rng rng(7);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = f.P(rng.Range(-0.45f, 0.45f), rng.Range(-0.4f, 0.05f));
        // Each sprinkle is built level around its centre and then turned about it. Half a turn is
        // enough for every direction, since a capsule looks the same from both ends.
        sprinkles.push_back(Rotate(Capsule(at - Vec2{f.L(0.04f), 0}, at + Vec2{f.L(0.04f), 0}, f.L(0.018f)),
                                   at, rng.Range(0, 180)));
    }
    // The random positions fill a rectangle that is wider than the upper part of the frosting, so
    // the clip is what keeps sprinkles from floating beside it.
    c.Fill(c.Eval(Union(sprinkles)), Color::Hex(0xffffff), &fr);
    Sticker(c, Circle(f.P(0.04f, -0.62f), f.L(0.14f)), Color::Hex(0xe8203a), f, 0.6f);
}

void Lollipop(Canvas& c, Frame f) {
    // The stick starts at y = 0.1, well inside the candy, whose lower edge is at -0.22 + 0.64 =
    // 0.42. The candy is painted over it, so no gap shows at the join.
    const Field stick = c.Eval(Capsule(f.P(0.05f, 0.1f), f.P(0.2f, 0.95f), f.L(0.06f)));
    Look::DrawSticker(c, stick, Style(Color::Hex(0xfff6e8), f, 0.0f));
    const Field candy = c.Eval(Circle(f.P(0, -0.22f), f.L(0.64f)));
    Look::DrawSticker(c, candy, Style(Color::Hex(0xff5ab8), f));
    std::vector<Vec2> spiral;
    // Each point turns 12 degrees further and moves 0.0068 outwards. The last one, i = 79, is at
    // 948 degrees, a little over two and a half turns, with a radius of about 0.577, which stays
    // inside the candy's 0.64.
    for (int i = 0; i < 80; ++i)
        spiral.push_back(f.P(0, -0.22f) + Polar(i * 12.0f, f.L(0.04f + i * 0.0068f)));
    c.Fill(c.Eval(Stroke(spiral, f.L(0.05f))), Color::Hex(0xffffff, 0.9f), &candy);
    Look::Gloss(c, candy, 0.4f, f.L(0.08f));
}

void Candy(Canvas& c, Frame f) {
    for (int s = -1; s <= 1; s += 2) {
        // The inner tip at x = 0.3 lies under the body, which is 0.48 wide to each side and
        // painted later. The point at 0.78 between the two at 0.9 cuts the notch in the outer end.
        // Mirroring with s = -1 also reverses the order in which the points run round the outline.
        const Shape wing = Offset(
            Polygon({f.P(s * 0.3f, 0.0f), f.P(s * 0.9f, -0.42f), f.P(s * 0.78f, 0.0f), f.P(s * 0.9f, 0.42f)}),
            f.L(0.04f));
        Sticker(c, wing, Color::Hex(0xffc21a), f, 0.0f);
    }
    const Field body = c.Eval(Ellipse(f.center, f.L(0.48f), f.L(0.38f)));
    Look::DrawSticker(c, body, Style(Color::Hex(0xff4a4a), f));
    std::vector<Shape> stripes;
    // Every stripe turns about its own centre, so the five stay parallel and evenly spaced. They
    // are taller than the body, 0.5 against 0.38, and rely on the clip below to end at its
    // outline.
    for (int k = -2; k <= 2; ++k)
        stripes.push_back(Rotate(Box(f.P(k * 0.22f, 0), {f.L(0.05f), f.L(0.5f)}), f.P(k * 0.22f, 0), 25.0f));
    c.Fill(c.Eval(Union(stripes)), Color::Hex(0xffffff, 0.85f), &body);
    Look::Gloss(c, body, 0.45f, f.L(0.06f));
}

void Donut(Canvas& c, Frame f) {
    // The hole in the dough has a radius of 0.26 and the one in the icing 0.34, so a band of dough
    // 0.08 wide stays visible around the middle.
    const Shape ring = Subtract(Circle(f.center, f.L(0.82f)), Circle(f.center, f.L(0.26f)));
    Sticker(c, ring, Color::Hex(0xd89a5a), f, 0.1f);
    // The points lie between about 0.70 and 0.76 from the centre, which makes the edge wavy and
    // still leaves dough showing inside the outer radius of 0.82.
    const Shape icing =
        Subtract(Offset(Polygon(SmoothLoop({f.P(0, -0.74f), f.P(0.5f, -0.56f), f.P(0.74f, -0.06f),
                                            f.P(0.56f, 0.52f), f.P(0.08f, 0.7f), f.P(-0.5f, 0.56f),
                                            f.P(-0.72f, 0.02f), f.P(-0.52f, -0.5f)})),
                        0),
                 Circle(f.center, f.L(0.34f)));
    const Field ic = c.Eval(icing);
    // The icing gets a gradient and a bevel directly instead of a sticker style, so it reads as a
    // layer on the dough and not as a separate piece with its own rim.
    c.Fill(ic, Paints::Linear(f.P(0, -0.8f), f.P(0, 0.8f), Color::Hex(0xffa8e0), Color::Hex(0xff5ab8)));
    c.Bevel(ic, f.L(0.12f), 0.5f);
    std::vector<Shape> sprinkles;
    Rng rng(11);
    for (int i = 0; i < 16; ++i) {
        // The distance keeps the sprinkles on the icing. With a half length of 0.045 and a radius
        // of 0.02 they reach from about 0.355 to 0.685, between the hole at 0.34 and the wavy
        // edge.
        const Vec2 at = f.center + Polar(rng.Range(0, 360), f.L(rng.Range(0.42f, 0.62f)));
        sprinkles.push_back(Rotate(Capsule(at - Vec2{f.L(0.045f), 0}, at + Vec2{f.L(0.045f), 0}, f.L(0.02f)),
                                   at, rng.Range(0, 180)));
    }
    const Color colors[3] = {Color::Hex(0xffffff), Color::Hex(0x3ab8f0), Color::Hex(0xffe02a)};
    // A fill takes one paint, so the sprinkles are dealt out by index into one union per colour.
    // Of the 16, colour 0 gets six (0, 3 up to 15) and the other two get five each.
    for (int k = 0; k < 3; ++k) {
        std::vector<Shape> some;
        for (size_t i = k; i < sprinkles.size(); i += 3)
            some.push_back(sprinkles[i]);
        c.Fill(c.Eval(Union(some)), colors[k], &ic);
    }
    Look::Gloss(c, ic, 0.35f, f.L(0.06f));
}

void IceCream(Canvas& c, Frame f) {
    const Shape cone = Offset(Polygon({f.P(-0.42f, -0.05f), f.P(0.42f, -0.05f), f.P(0, 0.95f)}), f.L(0.05f));
    const Field coneF = c.Eval(cone);
    Look::DrawSticker(c, coneF, Style(Color::Hex(0xe8a85a), f, 0.1f));
    std::vector<Shape> grid;
    // Each k adds two lines leaning in opposite directions, which together form the diamond grid.
    // They run far past the cone on both sides and are cut by the clip.
    for (int k = -3; k <= 3; ++k) {
        grid.push_back(Capsule(f.P(k * 0.2f - 0.5f, -0.1f), f.P(k * 0.2f + 0.5f, 1.0f), f.L(0.018f)));
        grid.push_back(Capsule(f.P(k * 0.2f + 0.5f, -0.1f), f.P(k * 0.2f - 0.5f, 1.0f), f.L(0.018f)));
    }
    // The lines cross many times. Filling their union once keeps the translucent brown even,
    // whereas separate fills would darken each crossing.
    c.Fill(c.Eval(Union(grid)), Color::Hex(0x9a5a1a, 0.6f), &coneF);
    // The scoops follow the cone and overlap its upper edge. The two lower ones come first, then
    // the one above them, then the small ball on top, so each rests in front of what is below it.
    Sticker(c, Circle(f.P(-0.18f, -0.22f), f.L(0.34f)), Color::Hex(0xfff0d8), f);
    Sticker(c, Circle(f.P(0.2f, -0.26f), f.L(0.32f)), Color::Hex(0x8ae0a8), f);
    Sticker(c, Circle(f.P(0.0f, -0.56f), f.L(0.32f)), Color::Hex(0xff8ab0), f);
    Sticker(c, Circle(f.P(0.06f, -0.9f), f.L(0.1f)), Color::Hex(0xe8203a), f, 0.6f);
}

void Crown(Canvas& c, Frame f) {
    const Shape crown =
        Offset(Polygon({f.P(-0.78f, 0.5f), f.P(-0.86f, -0.4f), f.P(-0.4f, 0.0f), f.P(0, -0.66f),
                        f.P(0.4f, 0.0f), f.P(0.86f, -0.4f), f.P(0.78f, 0.5f)}),
               f.L(0.05f));
    const Field cf = c.Eval(crown);
    // The crown's body goes first; the balls then cover its three tips and the band covers its
    // lower edge.
    CoinArt::MetalBody(c, cf, CoinArt::Gold(), f.L(0.05f), f.L(0.12f), true);
    for (Vec2 p : {Vec2{-0.86f, -0.44f}, Vec2{0, -0.7f}, Vec2{0.86f, -0.44f}}) {
        const Field ball = c.Eval(Circle(f.P(p), f.L(0.1f)));
        CoinArt::MetalBody(c, ball, CoinArt::Gold(), f.L(0.03f), f.L(0.05f), false);
    }
    const Field band = c.Eval(Box(f.P(0, 0.5f), {f.L(0.82f), f.L(0.14f)}, f.L(0.06f)));
    CoinArt::MetalBody(c, band, CoinArt::Gold(), f.L(0.04f), f.L(0.06f), false);
    const Color gems[3] = {Color::Hex(0x3ad0ff), Color::Hex(0xff3a5a), Color::Hex(0x5ae05a)};
    for (int i = -1; i <= 1; ++i) {
        // i runs from -1 to 1 to centre the gems on the band, hence gems[i + 1] for the colour.
        // The gradient starts slightly up and to the left of each gem's middle, which matches the
        // default light direction of Canvas::Bevel.
        const Field g = c.Eval(Circle(f.P(i * 0.42f, 0.5f), f.L(0.09f)));
        c.Fill(g, Paints::Radial(f.P(i * 0.42f - 0.03f, 0.46f), f.L(0.1f), gems[i + 1].Shade(0.6f),
                                 gems[i + 1]));
    }
    Look::Sparkle(c, f.P(0.1f, -0.2f), f.L(0.18f));
}

void GoldBar(Canvas& c, Frame f) {
    for (int i = 0; i < 3; ++i) {
        // Bars 0 and 1 stand side by side at x = -0.42 and 0.42, where their lower corners meet at
        // x = 0. Bar 2 goes in the middle above them.
        const Vec2 at = i < 2 ? f.P(-0.42f + i * 0.84f, 0.4f) : f.P(0, -0.12f);
        // `at` is already a canvas point, so the corners are added as plain lengths from f.L.
        // Passing them through f.P would apply the frame's position a second time.
        const Shape bar =
            Offset(Polygon({at + Vec2{-f.L(0.42f), f.L(0.2f)}, at + Vec2{f.L(0.42f), f.L(0.2f)},
                            at + Vec2{f.L(0.3f), -f.L(0.2f)}, at + Vec2{-f.L(0.3f), -f.L(0.2f)}}),
                   f.L(0.03f));
        const Field bf = c.Eval(bar);
        CoinArt::MetalBody(c, bf, CoinArt::Gold(), f.L(0.04f), f.L(0.08f), true);
        // A lighter, smaller trapezoid in the upper half of the bar, from 0.16 to 0.02 above its
        // middle, narrowing like the bar itself.
        const Field top =
            c.Eval(Offset(Polygon({at + Vec2{-f.L(0.26f), -f.L(0.02f)}, at + Vec2{f.L(0.26f), -f.L(0.02f)},
                                   at + Vec2{f.L(0.2f), -f.L(0.16f)}, at + Vec2{-f.L(0.2f), -f.L(0.16f)}}),
                          f.L(0.02f)));
        c.Fill(top, CoinArt::Gold().light.WithAlpha(0.7f));
    }
    Look::Sparkle(c, f.P(0.3f, -0.4f), f.L(0.18f));
}

void Pearl(Canvas& c, Frame f) {
    std::vector<Shape> ribs;
    const Shape shell = Offset(
        Polygon({f.P(-0.86f, 0.1f), f.P(-0.6f, 0.62f), f.P(0, 0.82f), f.P(0.6f, 0.62f), f.P(0.86f, 0.1f)}),
        f.L(0.08f));
    const Field sf = c.Eval(shell);
    Look::DrawSticker(c, sf, Style(Color::Hex(0xff9ab8), f, 0.2f));
    // The ribs fan out from one point at the bottom to x = -0.78 up to 0.78. Because they all
    // overlap there, they are merged before the translucent fill, which would otherwise build up
    // to a dark spot.
    for (int k = -3; k <= 3; ++k)
        ribs.push_back(Capsule(f.P(0, 0.8f), f.P(k * 0.26f, 0.14f), f.L(0.02f)));
    c.Fill(c.Eval(Union(ribs)), Color::Hex(0xd04a7a, 0.55f), &sf);
    // The box ends at y = 0.1, the circle's centre, so this is an upper half disc. It is painted
    // after the lower shell and covers the strip by which that was grown above y = 0.1.
    const Field top =
        c.Eval(Intersect(Circle(f.P(0, 0.1f), f.L(0.86f)), Box(f.P(0, -0.4f), {f.L(1.0f), f.L(0.5f)})));
    Look::DrawSticker(c, top, Style(Color::Hex(0xffb8d0), f, 0.3f));
    const Field pearl = c.Eval(Circle(f.P(0, 0.2f), f.L(0.3f)));
    c.Shadow(pearl, {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.3f});
    // The gradient's centre is moved up and to the left of the pearl's, giving an off-centre
    // highlight. The sparkle below is placed close to the same point.
    c.Fill(pearl, Paints::Radial(f.P(-0.1f, 0.1f), f.L(0.36f),
                                 Paints::Stops{{0.0f, Color::Hex(0xffffff)},
                                               {0.6f, Color::Hex(0xe8e4f4)},
                                               {1.0f, Color::Hex(0xb8b0d0)}}));
    Look::Sparkle(c, f.P(-0.1f, 0.08f), f.L(0.12f));
}

void Bell(Canvas& c, Frame f) {
    std::vector<Vec2> pts;
    // The first curve climbs from the left end of the mouth to the top and the second comes down
    // on the right as its mirror image. Both must meet at (0, -0.7), and the polygon closes along
    // the straight mouth at y = 0.5.
    AddCubic(pts, f.P(-0.74f, 0.5f), f.P(-0.5f, 0.3f), f.P(-0.66f, -0.7f), f.P(0, -0.7f), 14);
    AddCubic(pts, f.P(0, -0.7f), f.P(0.66f, -0.7f), f.P(0.5f, 0.3f), f.P(0.74f, 0.5f), 14);
    const Field bell = c.Eval(Offset(Polygon(pts), f.L(0.04f)));
    const Field clapper = c.Eval(Circle(f.P(0, 0.62f), f.L(0.16f)));
    // The clapper goes before the bell so that the bell hides its upper part and only the lower
    // part hangs out. The lip and the knob follow because they sit in front.
    CoinArt::MetalBody(c, clapper, CoinArt::Gold(), f.L(0.04f), f.L(0.05f), true);
    CoinArt::MetalBody(c, bell, CoinArt::Gold(), f.L(0.05f), f.L(0.16f), true);
    const Field lip = c.Eval(Box(f.P(0, 0.5f), {f.L(0.8f), f.L(0.09f)}, f.L(0.08f)));
    CoinArt::MetalBody(c, lip, CoinArt::Gold(), f.L(0.04f), f.L(0.05f), false);
    const Field knob = c.Eval(Circle(f.P(0, -0.76f), f.L(0.12f)));
    CoinArt::MetalBody(c, knob, CoinArt::Gold(), f.L(0.03f), f.L(0.04f), false);
    Look::Gloss(c, bell, 0.4f, f.L(0.08f));
}

void Dice(Canvas& c, Frame f) {
    const Field die = c.Eval(Rotate(Box(f.center, {f.L(0.66f), f.L(0.66f)}, f.L(0.2f)), f.center, 12.0f));
    Look::DrawSticker(c, die, Style(Color::Hex(0xffffff), f, 0.3f));
    std::vector<Shape> pips;
    // Rotate turned the box only, so each pip centre is turned separately about the same point.
    // Rotate takes degrees and Rotated takes radians, hence the conversion; both angles of 12 must
    // stay equal or the pips drift off the face's grid.
    for (Vec2 p :
         {Vec2{-0.34f, -0.34f}, Vec2{0.34f, -0.34f}, Vec2{0, 0}, Vec2{-0.34f, 0.34f}, Vec2{0.34f, 0.34f}})
        pips.push_back(Circle(f.center + (f.P(p) - f.center).Rotated(12.0f * kPi / 180.0f), f.L(0.11f)));
    const Field pf = c.Eval(Union(pips));
    c.Fill(pf, Color::Hex(0xe8203a));
    // The negative strength swaps the lit and the dark side, so the pips look pressed into the
    // die.
    c.Bevel(pf, f.L(0.05f), -0.6f);
}

void MoneyBag(Canvas& c, const ArtContext& ctx, Frame f) {
    // The wide blend of 0.2 melts the round bag and the narrow neck into one outline. The tie,
    // painted next, lies across the place where they join.
    const Shape bag = SmoothUnion(
        Circle(f.P(0, 0.3f), f.L(0.62f)),
        Offset(Polygon({f.P(-0.2f, -0.5f), f.P(0.2f, -0.5f), f.P(0.1f, -0.2f), f.P(-0.1f, -0.2f)}),
               f.L(0.06f)),
        f.L(0.2f));
    Sticker(c, bag, Color::Hex(0xc8a060), f, 0.25f);
    const Field tie = c.Eval(Box(f.P(0, -0.36f), {f.L(0.26f), f.L(0.07f)}, f.L(0.05f)));
    c.Fill(tie, Color::Hex(0xe8203a));
    for (int s = -1; s <= 1; s += 2)
        Sticker(c, Ellipse(f.P(s * 0.2f, -0.66f), f.L(0.16f), f.L(0.12f)), Color::Hex(0xc8a060), f, 0.0f);
    // The sign is taken as a shape from the context's text source, so it can be embossed like
    // other shapes. This is why the painter needs ctx.
    const Field dollar = c.Eval(ctx.Text().Text("$", f.P(0, 0.32f), f.L(0.8f), f.L(0.6f), f.L(0.62f)));
    CoinArt::Emboss(c, dollar, CoinArt::Jade(), f.L(0.06f));
}

}  // namespace

// Expects icon numbers from 1 to 25. The case numbers must agree with the order of kIconWhat,
// where icon n is described by entry n - 1. The default case draws number 25 and also catches
// every number outside the range.
void DrawCardIcon(Canvas& c, const ArtContext& ctx, Frame f, int icon) {
    switch (icon) {
        case 1:
            IconArt::DrawClover(c, f);
            break;
        case 2:
            Cupcake(c, f);
            break;
        case 3:
            SlotArt::DrawSeven(c, ctx, f.Sub(0, 0, 0.9f), Color::Hex(0xff7a6a), Color::Hex(0xd0101e),
                               Color::Hex(0x5a0008));
            break;
        case 4:
            SlotArt::DrawDiamond(c, f.Sub(0, 0, 0.95f));
            break;
        case 5:
            // FruitArt has its own numbering, so the number passed is not the icon's: icons 5, 12,
            // 17, 18 and 24 ask for fruits 8, 7, 5, 4 and 2.
            FruitArt::DrawFruit(c, 8, f);
            break;
        case 6:
            SlotArt::DrawHorseshoe(c, f.Sub(0, 0, 0.95f));
            break;
        case 7:
            Crown(c, f.Sub(0, 0, 0.95f));
            break;
        case 8:
            SlotArt::DrawRing(c, f.Sub(0, 0, 0.95f));
            break;
        case 9:
            Bell(c, f.Sub(0, 0, 0.95f));
            break;
        case 10:
            Lollipop(c, f.Sub(0, -0.02f, 0.95f));
            break;
        case 11:
            Candy(c, f);
            break;
        case 12:
            FruitArt::DrawFruit(c, 7, f);
            break;
        case 13:
            GoldBar(c, f);
            break;
        case 14:
            SlotArt::DrawBar(c, ctx, f);
            break;
        case 15:
            Ladybug(c, f.Sub(0, 0.02f, 0.95f));
            break;
        case 16:
            PotOfGold(c, f.Sub(0, 0.02f, 0.95f));
            break;
        case 17:
            FruitArt::DrawFruit(c, 5, f);
            break;
        case 18:
            FruitArt::DrawFruit(c, 4, f);
            break;
        case 19:
            Dice(c, f);
            break;
        case 20:
            Donut(c, f);
            break;
        case 21:
            Rainbow(c, f);
            break;
        case 22:
            IceCream(c, f.Sub(0, 0, 0.95f));
            break;
        case 23:
            Pearl(c, f);
            break;
        case 24:
            FruitArt::DrawFruit(c, 2, f);
            break;
        default:
            MoneyBag(c, ctx, f.Sub(0, 0, 0.95f));
            break;
    }
}

namespace {

// Descriptions in the order of DrawCardIcon's cases. The first five are the main icons, but their
// order is not that of the cards: icon 3 belongs to card 5, icon 4 to card 3 and icon 5 to card 4.
// With the size fixed at 25, a forgotten entry would still compile and leave a null pointer at the
// end.
const char* const kIconWhat[25] = {"four-leaf clover (main icon of card 1)",
                                   "cupcake (main icon of card 2)",
                                   "lucky seven (main icon of card 5)",
                                   "diamond (main icon of card 3)",
                                   "watermelon slice (main icon of card 4)",
                                   "horseshoe (card 1)",
                                   "crown (card 3)",
                                   "diamond ring (card 3)",
                                   "golden bell (card 5)",
                                   "lollipop (card 2)",
                                   "wrapped candy (card 2)",
                                   "lemon (card 4)",
                                   "gold bars (card 3)",
                                   "BAR (card 5)",
                                   "ladybug (card 1)",
                                   "pot of gold (card 1)",
                                   "grapes (card 4)",
                                   "strawberry (card 4)",
                                   "dice (card 5)",
                                   "pink donut (card 2)",
                                   "rainbow (card 1)",
                                   "ice cream cone (card 2)",
                                   "pearl in a shell (card 3)",
                                   "banana (card 4)",
                                   "money bag (card 5)"};

// `top` and `bottom` are the ends of the background gradient, and `bottom` also gives the dark
// edges. `trim` colours the metal frame, and `what` is the catalog description.
struct CardTheme {
    const char* what;
    Color top, bottom, trim;
};

// The position in this table is the theme number. It has to match the pattern switch in
// DrawCardBack, since the descriptions name the pattern drawn there.
const CardTheme kCards[5] = {
    {"green lucky card with clover pattern", Color::Hex(0x5ae06a), Color::Hex(0x1a8a3a),
     Color::Hex(0xffd21a)},
    {"pink sweets card with dotted pattern", Color::Hex(0xff9ad8), Color::Hex(0xd83a9a),
     Color::Hex(0xffffff)},
    {"blue treasure card with diamond pattern", Color::Hex(0x6ac0ff), Color::Hex(0x1a4ab8),
     Color::Hex(0xffd21a)},
    {"orange fruit card with striped pattern", Color::Hex(0xffc85a), Color::Hex(0xf06a1a),
     Color::Hex(0xfff6d0)},
    {"red casino card with star pattern", Color::Hex(0xff6a6a), Color::Hex(0xb8101e), Color::Hex(0xffd21a)},
};

// `theme` indexes kCards directly and must be 0 to 4. Most measures here are plain pixels chosen
// for the 256 by 320 canvas that Register asks for, so another size would need a new grid and new
// margins.
void DrawCardBack(Canvas& c, int theme) {
    const CardTheme& t = kCards[theme];
    // The 8 pixel margin leaves room for the dark edge, which grows 3 pixels outwards, and for the
    // shadow below.
    const Field card = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{8, 8}, 28));
    c.Shadow(card, {0, 5}, 5, Color{0, 0, 0, 0.35f});
    // Painted before the card itself, which then covers all but the outer 3 pixels. The window
    // further down gets its edge in the same way.
    c.Fill(card.Offset(3), t.bottom.Shade(-0.6f));
    c.Fill(card, Paints::Linear({0, 8}, {0, float(c.Height()) - 8}, t.top, t.bottom));
    std::vector<Shape> marks;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Odd rows move right by 22, half the column step, so the marks are staggered. The
            // last mark of row 1 is centred at x = 22 + 220 + 22 = 264, beyond the card's edge at
            // 248, which is why the fill needs the clip.
            const Vec2 p{22.0f + x * 44.0f + (y % 2) * 22.0f, 26.0f + y * 46.0f};
            switch (theme) {
                case 0:
                    marks.push_back(Star(p, 4, 11, 5, 3, 45.0f));
                    break;
                case 1:
                    marks.push_back(Circle(p, 7));
                    break;
                case 2:
                    marks.push_back(RegularPolygon(p, 4, 10, 1));
                    break;
                case 3:
                    marks.push_back(Rotate(Box(p, {22, 4}), p, -35.0f));
                    break;
                default:
                    marks.push_back(Star(p, 5, 10, 4.5f, 1));
                    break;
            }
        }
    }
    // The marks are joined and filled once in faint white, so each theme tints its own gradient
    // and needs no pattern colour.
    c.Fill(c.Eval(Union(marks)), Color{1, 1, 1, 0.16f}, &card);
    const Field frame = c.Eval(Outline(Box(c.Center(), c.Size() * 0.5f - Vec2{20, 20}, 18), 4));
    // Builds a metal from the single trim colour in the order light, middle, dark, so a new theme
    // needs just one colour for its frame.
    CoinArt::MetalBody(c, frame, CoinArt::Metal{t.trim.Shade(0.5f), t.trim, t.trim.Shade(-0.5f)}, 1.5f, 3,
                       false);
    // A light window for the headline value.
    const Field window = c.Eval(Box({c.Center().x, c.Height() * 0.74f}, {c.Width() * 0.36f, 30}, 14));
    // On the 320 pixel high card the window is centred at y = 236.8 and reaches 30 pixels up and
    // down. Edge, light fill and inner shadow must follow in this order, because the fill would
    // hide the shadow.
    c.Fill(window.Offset(3), t.bottom.Shade(-0.5f));
    c.Fill(window, Color::Hex(0xfffdf4));
    c.InnerShadow(window, {0, 3}, 3, Color{0, 0, 0, 0.25f});
    Look::Gloss(c, card, 0.25f, 12);
}

}  // namespace

// The lambdas capture the loop number by value, so each picture keeps its own number after the
// loop has moved on.
void Register(SpriteCatalog& catalog) {
    for (int i = 1; i <= 25; ++i) {
        catalog.Add({"card_icon_" + std::to_string(i),
                     "Lucky draw: scratch-card icons (cardIcon1..25)",
                     kIconWhat[i - 1],
                     128,
                     128,
                     {0, 0, 0, 0},
                     [i](Canvas& c, const ArtContext& ctx, Rng&) {
                         // The frame size of 56 is 8 pixels less than half the canvas, which
                         // leaves space around the picture for rims and shadows.
                         DrawCardIcon(c, ctx, Frame{c.Center(), 56}, i);
                     }});
    }
    for (int t = 0; t < 5; ++t) {
        // Names count from 1 while the captured theme counts from 0, as kCards needs it.
        catalog.Add({"card_back_" + std::to_string(t + 1),
                     "Lucky draw: scratch-card backgrounds (Card1..5)",
                     kCards[t].what,
                     256,
                     320,
                     {0, 0, 0, 0},
                     [t](Canvas& c, const ArtContext&, Rng&) { DrawCardBack(c, t); }});
    }
}

}  // namespace CardArt
