/*
 * Draws the interface icons, the larger shared pictures such as the wheel, phone and padlock, and
 * the tapping hand, then adds them to the sprite catalog. Shapes are laid out in frame units with
 * y growing downwards and painted back to front, so later calls cover earlier ones. Most coloured
 * parts pass through Sticker and Style, which derive rim, bevel and shadow from the frame and so
 * give the icons a common look. Angles for arcs and polar points are in degrees, with 0 pointing
 * up and growing clockwise. Register supplies the canvas, frame and variant for each name.
 */
#include "IconArt.h"

#include <cmath>
#include <string>

#include "ChestArt.h"
#include "CoinArt.h"
#include "FruitArt.h"
#include "ItemArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace IconArt {

using namespace Shapes;

namespace {

// Rim, bevel and shadow are fractions of the frame, so a picture drawn in a smaller sub-frame gets
// thinner edges in proportion. With a frame of 54 the rim is 0.06 * 54, about 3.2 pixels.
Look::Sticker Style(Color base, Frame f, float gloss = 0.45f) {
    Look::Sticker st;
    st.base = base;
    st.rimWidth = f.L(0.06f);
    st.bevel = f.L(0.14f);
    st.shadowDrop = f.L(0.07f);
    st.gloss = gloss;
    return st;
}

// Takes a shape that is still unevaluated. Callers that need the field again, as a mask or for
// gloss, evaluate it themselves and call DrawSticker with Style.
void Sticker(Canvas& c, const Shape& s, Color base, Frame f, float gloss = 0.45f) {
    Look::DrawSticker(c, c.Eval(s), Style(base, f, gloss));
}

void Badge(Canvas& c, Frame f, Color base) {
    Sticker(c, Circle(f.center, f.L(0.92f)), base, f, 0.35f);
}

// The position is in frame units and size is a fraction of the frame. Two of the lengths follow
// size, while the 1.5 stays fixed, so a larger size does not raise that one.
void Glyph(Canvas& c, const ArtContext& ctx, Frame f, const std::string& text, Vec2 at, float size,
           Color rim) {
    const Field t = c.Eval(ctx.Text().Text(text, f.P(at), f.L(size), f.L(1.5f), f.L(size * 0.8f)));
    Look::Title(c, t, Color::Hex(0xffffff), Color::Hex(0xeef4ff), rim, f.L(0.06f), f.L(0.04f));
}

// The walls start at -0.08 and the roof, grown by 0.06, comes down to 0, so painting the roof
// second covers the top edge of the walls. The door ends at 0.84, level with the foot of the
// walls.
void House(Canvas& c, Frame f) {
    const Shape roof = Offset(Polygon({f.P(0, -0.86f), f.P(0.86f, -0.06f), f.P(-0.86f, -0.06f)}), f.L(0.06f));
    const Shape walls = Box(f.P(0, 0.38f), {f.L(0.6f), f.L(0.46f)}, f.L(0.06f));
    Sticker(c, walls, Color::Hex(0xfff0d0), f, 0.2f);
    Sticker(c, roof, Color::Hex(0xff4a4a), f);
    const Field door = c.Eval(Box(f.P(0, 0.5f), {f.L(0.18f), f.L(0.34f)}, f.L(0.08f)));
    c.Fill(door, Paints::Linear(f.P(0, 0.2f), f.P(0, 0.84f), Color::Hex(0x3a9af0), Color::Hex(0x1a5ab0)));
    c.Bevel(door, f.L(0.05f), 0.5f);
}

// The box and the cone overlap between x -0.3 and -0.22 and are joined before drawing, so the rim
// runs round the whole speaker and not between its parts. The space to the right holds either the
// waves or the cross.
void Speaker(Canvas& c, Frame f, bool on) {
    const Shape body =
        Union(Box(f.P(-0.42f, 0), {f.L(0.2f), f.L(0.24f)}, f.L(0.05f)),
              Offset(Polygon({f.P(-0.3f, -0.24f), f.P(0.12f, -0.62f), f.P(0.12f, 0.62f), f.P(-0.3f, 0.24f)}),
                     f.L(0.04f)));
    Sticker(c, body, Color::Hex(0x3a8af0), f);
    if (on) {
        for (int k = 0; k < 2; ++k) {
            std::vector<Vec2> arc;
            // Angles 45 to 135 are the quarter facing right. The radii are 0.32 and 0.56 about x
            // 0.1, so the waves reach x 0.42 and 0.66, clear of the cone, which ends near 0.16.
            AddArc(arc, f.P(0.1f, 0), f.L(0.32f + k * 0.24f), f.L(0.32f + k * 0.24f), 45.0f, 135.0f, 14);
            Sticker(c, Stroke(arc, f.L(0.06f)), Color::Hex(0x3a8af0), f, 0.0f);
        }
    } else {
        const Shape x = Union(Capsule(f.P(0.34f, -0.26f), f.P(0.82f, 0.26f), f.L(0.07f)),
                              Capsule(f.P(0.34f, 0.26f), f.P(0.82f, -0.26f), f.L(0.07f)));
        Sticker(c, x, Color::Hex(0xff3a3a), f, 0.0f);
    }
}

// Heads, stems and beam form one union, so they get a single rim and bevel. Each stem runs down to
// the centre height of its head, 0.5 on the left and 0.36 on the right, which leaves no gap at the
// joint.
void Note(Canvas& c, Frame f, bool on) {
    const Shape note = Union(
        {Ellipse(f.P(-0.32f, 0.5f), f.L(0.24f), f.L(0.18f)),
         Ellipse(f.P(0.42f, 0.36f), f.L(0.24f), f.L(0.18f)),
         Box(f.P(-0.12f, -0.06f), {f.L(0.06f), f.L(0.56f)}), Box(f.P(0.62f, -0.2f), {f.L(0.06f), f.L(0.56f)}),
         Polygon({f.P(-0.18f, -0.62f), f.P(0.68f, -0.8f), f.P(0.68f, -0.56f), f.P(-0.18f, -0.38f)})});
    Sticker(c, note, Color::Hex(0xb04ae8), f);
    // The bar is a separate sticker painted last, so it crosses the note with a rim of its own.
    if (!on)
        Sticker(c, Capsule(f.P(-0.72f, -0.72f), f.P(0.78f, 0.78f), f.L(0.08f)), Color::Hex(0xff3a3a), f,
                0.0f);
}

// The sea is drawn as a sticker first, and its field then serves as the mask for land and grid
// lines.
void Globe(Canvas& c, Frame f) {
    const Field g = c.Eval(Circle(f.center, f.L(0.84f)));
    Look::Sticker st = Style(Color::Hex(0x2aa8f0), f);
    Look::DrawSticker(c, g, st);
    std::vector<Shape> land{
        Offset(Polygon(Shapes::SmoothLoop({f.P(-0.5f, -0.5f), f.P(-0.05f, -0.62f), f.P(0.0f, -0.2f),
                                           f.P(-0.3f, 0.1f), f.P(-0.6f, -0.05f)})),
               0),
        Offset(Polygon(Shapes::SmoothLoop(
                   {f.P(0.2f, 0.0f), f.P(0.6f, -0.1f), f.P(0.7f, 0.3f), f.P(0.3f, 0.6f), f.P(0.15f, 0.3f)})),
               0)};
    const Field lf = c.Eval(Union(land));
    c.Fill(lf, Color::Hex(0x5ad83a), &g);
    // Bevel gets no mask argument, so the land is intersected with the globe first. Otherwise the
    // bevel could follow land edges outside the disc.
    c.Bevel(Intersect(lf, g), f.L(0.05f), 0.6f);
    // The ellipse has the globe's full height, so its outline passes for a meridian meeting both
    // poles. The thin box is 0.9 wide in half extent against a radius of 0.84, and the mask cuts
    // it off at the edge of the globe.
    std::vector<Shape> grid{Ellipse(f.center, f.L(0.36f), f.L(0.84f)),
                            Box(f.center, {f.L(0.9f), f.L(0.012f)})};
    c.Fill(c.Eval(Outline(grid[0], f.L(0.015f))), Color{1, 1, 1, 0.45f}, &g);
    c.Fill(c.Eval(grid[1]), Color{1, 1, 1, 0.45f}, &g);
    // Gloss is applied once more here because the land and the lines were painted over the shine
    // that the sticker gave the sea.
    Look::Gloss(c, g, 0.5f, f.L(0.1f));
}

// The bells go first so that the case hides their lower parts. Case, face, hands and hub all share
// the centre (0, 0.08); moving the clock means changing each of them.
void Clock(Canvas& c, Frame f) {
    for (int s = -1; s <= 1; s += 2)
        Sticker(c, Circle(f.P(s * 0.52f, -0.62f), f.L(0.22f)), Color::Hex(0xff4a4a), f);
    Sticker(c, Circle(f.P(0, 0.08f), f.L(0.78f)), Color::Hex(0xff4a4a), f);
    const Field face = c.Eval(Circle(f.P(0, 0.08f), f.L(0.6f)));
    c.Fill(face, Color::Hex(0xffffff));
    c.InnerShadow(face, {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.25f});
    // Both hands start at that centre. The long one is 0.42 and points straight up, and the short
    // one is about 0.3 and points a little below the right-hand side.
    c.Fill(c.Eval(Union(Capsule(f.P(0, 0.08f), f.P(0, -0.34f), f.L(0.05f)),
                        Capsule(f.P(0, 0.08f), f.P(0.28f, 0.2f), f.L(0.05f)))),
           Color::Hex(0x2a2a3a));
    c.Fill(c.Eval(Circle(f.P(0, 0.08f), f.L(0.07f))), Color::Hex(0xff4a4a));
}

void Cart(Canvas& c, const ArtContext& ctx, Frame f) {
    // A shopping bag with a coin on it.
    const Shape bag = Offset(
        Polygon({f.P(-0.66f, -0.3f), f.P(0.66f, -0.3f), f.P(0.76f, 0.84f), f.P(-0.76f, 0.84f)}), f.L(0.06f));
    // The arc runs over the top from -80 to 80 degrees, and the bag is painted afterwards so that
    // it covers the ends of the handle.
    std::vector<Vec2> handle;
    AddArc(handle, f.P(0, -0.3f), f.L(0.34f), f.L(0.44f), -80.0f, 80.0f, 16);
    Sticker(c, Stroke(handle, f.L(0.07f)), Color::Hex(0xd0308a), f, 0.0f);
    Sticker(c, bag, Color::Hex(0xff4aa8), f);
    CoinArt::DrawCoin(c, ctx, f.Sub(0, 0.3f, 0.38f), CoinArt::Gold(),
                      CoinArt::TextEmblem(CoinArt::Gold(), "$"), false);
}

// The banknote is drawn first and sticks out above the wallet, whose top edge is at 0.28 - 0.56 =
// -0.28.
void Wallet(Canvas& c, const ArtContext& ctx, Frame f) {
    CoinArt::DrawBanknote(c, ctx, f.P(0.05f, -0.42f), {f.L(1.3f), f.L(0.62f)}, -8.0f, true);
    Sticker(c, Box(f.P(0, 0.28f), {f.L(0.86f), f.L(0.56f)}, f.L(0.16f)), Color::Hex(0x8a4ad0), f, 0.3f);
    // The flap spans x 0.14 to 0.90, slightly past the wallet's edge at 0.86, so it seems to wrap
    // round the side.
    const Field flap = c.Eval(Box(f.P(0.52f, 0.28f), {f.L(0.38f), f.L(0.22f)}, f.L(0.12f)));
    Look::DrawSticker(c, flap, Style(Color::Hex(0x6a2ab0), f, 0.0f));
    const Field button = c.Eval(Circle(f.P(0.5f, 0.28f), f.L(0.09f)));
    CoinArt::MetalBody(c, button, CoinArt::Gold(), f.L(0.02f), f.L(0.04f), false);
}

// The view is 0.18 smaller than the gold frame on every side, and that strip is the visible
// moulding. Sun and hills are masked by the view, and the inner shadow comes last so that it falls
// on the scenery too.
void Picture(Canvas& c, Frame f) {
    const Field frame = c.Eval(Box(f.center, {f.L(0.88f), f.L(0.72f)}, f.L(0.1f)));
    CoinArt::MetalBody(c, frame, CoinArt::Gold(), f.L(0.05f), f.L(0.1f), true);
    const Field view = c.Eval(Box(f.center, {f.L(0.7f), f.L(0.54f)}, f.L(0.04f)));
    c.Fill(view, Paints::Linear(f.P(0, -0.54f), f.P(0, 0.54f), Color::Hex(0x6ad0ff), Color::Hex(0xd0f4ff)));
    c.Fill(c.Eval(Circle(f.P(0.38f, -0.22f), f.L(0.14f))), Color::Hex(0xffe04a), &view);
    // The outer points at x -0.8 and 0.8 and y 0.6 lie beyond the view, which ends at 0.7 and
    // 0.54. The mask trims them, so the hills reach the border without a gap.
    c.Fill(c.Eval(Polygon(
               {f.P(-0.8f, 0.6f), f.P(-0.3f, -0.2f), f.P(0.1f, 0.3f), f.P(0.3f, 0.05f), f.P(0.8f, 0.6f)})),
           Color::Hex(0x4ab83a), &view);
    c.InnerShadow(view, {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.3f});
}

void Menu(Canvas& c, Frame f) {
    Sticker(c, Box(f.center, {f.L(0.82f), f.L(0.82f)}, f.L(0.26f)), Color::Hex(0xffa21a), f);
    // The bars sit at -0.3, 0 and 0.3, evenly round the centre. Each shadow is cast before its own
    // bar is filled.
    for (int k = -1; k <= 1; ++k) {
        const Field bar = c.Eval(Capsule(f.P(-0.42f, k * 0.3f), f.P(0.42f, k * 0.3f), f.L(0.08f)));
        c.Shadow(bar, {0, f.L(0.04f)}, f.L(0.02f), Color::Hex(0x9a4a00, 0.6f));
        c.Fill(bar, Color::Hex(0xffffff));
    }
}

void Check(Canvas& c, Frame f) {
    Sticker(c, Circle(f.center, f.L(0.86f)), Color::Hex(0x3ac84a), f);
    const Field tick = c.Eval(Stroke({f.P(-0.42f, 0.02f), f.P(-0.1f, 0.34f), f.P(0.46f, -0.3f)}, f.L(0.12f)));
    c.Shadow(tick, {0, f.L(0.05f)}, f.L(0.03f), Color::Hex(0x0a5a14, 0.6f));
    c.Fill(tick, Color::Hex(0xffffff));
}

// The factor s mirrors x only, so both directions have the same size and height. The tip lies at
// 0.78 for right and -0.78 for left, before the offset of 0.08 grows and rounds the outline.
void Arrow(Canvas& c, Frame f, bool right) {
    const float s = right ? 1.0f : -1.0f;
    const Shape arrow = Offset(
        Polygon({f.P(s * -0.7f, -0.26f), f.P(s * 0.05f, -0.26f), f.P(s * 0.05f, -0.7f), f.P(s * 0.78f, 0.0f),
                 f.P(s * 0.05f, 0.7f), f.P(s * 0.05f, 0.26f), f.P(s * -0.7f, 0.26f)}),
        f.L(0.08f));
    Sticker(c, arrow, Color::Hex(0xffc21a), f);
}

// The buzz lines are drawn in both states, and off only adds the red bar. The phone covers the
// middle, and the bar has to come after it to stay visible.
void Vibrate(Canvas& c, const ArtContext& ctx, Frame f, bool on) {
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 2; ++k) {
            // The lines stand at 0.62 and 0.82 on each side, while the phone at scale 0.8 is only
            // 0.4 wide in half extent. The bends below are also multiplied by s, so the two sides
            // mirror each other.
            const float x = s * (0.62f + k * 0.2f);
            Sticker(c,
                    Stroke({f.P(x, -0.36f), f.P(x + s * 0.08f, -0.12f), f.P(x - s * 0.04f, 0.12f),
                            f.P(x + s * 0.06f, 0.36f)},
                           f.L(0.04f)),
                    Color::Hex(0x3a8af0), f, 0.0f);
        }
    }
    DrawPhone(c, ctx, f.Sub(0, 0, 0.8f));
    if (!on)
        Sticker(c, Capsule(f.P(-0.72f, -0.72f), f.P(0.78f, 0.78f), f.L(0.08f)), Color::Hex(0xff3a3a), f,
                0.0f);
}

}  // namespace

