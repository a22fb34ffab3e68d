/*
 * Draws slot symbols, prize wheels and picture digits, and registers each one as a named catalog
 * entry. Register paints nothing itself: it stores lambdas that later receive a canvas, and most
 * of the pictures are then laid out in a frame around its center. The draw functions turn shapes
 * or text outlines into fields with Eval and paint them from back to front, so the order of calls
 * decides what covers what.
 */
#include "SlotArt.h"

#include <cmath>
#include <string>

#include "ChestArt.h"
#include "CoinArt.h"
#include "FruitArt.h"
#include "IconArt.h"
#include "ItemArt.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace SlotArt {

using namespace Shapes;

namespace {

CoinArt::Metal Iron() {
    return {Color::Hex(0xa0a8b8), Color::Hex(0x4a5268), Color::Hex(0x1a1e2a)};
}

// A number label across the bottom of a symbol.
void Label(Canvas& c, const ArtContext& ctx, Frame f, const std::string& text, Color rim) {
    // Callers draw the picture first and the label second, so the text stays readable where the
    // two overlap.
    const Field t = c.Eval(ctx.Text().Text(text, f.P(0, 0.62f), f.L(0.62f), f.L(1.7f), f.L(0.5f)));
    Look::Title(c, t, Color::Hex(0xffffff), Color::Hex(0xfff0a0), rim, f.L(0.08f), f.L(0.04f));
}

}  // namespace

void DrawSeven(Canvas& c, const ArtContext& ctx, Frame f, Color top, Color bottom, Color rim) {
    // The glyph is evaluated once and its field reused at several offsets, so glow, gold plate and
    // face all follow the same edge. The plate, offset by 0.16, has to be filled before the title
    // or it would cover the digit.
    const Field seven = c.Eval(ctx.Text().Text("7", f.center, f.L(2.2f), f.L(1.4f), f.L(1.6f)));
    c.Glow(seven.Offset(f.L(0.1f)), f.L(0.3f), Color::Hex(0xffe04a, 0.6f));
    c.Fill(seven.Offset(f.L(0.16f)), CoinArt::Gold().base);
    c.Bevel(seven.Offset(f.L(0.16f)), f.L(0.06f), 0.8f);
    Look::Title(c, seven, top, bottom, rim, f.L(0.04f), f.L(0.12f));
    Look::Sparkle(c, f.P(0.42f, -0.62f), f.L(0.2f));
}

void DrawBar(Canvas& c, const ArtContext& ctx, Frame f) {
    const Field block = c.Eval(Box(f.center, {f.L(0.9f), f.L(0.44f)}, f.L(0.12f)));
    Look::Sticker st;
    st.base = Color::Hex(0x2a2a3a);
    st.rim = CoinArt::Gold().dark;
    st.rimWidth = f.L(0.08f);
    st.bevel = f.L(0.1f);
    Look::DrawSticker(c, block, st);
    // The text shares the block's center and comes after it, since the block would otherwise hide
    // it.
    const Field text = c.Eval(ctx.Text().Text("BAR", f.center, f.L(0.7f), f.L(1.5f), f.L(0.52f)));
    Look::Title(c, text, Color::Hex(0xfff6c0), Color::Hex(0xf0a010), Color::Hex(0x5a2a00), f.L(0.04f),
                f.L(0.05f));
}

void DrawCashPile(Canvas& c, const ArtContext& ctx, Frame f) {
    for (int i = 0; i < 3; ++i) {
        // Each note is higher and turned 8 degrees further than the one before: y is 0.05, -0.15,
        // -0.35 and the angle -8, 0, 8. Later notes lie on top.
        CoinArt::DrawBanknote(c, ctx, f.P(0, 0.05f - i * 0.2f), {f.L(1.6f), f.L(0.8f)}, -8.0f + i * 8.0f,
                              true);
    }
}

