/*
 * Adds the product, sign-in, gift card and activity pictures to the sprite catalog. Register
 * stores a name, texts, a size and a drawing callback for each; the callbacks build a Frame around
 * the canvas centre and hand it to DrawProduct, DrawActivity or GiftCard, or to a shared coin or
 * gift routine. The numbered pictures choose their drawing by a switch whose case numbers must
 * stay in step with the description tables. No callback uses its Rng argument, so these pictures
 * do not depend on a seed.
 */
#include "ProductArt.h"

#include <string>

#include "ChestArt.h"
#include "CoinArt.h"
#include "GameArt.h"
#include "IconArt.h"
#include "ItemArt.h"
#include "Look.h"
#include "Shape.h"
#include "SlotArt.h"
#include "SpriteCatalog.h"

namespace ProductArt {

using namespace Shapes;

namespace {

// Writes a short label such as "×10" over a picture. The face colours are fixed, so callers pass a
// rim colour that suits what lies beneath: brown over blue, mint and orange pictures, dark green
// over the green arrows.
void Tag(Canvas& c, const ArtContext& ctx, Frame f, const std::string& text, Vec2 at, Color rim) {
    const Field t = c.Eval(ctx.Text().Text(text, f.P(at), f.L(0.62f), f.L(1.2f), f.L(0.5f)));
    Look::Title(c, t, Color::Hex(0xffffff), Color::Hex(0xfff0a0), rim, f.L(0.08f), f.L(0.04f));
}

// The puzzle piece goes down first and the prize is drawn over it at half the frame's scale. The
// phone needs the context, the earbuds do not.
void PieceOf(Canvas& c, const ArtContext& ctx, Frame f, bool phone, Color color) {
    IconArt::DrawPuzzlePiece(c, f, color);
    if (phone) {
        IconArt::DrawPhone(c, ctx, f.Sub(-0.02f, 0.1f, 0.5f));
    } else {
        IconArt::DrawEarbuds(c, f.Sub(-0.02f, 0.1f, 0.5f));
    }
}

// Draws from back to front: two smaller pieces at scale 0.55, then the front one at 0.62 in the
// plain colour. The rear two get different Shade values so the three do not merge into one patch.
// Three pieces stand for ten, and the label gives the real number.
void PieceStack(Canvas& c, const ArtContext& ctx, Frame f, bool phone, Color color) {
    PieceOf(c, ctx, f.Sub(-0.34f, -0.3f, 0.55f), phone, color.Shade(-0.15f));
    PieceOf(c, ctx, f.Sub(0.36f, -0.24f, 0.55f), phone, color.Shade(-0.08f));
    PieceOf(c, ctx, f.Sub(0.0f, 0.1f, 0.62f), phone, color);
    // The label uses the whole frame rather than a piece's sub-frame, so it keeps the same size as
    // the labels on the other products.
    Tag(c, ctx, f, "×10", {0.0f, 0.72f}, Color::Hex(0x7a2a00));
}

// Expects p from 1 to 11. Products 1, 3 and 2 are the phone's piece, stack and finished prize, and
// 4, 8 and 9 are the same for the earbuds, with one colour per family. A new number also needs an
// entry in kProductWhat and a higher loop bound in Register.
void DrawProduct(Canvas& c, const ArtContext& ctx, Frame f, int p) {
    switch (p) {
        case 1:
            PieceOf(c, ctx, f.Sub(0, 0, 0.9f), true, Color::Hex(0x3ab0f0));
            break;
        case 2:
            // The burst comes before the phone so that it stays behind it, and the sparkle comes
            // last to sit on top.
            Look::Burst(c, f.center, f.L(1.0f), Color::Hex(0xfff0a0), 14, 0.6f);
            IconArt::DrawPhone(c, ctx, f.Sub(0, 0, 0.95f));
            Look::Sparkle(c, f.P(0.56f, -0.7f), f.L(0.18f));
            break;
        case 3:
            PieceStack(c, ctx, f, true, Color::Hex(0x3ab0f0));
            break;
        case 4:
            PieceOf(c, ctx, f.Sub(0, 0, 0.9f), false, Color::Hex(0x5ad8a8));
            break;
        case 5:
            ItemArt::DrawGift(c, ctx, f.Sub(0, 0.04f, 0.9f), Color::Hex(0xffc21a), Color::Hex(0xe8283a),
                              false);
            break;
        case 6:
            // Shares its arrows and label position with the extra spin in the default case; just
            // the colours and the text tell the two apart.
            IconArt::DrawSpinArrows(c, f.Sub(0, -0.1f, 0.82f), Color::Hex(0xff8a1a));
            Tag(c, ctx, f, "×2", {0.0f, 0.0f}, Color::Hex(0x7a2a00));
            break;
        case 7:
            SlotArt::DrawCashPile(c, ctx, f.Sub(0.1f, -0.1f, 0.72f));
            // Drawn after the banknotes so the coin overlaps their lower left. The emblem is built
            // from the same Jade metal as the coin.
            CoinArt::DrawCoin(c, ctx, f.Sub(-0.4f, 0.42f, 0.44f), CoinArt::Jade(),
                              CoinArt::TextEmblem(CoinArt::Jade(), "$"), false);
            break;
        case 8:
            PieceStack(c, ctx, f, false, Color::Hex(0x5ad8a8));
            break;
        case 9:
            Look::Burst(c, f.center, f.L(1.0f), Color::Hex(0xe0f4ff), 14, 0.6f);
            IconArt::DrawEarbuds(c, f.Sub(0, 0, 0.9f));
            break;
        case 10:
            Look::Burst(c, f.center, f.L(1.0f), Color::Hex(0xf0d0ff), 12, 0.5f);
            CoinArt::DrawCoin(c, ctx, f.Sub(0, 0, 0.82f), CoinArt::Violet(),
                              CoinArt::TextEmblem(CoinArt::Violet(), "P"), false);
            break;
        // Product 11 is drawn here, and so is any number outside 1 to 10.
        default:
            IconArt::DrawSpinArrows(c, f.Sub(0, -0.1f, 0.82f), Color::Hex(0x3ac84a));
            Tag(c, ctx, f, "+1", {0.0f, 0.0f}, Color::Hex(0x0a4a14));
            break;
    }
}

// Expects a from 1 to 6, in the order of kActivityWhat; 6 and any unlisted number get the "?"
// badge.
void DrawActivity(Canvas& c, const ArtContext& ctx, Frame f, int a) {
    switch (a) {
        case 1:
            Look::Burst(c, f.center, f.L(1.0f), Color::Hex(0xf0c0ff), 12, 0.6f);
            CoinArt::DrawCoin(c, ctx, f.Sub(0, 0, 0.8f), CoinArt::Violet(),
                              CoinArt::StarEmblem(CoinArt::Gold()), false);
            Look::Sparkle(c, f.P(0.62f, 0.55f), f.L(0.16f));
            break;
        case 2:
            IconArt::DrawWheel(c, ctx, f.Sub(0.12f, -0.12f, 0.78f), 8, true);
            IconArt::DrawClover(c, f.Sub(-0.5f, 0.45f, 0.5f));
            break;
        case 3:
            ChestArt::DrawChest(c, ctx, f.Sub(0.08f, 0.0f, 0.85f), 3, false);
            ChestArt::DrawKey(c, f.Sub(-0.42f, 0.5f, 0.55f), 3);
            break;
        // The bowl is a circle with its top cut off by a box, joined to a flat box that forms the
        // lip. Handles, cup, stem and star are separate fields, so each gets its own metal or
        // bevel widths.
        case 4: {
            // A trophy cup.
            const Field cup = c.Eval(Union(
                Intersect(Circle(f.P(0, -0.3f), f.L(0.56f)), Box(f.P(0, -0.06f), {f.L(0.6f), f.L(0.5f)})),
                Box(f.P(0, -0.56f), {f.L(0.56f), f.L(0.08f)})));
            // s mirrors the handle to the left and right. The rings reach into the bowl, and the
            // cup drawn after them covers the inner parts.
            for (int s = -1; s <= 1; s += 2) {
                const Field handle = c.Eval(Shapes::Ring(f.P(s * 0.52f, -0.32f), f.L(0.2f), f.L(0.06f)));
                CoinArt::MetalBody(c, handle, CoinArt::Gold(), f.L(0.04f), f.L(0.05f), true);
            }
            CoinArt::MetalBody(c, cup, CoinArt::Gold(), f.L(0.05f), f.L(0.14f), true);
            const Field stem = c.Eval(Union(Box(f.P(0, 0.42f), {f.L(0.1f), f.L(0.2f)}),
                                            Box(f.P(0, 0.72f), {f.L(0.42f), f.L(0.12f)}, f.L(0.05f))));
            CoinArt::MetalBody(c, stem, CoinArt::Gold(), f.L(0.04f), f.L(0.06f), true);
            // The star is painted on the finished cup, and the gloss follows it, so the shine runs
            // over both.
            const Field star = c.Eval(Star(f.P(0, -0.2f), 5, f.L(0.22f), f.L(0.1f), f.L(0.02f)));
            c.Fill(star, Color::Hex(0xff4a4a));
            c.Bevel(star, f.L(0.05f), 0.6f);
            Look::Gloss(c, cup, 0.4f, f.L(0.06f));
            break;
        }
        case 5:
            IconArt::DrawPuzzlePiece(c, f.Sub(-0.2f, 0.1f, 0.7f), Color::Hex(0x3ab0f0));
            IconArt::DrawPuzzlePiece(c, f.Sub(0.38f, -0.3f, 0.5f), Color::Hex(0xff8a1a));
            break;
        default: {
            const Field badge = c.Eval(Circle(f.center, f.L(0.84f)));
            Look::Sticker st;
            st.base = Color::Hex(0x9a4ae8);
            st.rimWidth = f.L(0.06f);
            st.bevel = f.L(0.14f);
            Look::DrawSticker(c, badge, st);
            const Field q = c.Eval(ctx.Text().Text("?", f.P(0, 0.02f), f.L(1.4f), f.L(1.0f), f.L(1.0f)));
            Look::Title(c, q, Color::Hex(0xffffff), Color::Hex(0xf0e0ff), Color::Hex(0x3a0a7a), f.L(0.06f),
                        f.L(0.05f));
            break;
        }
    }
}

// Laid out partly in fixed canvas coordinates for the 256 by 160 size given in Register. With
// another size the card and ribbon lengths would follow, but the bow, chip and title would stay
// where they are.
void GiftCard(Canvas& c, const ArtContext& ctx) {
    // Box takes half sizes, so subtracting 8 leaves a margin of 8 around the card, 240 by 144 in
    // all. The margin gives the shadow and the outline room.
    const Field card = c.Eval(Box(c.Center(), c.Size() * 0.5f - Vec2{8, 8}, 18));
    c.Shadow(card, {0, 5}, 5, Color{0, 0, 0, 0.35f});
    // The dark shape goes under the card, so just its outer 2.5 remains visible as an outline.
    c.Fill(card.Offset(2.5f), Color::Hex(0x3a0a6a));
    c.Fill(card, Paints::Linear({0, 0}, c.Size(),
                                Paints::Stops{{0.0f, Color::Hex(0xff6ab8)},
                                              {0.5f, Color::Hex(0xa04ae8)},
                                              {1.0f, Color::Hex(0x3a6af0)}}));
    // The ribbons cross at x 72 and y 62, which is also the centre of the bow below. Move one and
    // the others must move with it. Their ends lie on the card's edges because they use the same
    // margin of 8.
    const Field ribbonV = c.Eval(Box({72, c.Center().y}, {10, c.Height() * 0.5f - 8}));
    const Field ribbonH = c.Eval(Box({c.Center().x, 62}, {c.Width() * 0.5f - 8, 10}));
    c.Fill(ribbonV, Color::Hex(0xffd21a), &card);
    c.Fill(ribbonH, Color::Hex(0xffd21a), &card);
    const Frame bow{{72, 62}, 30};
    // The two loops are mirror images: s flips both the sideways offset and the 25 degree tilt,
    // and each loop turns about its own centre.
    for (int s = -1; s <= 1; s += 2) {
        const Field loop = c.Eval(Rotate(Ellipse(bow.P(s * 0.5f, -0.2f), bow.L(0.55f), bow.L(0.32f)),
                                         bow.P(s * 0.5f, -0.2f), s * -25.0f));
        Look::Sticker ls;
        ls.base = Color::Hex(0xffd21a);
        ls.rimWidth = 2.0f;
        ls.bevel = 4.0f;
        Look::DrawSticker(c, loop, ls);
    }
    const Field chip = c.Eval(Box({200, 110}, {26, 18}, 5));
    CoinArt::MetalBody(c, chip, CoinArt::Gold(), 1.5f, 3.0f, false);
    // Centred at the height of the horizontal ribbon and drawn after it, so the letters lie across
    // the ribbon to the right of the bow.
    const Field title = c.Eval(ctx.Text().Text("GIFT CARD", {164, 62}, 30, 150, 26));
    Look::Title(c, title, Color::Hex(0xffffff), Color::Hex(0xf0e8ff), Color::Hex(0x3a0a6a), 3.0f, 2.0f);
    // Comes last so that one shine runs over the ribbon, chip and title together.
    Look::Gloss(c, card, 0.3f, 8);
}

// Indexed by product number minus one, so the order must follow the cases of DrawProduct. The
// texts only describe the pictures; changing one does not change what is drawn.
const char* const kProductWhat[11] = {
    "phone piece: blue puzzle piece with a phone",
    "smartphone (gift 1) in a burst of light",
    "ten phone pieces: three puzzle pieces and \"×10\"",
    "earbuds piece: mint puzzle piece with earbuds",
    "gift box: gold box with a red ribbon",
    "double spin: orange circling arrows and \"×2\"",
    "cash: banknotes and a cash coin",
    "ten earbuds pieces: three puzzle pieces and \"×10\"",
    "wireless earbuds (gift 2) in their case",
    "points: violet \"P\" coin",
    "extra spin: green circling arrows and \"+1\"",
};

// Indexed by activity number minus one, in the case order of DrawActivity.
const char* const kActivityWhat[6] = {
    "special coin: glowing violet coin with a gold star",
    "lucky draw: prize wheel and clover",
    "key chests: gold chest and key",
    "trophy cup (next activity entry)",
    "puzzle pieces (puzzle entry)",
    "violet \"?\" badge (coming soon)",
};

}  // namespace

void Register(SpriteCatalog& catalog) {
    // The callback captures p by value, since p changes on each pass and is gone when the loop
    // ends. The frame value 116 stays a little under half of the 256 canvas, which leaves a
    // margin.
    for (int p = 1; p <= 11; ++p) {
        catalog.Add({"product_" + std::to_string(p),
                     "Product prizes (productSprList, 1..11)",
                     kProductWhat[p - 1],
                     256,
                     256,
                     {0, 0, 0, 0},
                     [p](Canvas& c, const ArtContext& ctx, Rng&) {
                         DrawProduct(c, ctx, Frame{c.Center(), 116}, p);
                     }});
    }
    // Gives the product number for each sign-in picture: sign_item_0 repeats product 7 and
    // sign_item_1 repeats product 11. The two arrays are read with the same index, so they must be
    // changed together.
    const int signProducts[3] = {7, 11, 5};
    const char* const signWhat[3] = {"sign-in day paying cash", "sign-in day giving an extra spin",
                                     "sign-in day with a mystery gift"};
    for (int i = 0; i < 3; ++i) {
        const int p = signProducts[i];
        catalog.Add({"sign_item_" + std::to_string(i),
                     "Product prizes (productSprList, 1..11)",
                     signWhat[i],
                     128,
                     128,
                     {0, 0, 0, 0},
                     [p, i](Canvas& c, const ArtContext& ctx, Rng&) {
                         // 56 on a 128 canvas keeps nearly the same proportion as 116 on 256, so
                         // the product drawings can be reused at half the size.
                         const Frame f{c.Center(), 56};
                         // The mystery gift has its own colours and passes true as the last
                         // argument, where product 5 passes false, so the two boxes do not look
                         // the same.
                         if (i == 2) {
                             ItemArt::DrawGift(c, ctx, f.Sub(0, 0.04f, 0.9f), Color::Hex(0x9a4ae0),
                                               Color::Hex(0xffc81a), true);
                         } else {
                             DrawProduct(c, ctx, f, p);
                         }
                     }});
    }
    catalog.Add({"gift_card",
                 "Product prizes (productSprList, 1..11)",
                 "colourful gift card with a ribbon and \"GIFT CARD\"",
                 256,
                 160,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) { GiftCard(c, ctx); }});
    // The bound must match the six texts in kActivityWhat, which is read at a - 1.
    for (int a = 1; a <= 6; ++a) {
        catalog.Add({"activity_" + std::to_string(a),
                     "Activities (activitySprList, 1..6)",
                     kActivityWhat[a - 1],
                     256,
                     256,
                     {0, 0, 0, 0},
                     [a](Canvas& c, const ArtContext& ctx, Rng&) {
                         DrawActivity(c, ctx, Frame{c.Center(), 116}, a);
                     }});
    }
    catalog.Add({"activity_coin_1",
                 "Activities (activitySprList, 1..6)",
                 "special-coin button: the egg piece (red coin with a golden egg)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     // The frame sits 3 above the canvas centre. activity_coin_2 uses the same
                     // offset and size, so the two coins line up when one replaces the other.
                     CoinArt::DrawCoin(
                         c, ctx, Frame{c.Center() - Vec2{0, 3}, 56}, CoinArt::Ruby(),
                         [](Canvas& cc, const ArtContext&, Frame ff) {
                             // DrawCoin supplies the canvas and frame for the emblem. The lambda
                             // captures nothing and must draw with those, not with the outer ones,
                             // so that the egg follows the coin's position.
                             ItemArt::DrawEgg(cc, ff.Sub(0, 0, 0.85f), true);
                         },
                         false);
                 }});
    catalog.Add({"activity_coin_2",
                 "Activities (activitySprList, 1..6)",
                 "special-coin button: the whack-a-mole piece (green coin with a mole)",
                 128,
                 128,
                 {0, 0, 0, 0},
                 [](Canvas& c, const ArtContext& ctx, Rng&) {
                     CoinArt::DrawCoin(
                         c, ctx, Frame{c.Center() - Vec2{0, 3}, 56}, CoinArt::Jade(),
                         [](Canvas& cc, const ArtContext& cx, Frame ff) {
                             // Works like the egg emblem above, but passes the inner context on
                             // because DrawMole needs one.
                             GameArt::DrawMole(cc, cx, ff.Sub(0, 0.05f, 0.9f), 0, true);
                         },
                         false);
                 }});
}

}  // namespace ProductArt