// Walks once round the circle to build the toothed outline, then cuts the axle hole.
void DrawGear(Canvas& c, Frame f, Color color) {
    std::vector<Vec2> pts;
    const int teeth = 8;
    // Each tooth adds four points in rising angle: two on the outer radius at -12 and 12 degrees,
    // two on the inner at 17.5 and 27.5. The next tooth begins at 45 - 12 = 33, so the outline
    // never doubles back. The 22.5 is half the step for eight teeth and must change with that
    // number.
    for (int i = 0; i < teeth; ++i) {
        const float a = 360.0f * i / teeth;
        pts.push_back(f.center + Polar(a - 12.0f, f.L(0.84f)));
        pts.push_back(f.center + Polar(a + 12.0f, f.L(0.84f)));
        pts.push_back(f.center + Polar(a + 22.5f - 5.0f, f.L(0.64f)));
        pts.push_back(f.center + Polar(a + 22.5f + 5.0f, f.L(0.64f)));
    }
    // The hole is subtracted after the outline has been grown, so it keeps its full radius of
    // 0.26. The hub ring at 0.36 then lies on solid metal.
    const Shape gear = Subtract(Offset(Polygon(pts), f.L(0.05f)), Circle(f.center, f.L(0.26f)));
    Sticker(c, gear, color, f);
    const Field hub = c.Eval(Ring(f.center, f.L(0.36f), f.L(0.04f)));
    c.Fill(hub, color.Shade(-0.3f).WithAlpha(0.6f));
}