void DrawCannon(Canvas& c, Frame f) {
    // Tube and muzzle are joined before they are rotated and evaluated, so they turn about one
    // pivot and get a single rim with no seam between them.
    const Field barrel = c.Eval(Rotate(Union(Box(f.P(0.05f, -0.1f), {f.L(0.62f), f.L(0.26f)}, f.L(0.12f)),
                                             Box(f.P(0.68f, -0.1f), {f.L(0.1f), f.L(0.32f)}, f.L(0.06f))),
                                       f.P(0, 0), -32.0f));
    CoinArt::MetalBody(c, barrel, Iron(), f.L(0.05f), f.L(0.12f), true);
    for (int k = 0; k < 3; ++k) {
        // The coins shrink as they fly and the middle one is lifted to suggest an arc: (0.45,
        // -0.7), (0.6, -0.88) and (0.75, -0.82), with radii 0.14, 0.12 and 0.1.
        const Vec2 at = f.P(0.45f + k * 0.15f, -0.7f - k * 0.06f + (k == 1 ? -0.12f : 0.0f));
        const Field coin = c.Eval(Circle(at, f.L(0.14f - k * 0.02f)));
        CoinArt::MetalBody(c, coin, CoinArt::Gold(), f.L(0.02f), f.L(0.04f), true);
    }
    // Painted after the barrel so the carriage covers its lower part; the wheels then cover the
    // carriage, and each hub its wheel.
    const Field carriage = c.Eval(Box(f.P(-0.1f, 0.36f), {f.L(0.56f), f.L(0.16f)}, f.L(0.06f)));
    Look::Sticker wood;
    wood.base = Color::Hex(0xb06a2a);
    wood.rimWidth = f.L(0.05f);
    wood.bevel = f.L(0.06f);
    Look::DrawSticker(c, carriage, wood);
    for (float x : {-0.42f, 0.22f}) {
        const Field wheel = c.Eval(Circle(f.P(x, 0.54f), f.L(0.26f)));
        Look::Sticker w;
        w.base = Color::Hex(0x8a4a1a);
        w.rimWidth = f.L(0.05f);
        w.bevel = f.L(0.08f);
        Look::DrawSticker(c, wheel, w);
        const Field hub = c.Eval(Circle(f.P(x, 0.54f), f.L(0.08f)));
        CoinArt::MetalBody(c, hub, CoinArt::Gold(), f.L(0.02f), f.L(0.03f), false);
    }
}

void DrawHorseshoe(Canvas& c, Frame f) {
    std::vector<Vec2> arc;
    // Sweeping from -125 to 125 degrees leaves a gap of 110 degrees. The arc is centered on angle
    // 0, so the half turn below moves the gap to the opposite side, and Stroke gives both ends
    // round caps.
    AddArc(arc, f.P(0, 0.0f), f.L(0.56f), f.L(0.6f), -125.0f, 125.0f, 28);
    const Shape shoe = Rotate(Stroke(arc, f.L(0.2f)), f.center, 180.0f);
    const Field sf = c.Eval(shoe);
    CoinArt::MetalBody(c, sf, CoinArt::Gold(), f.L(0.05f), f.L(0.12f), true);
    std::vector<Shape> holes;
    // Skipping 0 leaves three holes on each side of 180 degrees, at 34, 68 and 102 degrees from
    // it. That is the middle of the turned arc, which ends at 125, so a wider spacing could push
    // the outer holes off the metal. Their radius of 0.58 lies between the arc's 0.56 and 0.6.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0) continue;
        holes.push_back(Circle(f.center + Polar(180.0f + i * 34.0f, f.L(0.58f)), f.L(0.045f)));
    }
    c.Fill(c.Eval(Union(holes)), CoinArt::Gold().dark.Shade(-0.4f));
    Look::Sparkle(c, f.P(-0.5f, -0.45f), f.L(0.2f));
}

void DrawRing(Canvas& c, Frame f) {
    // The parts are placed to overlap: the band's top runs from y = -0.4 to -0.2, the setting
    // covers -0.42 to -0.22, and the gem's tip at -0.3 ends inside the setting. Moving one of them
    // means moving the others.
    const Field band = c.Eval(Shapes::Ring(f.P(0, 0.22f), f.L(0.52f), f.L(0.1f)));
    CoinArt::MetalBody(c, band, CoinArt::Gold(), f.L(0.04f), f.L(0.08f), true);
    const Field setting = c.Eval(Box(f.P(0, -0.32f), {f.L(0.22f), f.L(0.1f)}, f.L(0.04f)));
    CoinArt::MetalBody(c, setting, CoinArt::Gold(), f.L(0.03f), f.L(0.05f), false);
    // The small offset rounds the polygon's corners, because the distance outside a corner is
    // measured to a point.
    const Field gem = c.Eval(Offset(Polygon({f.P(-0.36f, -0.62f), f.P(-0.2f, -0.82f), f.P(0.2f, -0.82f),
                                             f.P(0.36f, -0.62f), f.P(0, -0.3f)}),
                                    f.L(0.02f)));
    c.Glow(gem, f.L(0.2f), Color::Hex(0x9af0ff, 0.6f));
    // The dark fill is slightly larger than the gem and goes first, so its edge remains visible as
    // a rim around the gradient.
    c.Fill(gem.Offset(f.L(0.03f)), Color::Hex(0x1a5a9a));
    c.Fill(gem,
           Paints::Linear(f.P(-0.4f, -0.8f), f.P(0.4f, -0.3f), Color::Hex(0xffffff), Color::Hex(0x5ad0ff)));
    // A pale patch along the top edge reads as the gem's flat upper facet.
    c.Fill(c.Eval(Polygon({f.P(-0.2f, -0.82f), f.P(0.2f, -0.82f), f.P(0.1f, -0.62f), f.P(-0.1f, -0.62f)})),
           Color{1, 1, 1, 0.6f});
    Look::Sparkle(c, f.P(0.3f, -0.8f), f.L(0.18f));
}

