#pragma once

#include <functional>
#include <string>

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// Coins: the faces of the 3D pieces (gold, silver, bronze, cash, star, chip, item and fruit pieces),
// their edge textures, the banknote and gold-bar textures, and the coin, cash and points icons.
namespace CoinArt {

struct Metal {
    Color light;
    Color base;
    Color dark;
};

Metal Gold();
Metal Silver();
Metal Bronze();
Metal Jade();    // the green of cash pieces
Metal Violet();  // star coins and points
Metal Ruby();
Metal Azure();

// What sits in the middle of a coin, drawn in the frame of the coin's inner field (radius 1).
using Emblem = std::function<void(Canvas&, const ArtContext&, Frame)>;

// A coin of radius f.scale. A texture fills the square around it with rim metal and has no shadow.
void DrawCoin(Canvas& c, const ArtContext& ctx, Frame f, const Metal& m, const Emblem& emblem, bool texture);
// A shape pressed out of the metal: shadow, metal fill and a strong bevel.
void Emboss(Canvas& c, const Field& shape, const Metal& m, float depth);
// A solid metal part (key, trim, lock): dark rim, diagonal sheen, bevel and an optional drop shadow.
void MetalBody(Canvas& c, const Field& shape, const Metal& m, float rimWidth, float bevel, bool shadow);
Emblem StarEmblem(const Metal& m);
Emblem TextEmblem(const Metal& m, std::string text, float size = 1.0f);
// Draws the coin icon: a small stack of three gold coins.
void DrawCoinStack(Canvas& c, const ArtContext& ctx, Frame f, int count);
// A green banknote, w × h around its frame centre.
void DrawBanknote(Canvas& c, const ArtContext& ctx, Vec2 center, Vec2 size, float angleDeg, bool shadow);
void Register(SpriteCatalog& catalog);

}  // namespace CoinArt