// The stem goes first, so the leaves cover its upper end. The leaves are joined into one field,
// which gives one rim round the clover and a mask for the veins.
void DrawClover(Canvas& c, Frame f) {
    std::vector<Shape> leaves;
    for (int i = 0; i < 4; ++i) {
        // The leaves point to 45, 135, 225 and 315 degrees. Each heart is turned about its own
        // centre by the angle at which it was placed, so its tip always faces the middle.
        const float a = 45.0f + 90.0f * i;
        const Vec2 at = f.P(0, -0.06f) + Polar(a, f.L(0.36f));
        leaves.push_back(Rotate(Heart(at, f.L(0.3f)), at, a));
    }
    const Field stem = c.Eval(Stroke({f.P(0, -0.06f), f.P(0.12f, 0.5f), f.P(0.36f, 0.86f)}, f.L(0.06f)));
    Look::DrawSticker(c, stem, Style(Color::Hex(0x2a9a2a), f, 0.0f));
    const Field lf = c.Eval(Union(leaves));
    Look::Sticker st = Style(Color::Hex(0x3ad04a), f);
    Look::DrawSticker(c, lf, st);
    // The veins start from the same point as the leaves, (0, -0.06). If the clover is moved, the
    // offset has to change in the leaves, the stem and here.
    std::vector<Shape> veins;
    for (int i = 0; i < 4; ++i)
        veins.push_back(
            Capsule(f.P(0, -0.06f), f.P(0, -0.06f) + Polar(45.0f + 90.0f * i, f.L(0.45f)), f.L(0.02f)));
    c.Fill(c.Eval(Union(veins)), Color::Hex(0x1a8a2a, 0.6f), &lf);
}