void DrawDiamond(Canvas& c, Frame f) {
    const Shape gem = Offset(Polygon({f.P(-0.84f, -0.3f), f.P(-0.44f, -0.74f), f.P(0.44f, -0.74f),
                                      f.P(0.84f, -0.3f), f.P(0, 0.86f)}),
                             f.L(0.03f));
    // Kept as a field because glow, shadow, rim and body all use it, and every facet below is
    // filled with it as well.
    const Field g = c.Eval(gem);
    c.Glow(g, f.L(0.2f), Color::Hex(0x9af0ff, 0.5f));
    c.Shadow(g, {0, f.L(0.06f)}, f.L(0.06f), Color{0, 0, 0, 0.3f});
    c.Fill(g.Offset(f.L(0.05f)), Color::Hex(0x0a3a7a));
    c.Fill(g, Paints::Linear(f.P(-0.8f, -0.8f), f.P(0.6f, 0.8f), Color::Hex(0x9af4ff), Color::Hex(0x1a7ae8)));
    // Facets.
    const std::vector<std::vector<Vec2>> facets{{f.P(-0.84f, -0.3f), f.P(-0.44f, -0.74f), f.P(-0.22f, -0.3f)},
                                                {f.P(-0.22f, -0.3f), f.P(0.0f, -0.74f), f.P(0.22f, -0.3f)},
                                                {f.P(0.22f, -0.3f), f.P(0.44f, -0.74f), f.P(0.84f, -0.3f)},
                                                {f.P(-0.84f, -0.3f), f.P(-0.22f, -0.3f), f.P(0, 0.86f)},
                                                {f.P(0.22f, -0.3f), f.P(0.84f, -0.3f), f.P(0, 0.86f)}};
    // One value per facet, in the same order, so both lists must keep the same length. The sign
    // picks white or dark blue and the size sets the strength: 0.55 gives white at 0.33, -0.25
    // gives blue at 0.15.
    const float shades[5] = {0.55f, 0.7f, 0.25f, 0.35f, -0.25f};
    for (size_t i = 0; i < facets.size(); ++i) {
        c.Fill(c.Eval(Polygon(facets[i])),
               Color::Hex(shades[i] > 0 ? 0xffffff : 0x002a6a, std::fabs(shades[i]) * 0.6f), &g);
    }
    Look::Sparkle(c, f.P(-0.4f, -0.5f), f.L(0.22f));
    Look::Sparkle(c, f.P(0.3f, 0.1f), f.L(0.14f));
}