// The shackle is drawn before the body so that its feet vanish behind it. When open, the arc moves
// 0.3 to the right, which leaves the left leg in the body and the right one beside it.
void DrawPadlock(Canvas& c, Frame f, bool open) {
    std::vector<Vec2> shackle;
    AddArc(shackle, f.P(open ? 0.3f : 0.0f, -0.2f), f.L(0.36f), f.L(0.44f), -90.0f, 90.0f, 18);
    // The stroke follows the points in order, so the left foot goes in front of the arc, which
    // starts at -90 degrees, and the right foot after its end at 90. Closed, both feet reach y 0,
    // below the body's top edge at -0.1. Open, the right foot is given -0.3 and is not brought
    // down to the body.
    shackle.insert(shackle.begin(), f.P(open ? -0.06f : -0.36f, 0.0f));
    shackle.push_back(f.P(open ? 0.66f : 0.36f, open ? -0.3f : 0.0f));
    const Field sh = c.Eval(Stroke(shackle, f.L(0.1f)));
    CoinArt::MetalBody(c, sh, CoinArt::Silver(), f.L(0.04f), f.L(0.06f), true);
    const Field body = c.Eval(Box(f.P(0, 0.36f), {f.L(0.62f), f.L(0.46f)}, f.L(0.14f)));
    CoinArt::MetalBody(c, body, CoinArt::Gold(), f.L(0.06f), f.L(0.12f), true);
    Look::Gloss(c, body, 0.4f, f.L(0.06f));
    const Field hole = c.Eval(
        Union(Circle(f.P(0, 0.28f), f.L(0.11f)), Box(f.P(0, 0.44f), {f.L(0.05f), f.L(0.14f)}, f.L(0.03f))));
    c.Fill(hole, Color::Hex(0x5a2a00));
}

// Lays out body, screen, tiles and sheen from the frame alone, so it works equally well in the
// sub-frames used by the vibrate and product icons.
void DrawPhone(Canvas& c, const ArtContext&, Frame f) {
    const Field body = c.Eval(Box(f.center, {f.L(0.5f), f.L(0.9f)}, f.L(0.14f)));
    Look::DrawSticker(c, body, Style(Color::Hex(0x3a3a4a), f, 0.0f));
    const Field screen = c.Eval(Box(f.P(0, 0.02f), {f.L(0.42f), f.L(0.78f)}, f.L(0.08f)));
    c.Fill(screen, Paints::Linear(f.P(-0.4f, -0.8f), f.P(0.4f, 0.8f),
                                  Paints::Stops{{0.0f, Color::Hex(0x5ad0ff)},
                                                {0.5f, Color::Hex(0x7a5af0)},
                                                {1.0f, Color::Hex(0xff5ab0)}}));
    // Three rows of two tiles: x is -0.18 or 0.18 and y is -0.46, -0.12 or 0.22.
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 2; ++j) {
            const Field app = c.Eval(
                Box(f.P(-0.18f + j * 0.36f, -0.46f + k * 0.34f), {f.L(0.11f), f.L(0.11f)}, f.L(0.04f)));
            c.Fill(app, Color::Hex(0xffffff, 0.75f));
        }
    }
    // The screen starts at 0.02 - 0.78 = -0.76 and the body at -0.9, so this bar at -0.84 sits on
    // the border between them.
    c.Fill(c.Eval(Box(f.P(0, -0.84f), {f.L(0.1f), f.L(0.025f)}, f.L(0.02f))), Color::Hex(0x1a1a22));
    // The triangle is cut with a copy of the screen's box, which keeps the sheen off the border.
    // Change both boxes together.
    const Field shine = c.Eval(Intersect(Polygon({f.P(-0.5f, -0.9f), f.P(0.1f, -0.9f), f.P(-0.5f, 0.2f)}),
                                         Box(f.P(0, 0.02f), {f.L(0.42f), f.L(0.78f)}, f.L(0.08f))));
    c.Fill(shine, Color{1, 1, 1, 0.25f});
}

// The lid ends at -0.04 and the base starts at 0.02, which leaves a narrow gap. The buds are
// painted last and bridge it, with heads round y 0 and stems reaching down over the base.
void DrawEarbuds(Canvas& c, Frame f) {
    // An open charging case with two buds.
    const Field lid = c.Eval(Box(f.P(0, -0.34f), {f.L(0.66f), f.L(0.3f)}, f.L(0.28f)));
    Look::DrawSticker(c, lid, Style(Color::Hex(0xf4f6fa), f, 0.5f));
    const Field base = c.Eval(Box(f.P(0, 0.42f), {f.L(0.7f), f.L(0.4f)}, f.L(0.3f)));
    Look::DrawSticker(c, base, Style(Color::Hex(0xf4f6fa), f, 0.3f));
    c.Fill(c.Eval(Circle(f.P(0, 0.5f), f.L(0.05f))), Color::Hex(0x5ad85a));
    for (int s = -1; s <= 1; s += 2) {
        const Shape bud = Union(Circle(f.P(s * 0.3f, 0.0f), f.L(0.2f)),
                                Capsule(f.P(s * 0.3f, 0.0f), f.P(s * 0.34f, 0.46f), f.L(0.08f)));
        Look::DrawSticker(c, c.Eval(bud), Style(Color::Hex(0xffffff), f, 0.5f));
        c.Fill(c.Eval(Circle(f.P(s * 0.26f, -0.02f), f.L(0.08f))), Color::Hex(0x8a9aaa));
    }
}