namespace {

void NoPrize(Canvas& c, const ArtContext& ctx, Frame f, const std::string& words) {
    const Field face = c.Eval(Circle(f.center, f.L(0.62f)));
    Look::Sticker st;
    st.base = Color::Hex(0x8a94aa);
    st.rimWidth = f.L(0.05f);
    st.bevel = f.L(0.1f);
    Look::DrawSticker(c, face, st);
    // Stepping by 2 visits just -1 and 1, one eye on each side.
    for (int s = -1; s <= 1; s += 2)
        c.Fill(c.Eval(Ellipse(f.P(s * 0.22f, -0.18f), f.L(0.07f), f.L(0.1f))), Color::Hex(0x2a2a3a));
    std::vector<Vec2> mouth;
    // The arc passes over the top of its ellipse, from -60 to 60 degrees, so the corners of the
    // mouth hang below its middle and the face looks sad.
    AddArc(mouth, f.P(0, 0.34f), f.L(0.26f), f.L(0.16f), -60.0f, 60.0f, 10);
    c.Fill(c.Eval(Stroke(mouth, f.L(0.05f))), Color::Hex(0x2a2a3a));
    // The words come last because they overlap the chin: they are placed at 0.7 and the face
    // reaches down to 0.62.
    const Field t = c.Eval(ctx.Text().Text(words, f.P(0, 0.7f), f.L(0.56f), f.L(1.9f), f.L(0.46f)));
    Look::Title(c, t, Color::Hex(0xffffff), Color::Hex(0xdfe6f4), Color::Hex(0x2a3a6a), f.L(0.08f),
                f.L(0.03f));
}

void Digit(Canvas& c, const ArtContext& ctx, const std::string& ch) {
    // Every digit sits on the same baseline so numbers line up: place by the digit "0"'s ink box.
    const TextShaper::Layout ref = ctx.Text().Set("0", 80.0f);
    // Must use the same size as the reference above, or the vertical shift would no longer fit
    // this digit.
    const TextShaper::Layout l = ctx.Text().Set(ch, 80.0f);
    // The limits start far outside the expected coordinates so the first point replaces both. Only
    // x is measured here, since height comes from the reference.
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& cc : l.contours)
        for (const Vec2& p : cc)
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    // Horizontally each digit is centered by its own ink: if it runs from 4 to 44 and the canvas
    // center is 32, the shift is 32 - 24 = 8. Vertically all digits get the same shift, so a digit
    // with a different height isn't moved off the line.
    const Vec2 shift{c.Center().x - (minX + maxX) * 0.5f, c.Center().y - (ref.top + ref.bottom) * 0.5f};
    std::vector<std::vector<Vec2>> contours = l.contours;
    for (auto& cc : contours)
        for (Vec2& p : cc)
            p += shift;
    // All outlines go into one shape so that winding can cut out inner ones, such as the hole of a
    // zero.
    const Field t = c.Eval(Contours(contours));
    Look::Title(c, t, Color::Hex(0xfffbd0), Color::Hex(0xffb21a), Color::Hex(0x7a2a00), 5.0f, 4.0f);
}

}  // namespace