// The second arrow is the first turned by 180 degrees. Arcs run from 20 to 150 and from 200 to
// 330.
void DrawSpinArrows(Canvas& c, Frame f, Color color) {
    for (int k = 0; k < 2; ++k) {
        const float a0 = k * 180.0f + 20.0f, a1 = k * 180.0f + 150.0f;
        std::vector<Vec2> arc;
        AddArc(arc, f.center, f.L(0.62f), f.L(0.62f), a0, a1, 18);
        // The tip lies 26 degrees beyond the arc, at 176 and 356, so 24 degrees stay free before
        // the other arrow begins. The two base corners sit 0.28 outside and inside the arc's
        // radius, which centres the head on the line.
        const Vec2 tip = f.center + Polar(a1 + 26.0f, f.L(0.62f));
        const Vec2 out = f.center + Polar(a1, f.L(0.9f)), in = f.center + Polar(a1, f.L(0.34f));
        const Shape arrow = Union(Stroke(arc, f.L(0.13f)), Offset(Polygon({out, tip, in}), f.L(0.03f)));
        Sticker(c, arrow, color, f);
    }
}

// Paints from the outside in and then over the top: rim, coloured segments, dividers, bulbs, hub,
// sheen and pointer. The hub has to follow the dividers because it covers the point where they
// meet.
void DrawWheel(Canvas& c, const ArtContext&, Frame f, int segments, bool pointer) {
    const Field rim = c.Eval(Circle(f.center, f.L(0.96f)));
    c.Shadow(rim, {0, f.L(0.05f)}, f.L(0.05f), Color{0, 0, 0, 0.35f});
    c.Fill(rim.Offset(f.L(0.02f)), Color::Hex(0x7a1a00));
    // The first and last stops have the same colour, so no seam shows where the sweep closes.
    c.Fill(rim, Paints::Conic(f.center, Paints::Stops{{0.0f, Color::Hex(0xfff0a0)},
                                                      {0.25f, Color::Hex(0xf0a010)},
                                                      {0.5f, Color::Hex(0xfff0a0)},
                                                      {0.75f, Color::Hex(0xf0a010)},
                                                      {1.0f, Color::Hex(0xfff0a0)}}));
    c.Bevel(rim, f.L(0.08f), 0.8f);
    const Color colors[6] = {Color::Hex(0xff4a5a), Color::Hex(0xffc21a), Color::Hex(0x3ac84a),
                             Color::Hex(0x2aa8f0), Color::Hex(0xb04ae8), Color::Hex(0xff8a1a)};
    for (int i = 0; i < segments; ++i) {
        // The end of one segment uses the same formula as the start of the next, so neighbours
        // share their edge exactly and the last one ends at 360.
        const float a0 = 360.0f * i / segments, a1 = 360.0f * (i + 1) / segments;
        const Field seg =
            c.Eval(Intersect(Wedge(f.center, f.L(0.84f), a0, a1), Circle(f.center, f.L(0.84f))));
        // Picks how many colours to cycle so that the last segment differs from the first. Twelve
        // segments use six colours; eight use four, ending on index 3 beside index 0; ten use two
        // in turn. This relies on an even number of segments.
        const Color col = colors[i % (segments % 6 == 0 ? 6 : (segments % 4 == 0 ? 4 : 2))];
        c.Fill(seg, Paints::Radial(f.center, f.L(0.84f), col.Shade(0.35f), col.Shade(-0.1f)));
    }
    std::vector<Shape> lines;
    for (int i = 0; i < segments; ++i)
        lines.push_back(Capsule(f.center, f.center + Polar(360.0f * i / segments, f.L(0.84f)), f.L(0.012f)));
    c.Fill(c.Eval(Union(lines)), Color{1, 1, 1, 0.9f});
    // One bulb at the end of each divider. With radius 0.035 at distance 0.9 they cover 0.865 to
    // 0.935, between the segments' edge at 0.84 and the rim's at 0.96.
    std::vector<Shape> bulbs;
    for (int i = 0; i < segments; ++i)
        bulbs.push_back(Circle(f.center + Polar(360.0f * i / segments, f.L(0.9f)), f.L(0.035f)));
    const Field bf = c.Eval(Union(bulbs));
    c.Glow(bf, f.L(0.05f), Color::Hex(0xffffc0, 0.8f));
    c.Fill(bf, Color::Hex(0xffffff));
    const Field hub = c.Eval(Circle(f.center, f.L(0.18f)));
    CoinArt::MetalBody(c, hub, CoinArt::Gold(), f.L(0.03f), f.L(0.07f), true);
    const Field gloss =
        c.Eval(Intersect(Circle(f.center, f.L(0.84f)), Circle(f.P(-0.35f, -0.6f), f.L(0.8f))));
    c.Fill(gloss, Color{1, 1, 1, 0.14f});
    // The pointer hangs from the top edge with its tip at -0.7. Segments are counted from straight
    // up, so it stands over the divider between the last segment and the first.
    if (pointer) {
        const Field p =
            c.Eval(Offset(Polygon({f.P(-0.16f, -1.0f), f.P(0.16f, -1.0f), f.P(0, -0.7f)}), f.L(0.04f)));
        Look::DrawSticker(c, p, Style(Color::Hex(0xff3a3a), f));
    }
}