void Register(SpriteCatalog& catalog) {
    const std::string board = "Board slot symbols (itemSprs, 0..16)";
    struct Sym {
        const char* what;
        std::function<void(Canvas&, const ArtContext&, Frame)> draw;
    };
    // The position in this list, not the result number in the text, becomes the file number:
    // result 9 is slot_symbol_8 and, as the list has no result 10, result 11 is slot_symbol_9.
    // Inserting or reordering entries renames the sprites after them.
    const std::vector<Sym> symbols{
        {"result 1 (never drawn): black \"BAR\" block",
         [](Canvas& c, const ArtContext& ctx, Frame f) { DrawBar(c, ctx, f); }},
        {"result 2, jackpot (board clear-all): red lucky seven",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             DrawSeven(c, ctx, f, Color::Hex(0xff7a6a), Color::Hex(0xd0101e), Color::Hex(0x5a0008));
         }},
        {"result 3: banknote pile \"25\"",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             // The picture is made smaller and raised to leave room for the label, which still
             // uses the full frame. The other labelled symbols do the same.
             DrawCashPile(c, ctx, f.Sub(0, -0.2f, 0.72f));
             Label(c, ctx, f, "25", Color::Hex(0x0a4a14));
         }},
        {"result 4: cash coin \"10\"",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             CoinArt::DrawCoin(c, ctx, f.Sub(0, -0.18f, 0.7f), CoinArt::Jade(),
                               CoinArt::TextEmblem(CoinArt::Jade(), "$"), false);
             Label(c, ctx, f, "10", Color::Hex(0x0a4a14));
         }},
        {"result 5: chest of coins \"500\"",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             ChestArt::DrawChest(c, ctx, f.Sub(0, -0.18f, 0.72f), 3, true);
             Label(c, ctx, f, "500", Color::Hex(0x7a2a00));
         }},
        {"result 6: big coin heap \"300\"",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             ItemArt::DrawReward(c, ctx, f.Sub(0, -0.18f, 0.78f), 1);
             Label(c, ctx, f, "300", Color::Hex(0x7a2a00));
         }},
        {"result 7: coin stack \"75\"",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             CoinArt::DrawCoinStack(c, ctx, f.Sub(0, -0.12f, 0.7f), 4);
             Label(c, ctx, f, "75", Color::Hex(0x7a2a00));
         }},
        {"result 8: gold coin \"25\"",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             CoinArt::DrawCoin(c, ctx, f.Sub(0, -0.18f, 0.66f), CoinArt::Gold(),
                               CoinArt::StarEmblem(CoinArt::Gold()), false);
             Label(c, ctx, f, "25", Color::Hex(0x7a2a00));
         }},
        {"result 9: fruit (grapes, apple and banana)",
         [](Canvas& c, const ArtContext&, Frame f) {
             // Drawn in this order so the last fruit, lowest in the frame, lies in front of the
             // two behind it.
             FruitArt::DrawFruit(c, 5, f.Sub(-0.36f, -0.2f, 0.6f));
             FruitArt::DrawFruit(c, 2, f.Sub(0.34f, -0.28f, 0.6f));
             FruitArt::DrawFruit(c, 1, f.Sub(0.0f, 0.32f, 0.62f));
         }},
        {"result 11: super shake (glowing lightning bolt)",
         [](Canvas& c, const ArtContext&, Frame f) { ItemArt::DrawLightning(c, f.Sub(0, 0, 0.95f), true); }},
        {"result 12: coin shooter (cannon firing coins)",
         [](Canvas& c, const ArtContext&, Frame f) { DrawCannon(c, f.Sub(0, 0.05f, 0.92f)); }},
    };
    for (size_t i = 0; i < symbols.size(); ++i) {
        // Copied out of the list because the stored lambda runs after symbols has been destroyed;
        // a reference would dangle.
        const auto draw = symbols[i].draw;
        catalog.Add({"slot_symbol_" + std::to_string(i),
                     board,
                     symbols[i].what,
                     128,
                     128,
                     {0, 0, 0, 0},
                     [draw](Canvas& c, const ArtContext& ctx, Rng&) {
                         draw(c, ctx, Frame{c.Center(), 58});
                     }});
    }
    // Both tables are indexed by the same language number, so their order must match.
    const char* const tryAgain[ArtContext::kLanguageCount] = {"Try Again", "Nochmal", "Encore",
                                                              "Otra vez",  "De novo", "ลองใหม่"};
    const char* const languages[ArtContext::kLanguageCount] = {"English", "German",     "French",
                                                               "Spanish", "Portuguese", "Thai"};
    for (int l = 0; l < ArtContext::kLanguageCount; ++l) {
        const std::string words = tryAgain[l];
        // Numbering continues after the eleven symbols above, which take 0 to 10. A twelfth symbol
        // there would also be called slot_symbol_11, and the catalog refuses a name it already
        // holds.
        catalog.Add(
            {"slot_symbol_" + std::to_string(11 + l),
             board,
             std::string("wheel no-prize face, ") + languages[l] + ": sad grey face and \"" + words + "\"",
             128,
             128,
             {0, 0, 0, 0},
             [words](Canvas& c, const ArtContext& ctx, Rng&) {
                 // The frame is moved up 8 pixels, because the words extend below the face.
                 NoPrize(c, ctx, Frame{c.Center() - Vec2{0, 8}, 58}, words);
             }});
    }

    const std::string ld = "Lucky-draw slot symbols (SlotType 0..7)";
    // Here too the position is the file number, so the order has to follow the slot types 0 to 7
    // named in the group text.
    const std::vector<Sym> ldSymbols{
        {"SEVEN: blue lucky seven",
         [](Canvas& c, const ArtContext& ctx, Frame f) {
             DrawSeven(c, ctx, f, Color::Hex(0x8ad8ff), Color::Hex(0x1a5ae0), Color::Hex(0x04164a));
         }},
        {"HOE: golden horseshoe", [](Canvas& c, const ArtContext&, Frame f) { DrawHorseshoe(c, f); }},
        {"RING: gold ring with a diamond", [](Canvas& c, const ArtContext&, Frame f) { DrawRing(c, f); }},
        {"DIAMOND: blue cut diamond", [](Canvas& c, const ArtContext&, Frame f) { DrawDiamond(c, f); }},
        {"LEMON",
         [](Canvas& c, const ArtContext&, Frame f) { FruitArt::DrawFruit(c, 7, f.Sub(0, 0, 0.95f)); }},
        {"MELON: watermelon slice",
         [](Canvas& c, const ArtContext&, Frame f) { FruitArt::DrawFruit(c, 8, f.Sub(0, 0, 0.95f)); }},
        {"STRAWBERRY",
         [](Canvas& c, const ArtContext&, Frame f) { FruitArt::DrawFruit(c, 4, f.Sub(0, 0, 0.95f)); }},
        {"CHERRY",
         [](Canvas& c, const ArtContext&, Frame f) { FruitArt::DrawFruit(c, 3, f.Sub(0, 0, 0.95f)); }},
    };
    for (size_t i = 0; i < ldSymbols.size(); ++i) {
        const auto draw = ldSymbols[i].draw;
        catalog.Add({"ld_slot_symbol_" + std::to_string(i),
                     ld,
                     ldSymbols[i].what,
                     128,
                     128,
                     {0, 0, 0, 0},
                     [draw](Canvas& c, const ArtContext& ctx, Rng&) {
                         draw(c, ctx, Frame{c.Center(), 58});
                     }});
    }

    const std::string wheels = "Prize wheels";
    catalog.Add({"wheel_12",
                 wheels,
                 "board prize wheel, 12 coloured segments with lights and a gold hub",
                 512,
                 512,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     // 250 against a half width of 256 leaves a margin of 6 pixels. The two wheels
                     // differ just in the segment count passed here.
                     IconArt::DrawWheel(c, ctx, Frame{c.Center(), 250}, 12, false);
                 }});
    catalog.Add({"wheel_20",
                 wheels,
                 "lucky-draw prize wheel, 20 segments",
                 512,
                 512,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     IconArt::DrawWheel(c, ctx, Frame{c.Center(), 250}, 20, false);
                 }});
    catalog.Add({"wheel_pointer",
                 wheels,
                 "red pointer at the top of a wheel",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     const Frame f{c.Center(), 56};
                     // Two corners at the top and one at the bottom make it point down; the offset
                     // rounds all three.
                     const Field p = c.Eval(
                         Offset(Polygon({f.P(-0.5f, -0.6f), f.P(0.5f, -0.6f), f.P(0, 0.9f)}), f.L(0.12f)));
                     Look::Sticker st;
                     st.base = Color::Hex(0xff3a3a);
                     st.rimWidth = f.L(0.06f);
                     st.bevel = f.L(0.14f);
                     Look::DrawSticker(c, p, st);
                     const Field gem = c.Eval(Circle(f.P(0, -0.35f), f.L(0.18f)));
                     CoinArt::MetalBody(c, gem, CoinArt::Gold(), f.L(0.03f), f.L(0.06f), false);
                 }});

    const std::string digits = "Lucky-draw picture digits (digitAtlas, pointSpr, dotSpr)";
    for (int d = 0; d <= 9; ++d) {
        const std::string ch = std::to_string(d);
        // The name ends in the digit itself, and the same string is captured as the text to draw.
        catalog.Add({"digit_" + ch,
                     digits,
                     "gold digit " + ch,
                     64,
                     80,
                     {0, 0, 0, 0},
                     [ch](Canvas& c, const ArtContext& ctx, Rng&) { Digit(c, ctx, ch); }});
    }
    catalog.Add({"digit_point",
                 digits,
                 "gold decimal point",
                 64,
                 80,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext&, Rng&) {
                     // Placed in fixed pixels on the 64 by 80 canvas, not derived from the font,
                     // so changing the digits' size or position means adjusting this by hand. The
                     // dot spans y = 54 to 70. Title gets the same colors and widths as in Digit
                     // to match the numbers.
                     const Field t = c.Eval(Circle({32, 62}, 8));
                     Look::Title(c, t, Color::Hex(0xfffbd0), Color::Hex(0xffb21a), Color::Hex(0x7a2a00), 5.0f,
                                 4.0f);
                 }});
    catalog.Add(
        {"digit_sep",
         digits,
         "gold thousands separator (comma)",
         64,
         80,
         {0, 0, 0, 0},
         [](Canvas& c, const ArtContext&, Rng&) {
             // Dot and tail are merged before evaluation, so the rim runs around the whole comma
             // and not between its parts.
             const Field t = c.Eval(Union(Circle({34, 60}, 8), Stroke({{38, 62}, {36, 70}, {28, 78}}, 3.5f)));
             Look::Title(c, t, Color::Hex(0xfffbd0), Color::Hex(0xffb21a), Color::Hex(0x7a2a00), 5.0f, 4.0f);
         }});
}

}  // namespace SlotArt