// Card, foil, scratched stripe and title are each turned by 10 degrees about the frame centre, so
// they stay aligned as if on one sheet. A new part of the card needs the same pivot and angle.
void DrawScratchCard(Canvas& c, const ArtContext& ctx, Frame f) {
    const Field card = c.Eval(Rotate(Box(f.center, {f.L(0.62f), f.L(0.84f)}, f.L(0.1f)), f.center, 10.0f));
    Look::DrawSticker(c, card, Style(Color::Hex(0xffc21a), f, 0.2f));
    const Field foil =
        c.Eval(Rotate(Box(f.P(0, 0.12f), {f.L(0.46f), f.L(0.46f)}, f.L(0.06f)), f.center, 10.0f));
    c.Fill(foil, Paints::Grain(Paints::Linear(f.P(-0.5f, -0.4f), f.P(0.5f, 0.6f), Color::Hex(0xe8ecf2),
                                              Color::Hex(0x8a94a8)),
                               f.L(0.06f), 0.15f, 2));
    // A scratched stripe showing a star.
    const Field scratched =
        c.Eval(Rotate(Capsule(f.P(-0.3f, 0.2f), f.P(0.3f, 0.02f), f.L(0.14f)), f.center, 10.0f));
    // Masks are chained from here: the stripe shows only on the foil, and the star below only
    // inside the stripe. The star is placed near the middle of the stripe, so moving one means
    // moving the other.
    c.Fill(scratched, Color::Hex(0xfffdf0), &foil);
    const Field star = c.Eval(Star(f.P(0.02f, 0.12f), 5, f.L(0.16f), f.L(0.07f), f.L(0.02f)));
    c.Fill(star, Color::Hex(0xff4a5a), &scratched);
    const Field title = c.Eval(
        Rotate(ctx.Text().Text("WIN", f.P(0, -0.56f), f.L(0.4f), f.L(0.8f), f.L(0.26f)), f.center, 10.0f));
    c.Fill(title, Color::Hex(0xd02a3a));
    for (Vec2 p : {Vec2{0.58f, 0.4f}}) {
        const Field coin = c.Eval(Circle(f.P(p), f.L(0.2f)));
        CoinArt::MetalBody(c, coin, CoinArt::Silver(), f.L(0.03f), f.L(0.06f), true);
    }
}

// The ripples need the fingertip's final position before the hand is built, so the point (-0.3,
// -0.62) at the end of the finger gets the hand's turn of -12 degrees by itself. Rotated takes
// radians and Rotate takes degrees, hence the conversion. A new tilt or finger position must be
// carried over to this point.
void DrawHand(Canvas& c, Frame f) {
    // A pointing hand tapping down, with ripples round the fingertip.
    const Vec2 tip = f.center + (f.P(-0.3f, -0.62f) - f.center).Rotated(-12.0f * kPi / 180.0f);
    // Drawn before the hand so that the finger covers the middle of the rings. The second ring is
    // larger, 0.41 by 0.28 against 0.24 by 0.16, and its opacity is 0.3 lower, so the ripples fade
    // outwards.
    for (int k = 0; k < 2; ++k) {
        const Field ripple =
            c.Eval(Outline(Ellipse(tip, f.L(0.24f + k * 0.17f), f.L(0.16f + k * 0.12f)), f.L(0.03f)));
        c.Fill(ripple.Offset(f.L(0.025f)), Color::Hex(0x1a6ad8, 0.8f - k * 0.3f));
        c.Fill(ripple, Color{1, 1, 1, 0.95f - k * 0.3f});
    }
    const Shape finger = Capsule(f.P(-0.3f, -0.5f), f.P(-0.22f, 0.05f), f.L(0.13f));
    const Shape palm = Box(f.P(0.12f, 0.36f), {f.L(0.42f), f.L(0.36f)}, f.L(0.26f));
    // Three circles for the folded fingers, 0.2 apart and each 0.02 lower than the last. They rise
    // above the palm, whose top edge is at 0.
    std::vector<Shape> knuckles;
    for (int i = 0; i < 3; ++i)
        knuckles.push_back(Circle(f.P(0.0f + i * 0.2f, 0.04f + i * 0.02f), f.L(0.14f)));
    const Shape thumb = Capsule(f.P(-0.25f, 0.42f), f.P(-0.5f, 0.16f), f.L(0.12f));
    const Shape cuff = Box(f.P(0.3f, 0.84f), {f.L(0.34f), f.L(0.14f)}, f.L(0.06f));
    // The blend radius is 0.1 where finger meets palm and 0.06 for knuckles and thumb, so the
    // creases stay visible while the hand keeps one outline and one rim.
    const Shape hand = SmoothUnion(
        SmoothUnion(SmoothUnion(finger, palm, f.L(0.1f)), Union(knuckles), f.L(0.06f)), thumb, f.L(0.06f));
    const Field handF = c.Eval(Rotate(hand, f.center, -12.0f));
    Look::Sticker st;
    st.base = Color::Hex(0xffd8b8);
    st.rim = Color::Hex(0x5a3020);
    st.rimWidth = f.L(0.06f);
    st.bevel = f.L(0.14f);
    st.bevelStrength = 0.5f;
    st.gloss = 0.25f;
    Look::DrawSticker(c, handF, st);
    // Kept apart from the hand because it has its own colour. It starts at 0.70, just above the
    // palm's end at 0.72, and is painted second to cover that edge.
    const Field cuffF = c.Eval(Rotate(cuff, f.center, -12.0f));
    Look::DrawSticker(c, cuffF, Style(Color::Hex(0x3a8af0), f, 0.3f));
    const Field nail = c.Eval(Rotate(Ellipse(f.P(-0.3f, -0.48f), f.L(0.07f), f.L(0.06f)), f.center, -12.0f));
    c.Fill(nail, Color::Hex(0xffeee0));
}

// Tabs at the top and right are added to the body, and a notch is cut from the left side. The
// circles overlap the body's edge, so tabs stay attached and the notch bites about 0.14 deep. As
// it is one shape, rim and bevel follow every curve.
void DrawPuzzlePiece(Canvas& c, Frame f, Color color) {
    const Shape body = Box(f.P(0, 0.08f), {f.L(0.56f), f.L(0.56f)}, f.L(0.1f));
    const Shape piece =
        Subtract(Union({body, Circle(f.P(0, -0.56f), f.L(0.2f)), Circle(f.P(0.62f, 0.08f), f.L(0.2f))}),
                 Circle(f.P(-0.6f, 0.08f), f.L(0.18f)));
    Sticker(c, piece, color, f);
}

// Adds the icons in one group. The draw lambdas take the frame helper by value, so they do not
// depend on the locals of this function when they are drawn.
void Register(SpriteCatalog& catalog) {
    const std::string group = "HUD icons";
    // Fills in what the 128 pixel icons share. It captures by reference, which is fine for a
    // helper called only while this function runs.
    auto add = [&](std::string name, std::string what, SpriteSpec::Draw draw) {
        catalog.Add({std::move(name), group, std::move(what), 128, 128, {0, 0, 0, 0}, std::move(draw)});
    };
    // The centre is raised by 2 pixels, so a frame of 54 leaves 8 pixels above and 12 below, where
    // the drop shadow falls.
    const auto frame = [](Canvas& c) { return Frame{c.Center() - Vec2{0, 2}, 54}; };
    add("icon_level_star", "big gold star badge for the level number",
        [frame](Canvas& c, const ArtContext&, Rng&) {
            const Frame f = frame(c);
            const Field star = c.Eval(Star(f.P(0, 0.06f), 5, f.L(1.0f), f.L(0.6f), f.L(0.16f)));
            CoinArt::MetalBody(c, star, CoinArt::Gold(), f.L(0.06f), f.L(0.18f), true);
            // The same star at about 0.72 of the size and on the same centre, so the metal star
            // behind remains visible as an even border.
            const Field inner = c.Eval(Star(f.P(0, 0.06f), 5, f.L(0.72f), f.L(0.43f), f.L(0.12f)));
            c.Fill(inner,
                   Paints::Linear(f.P(0, -0.6f), f.P(0, 0.6f), Color::Hex(0xffb21a), Color::Hex(0xf07a00)));
            c.InnerShadow(inner, {0, f.L(0.05f)}, f.L(0.04f), Color::Hex(0x8a3a00, 0.6f));
        });
    add("icon_shop", "pink shopping bag with a gold coin",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) { Cart(c, ctx, frame(c)); });
    add("icon_settings", "blue gear",
        [frame](Canvas& c, const ArtContext&, Rng&) { DrawGear(c, frame(c), Color::Hex(0x4a9af0)); });
    add("icon_wall", "brick wall (the wall item)", [frame](Canvas& c, const ArtContext&, Rng&) {
        ItemArt::DrawBrickWall(c, frame(c).Sub(0, 0, 0.95f));
    });
    add("icon_shake", "coins jumping on a shaking table (the shake item)",
        [frame](Canvas& c, const ArtContext&, Rng&) { ItemArt::DrawShake(c, frame(c)); });
    add("icon_super_shake", "glowing lightning bolt (super shake)",
        [frame](Canvas& c, const ArtContext&, Rng&) {
            ItemArt::DrawLightning(c, frame(c).Sub(0, 0, 0.95f), true);
        });
    add("icon_menu", "orange menu button with three bars",
        [frame](Canvas& c, const ArtContext&, Rng&) { Menu(c, frame(c)); });
    add("icon_lucky_draw", "four-leaf clover (lucky draw)",
        [frame](Canvas& c, const ArtContext&, Rng&) { DrawClover(c, frame(c)); });
    add("icon_chest", "gold treasure chest (key chests)", [frame](Canvas& c, const ArtContext& ctx, Rng&) {
        ChestArt::DrawChest(c, ctx, frame(c).Sub(0, 0.02f, 1.0f), 3, false);
    });
    add("icon_fruit", "apple, banana and grapes (fruit collection)",
        [frame](Canvas& c, const ArtContext&, Rng&) {
            const Frame f = frame(c);
            // The three sub-frames overlap, so the order matters: the fruit drawn last, low in the
            // middle, lies in front of the other two.
            FruitArt::DrawFruit(c, 5, f.Sub(-0.38f, -0.22f, 0.6f));
            FruitArt::DrawFruit(c, 2, f.Sub(0.3f, -0.3f, 0.62f));
            FruitArt::DrawFruit(c, 1, f.Sub(0.02f, 0.32f, 0.62f));
        });
    add("icon_theme", "framed landscape picture (themes)",
        [frame](Canvas& c, const ArtContext&, Rng&) { Picture(c, frame(c)); });
    add("icon_redeem", "red gift box (redeem)", [frame](Canvas& c, const ArtContext& ctx, Rng&) {
        ItemArt::DrawGift(c, ctx, frame(c).Sub(0, 0.04f, 0.95f), Color::Hex(0xff3a4a), Color::Hex(0xffd21a),
                          false);
    });
    add("icon_product", "smartphone in front of a gift (product prizes)",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) {
            const Frame f = frame(c);
            // The gift has to be drawn before the phone, which stands in front of it.
            ItemArt::DrawGift(c, ctx, f.Sub(0.3f, 0.2f, 0.62f), Color::Hex(0x3ac84a), Color::Hex(0xff3a4a),
                              false);
            DrawPhone(c, ctx, f.Sub(-0.28f, 0.0f, 0.85f));
        });
    add("icon_cashout", "violet wallet with a banknote (cash out)",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) { Wallet(c, ctx, frame(c)); });
    add("icon_key", "gold key",
        [frame](Canvas& c, const ArtContext&, Rng&) { ChestArt::DrawKey(c, frame(c).Sub(0, 0, 1.0f), 3); });
    add("icon_slot", "little slot machine", [frame](Canvas& c, const ArtContext& ctx, Rng&) {
        ItemArt::DrawSlotMachine(c, ctx, frame(c).Sub(0, 0, 0.95f));
    });
    add("icon_lock", "gold padlock (locked)",
        [frame](Canvas& c, const ArtContext&, Rng&) { DrawPadlock(c, frame(c), false); });
    add("icon_unlock", "open padlock (unlocked)",
        [frame](Canvas& c, const ArtContext&, Rng&) { DrawPadlock(c, frame(c), true); });
    add("icon_check", "white tick on green (collected, done)",
        [frame](Canvas& c, const ArtContext&, Rng&) { Check(c, frame(c)); });
    add("icon_plus", "green plus button", [frame](Canvas& c, const ArtContext&, Rng&) {
        const Frame f = frame(c);
        Sticker(c, Circle(f.center, f.L(0.84f)), Color::Hex(0x3ac84a), f);
        const Field plus = c.Eval(Union(Box(f.center, {f.L(0.5f), f.L(0.13f)}, f.L(0.06f)),
                                        Box(f.center, {f.L(0.13f), f.L(0.5f)}, f.L(0.06f))));
        c.Shadow(plus, {0, f.L(0.05f)}, f.L(0.03f), Color::Hex(0x0a5a14, 0.6f));
        c.Fill(plus, Color::Hex(0xffffff));
    });
    add("icon_video", "play button on a violet screen (watch an advert)",
        [frame](Canvas& c, const ArtContext&, Rng&) {
            const Frame f = frame(c);
            Sticker(c, Box(f.center, {f.L(0.88f), f.L(0.66f)}, f.L(0.2f)), Color::Hex(0x8a4ae8), f);
            // The corners are at x -0.22, -0.22 and 0.4, which average close to 0, so the triangle
            // looks centred although it reaches further to the right.
            const Field play = c.Eval(
                Offset(Polygon({f.P(-0.22f, -0.34f), f.P(0.4f, 0.0f), f.P(-0.22f, 0.34f)}), f.L(0.06f)));
            c.Shadow(play, {0, f.L(0.05f)}, f.L(0.03f), Color::Hex(0x3a0a7a, 0.6f));
            c.Fill(play, Color::Hex(0xffffff));
        });
    add("icon_home", "house (back to the board)",
        [frame](Canvas& c, const ArtContext&, Rng&) { House(c, frame(c)); });
    add("icon_help", "blue \"?\" badge (help)", [frame](Canvas& c, const ArtContext& ctx, Rng&) {
        const Frame f = frame(c);
        Badge(c, f, Color::Hex(0x3a9af0));
        Glyph(c, ctx, f, "?", {0, 0.02f}, 1.2f, Color::Hex(0x0a3a8a));
    });
    add("icon_info", "blue \"i\" badge", [frame](Canvas& c, const ArtContext& ctx, Rng&) {
        const Frame f = frame(c);
        Badge(c, f, Color::Hex(0x3a9af0));
        Glyph(c, ctx, f, "i", {0, 0.02f}, 1.2f, Color::Hex(0x0a3a8a));
    });
    add("icon_sound_on", "speaker with sound waves",
        [frame](Canvas& c, const ArtContext&, Rng&) { Speaker(c, frame(c), true); });
    add("icon_sound_off", "speaker with a red cross",
        [frame](Canvas& c, const ArtContext&, Rng&) { Speaker(c, frame(c), false); });
    add("icon_music_on", "violet music notes",
        [frame](Canvas& c, const ArtContext&, Rng&) { Note(c, frame(c), true); });
    add("icon_music_off", "music notes struck out",
        [frame](Canvas& c, const ArtContext&, Rng&) { Note(c, frame(c), false); });
    add("icon_vibrate_on", "phone buzzing",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) { Vibrate(c, ctx, frame(c), true); });
    add("icon_vibrate_off", "phone buzzing, struck out",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) { Vibrate(c, ctx, frame(c), false); });
    add("icon_language", "globe (language)",
        [frame](Canvas& c, const ArtContext&, Rng&) { Globe(c, frame(c)); });
    add("icon_rate", "three gold stars in an arc (rate us)", [frame](Canvas& c, const ArtContext&, Rng&) {
        const Frame f = frame(c);
        for (int i = -1; i <= 1; ++i) {
            // The outer stars sit at x -0.62 and 0.62, lower and at scale 0.4; the middle one is
            // higher and at 0.5. Lengths are taken from s and not from f, so rims and bevels
            // shrink with each star.
            const Frame s = f.Sub(i * 0.62f, i == 0 ? -0.2f : 0.22f, i == 0 ? 0.5f : 0.4f);
            const Field star = c.Eval(Star(s.center, 5, s.L(1.0f), s.L(0.46f), s.L(0.14f)));
            CoinArt::MetalBody(c, star, CoinArt::Gold(), s.L(0.1f), s.L(0.22f), true);
        }
    });
    add("icon_gift", "green gift box with red ribbon (daily gift)",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) {
            ItemArt::DrawGift(c, ctx, frame(c).Sub(0, 0.04f, 0.95f), Color::Hex(0x3ac84a),
                              Color::Hex(0xff3a4a), false);
        });
    add("icon_clock", "red alarm clock (time left)",
        [frame](Canvas& c, const ArtContext&, Rng&) { Clock(c, frame(c)); });
    add("icon_arrow_left", "yellow arrow pointing left",
        [frame](Canvas& c, const ArtContext&, Rng&) { Arrow(c, frame(c), false); });
    add("icon_arrow_right", "yellow arrow pointing right",
        [frame](Canvas& c, const ArtContext&, Rng&) { Arrow(c, frame(c), true); });
    add("icon_spin", "two green circling arrows (spin, extra spin)",
        [frame](Canvas& c, const ArtContext&, Rng&) { DrawSpinArrows(c, frame(c), Color::Hex(0x3ac84a)); });
    add("icon_wheel", "prize wheel (wheel page)", [frame](Canvas& c, const ArtContext& ctx, Rng&) {
        DrawWheel(c, ctx, frame(c).Sub(0, 0.06f, 0.92f), 8, true);
    });
    add("icon_scratch", "scratch card with a scratched stripe (scratch-card page)",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) { DrawScratchCard(c, ctx, frame(c)); });
    add("icon_puzzle", "puzzle piece (puzzle entry)",
        [frame](Canvas& c, const ArtContext&, Rng&) { DrawPuzzlePiece(c, frame(c), Color::Hex(0x3ab8f0)); });
    add("icon_red_point", "red notification dot", [](Canvas& c, const ArtContext&, Rng&) {
        // A frame of its own, smaller and not raised: the dot has a radius of 0.9 * 40 = 36 pixels
        // round the exact centre.
        const Frame f{c.Center(), 40};
        Sticker(c, Circle(f.center, f.L(0.9f)), Color::Hex(0xff2a3a), f, 0.55f);
    });
    add("icon_exp", "blue orb with \"EXP\" (experience bar)",
        [frame](Canvas& c, const ArtContext& ctx, Rng&) {
            const Frame f = frame(c);
            Badge(c, f, Color::Hex(0x2ab8f0));
            Glyph(c, ctx, f, "EXP", {0, 0.02f}, 0.9f, Color::Hex(0x0a4a8a));
        });
    // Added directly because the helper above fixes the canvas at 128 and this sprite needs 256.
    catalog.Add({"tap_hint_hand",
                 group,
                 "pointing hand tapping, with ripples (tap-here hint)",
                 256,
                 256,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     DrawHand(c, Frame{c.Center() + Vec2{4, 8}, 110});
                 }});
}

}  // namespace IconArt
