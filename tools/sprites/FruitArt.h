#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// The 36 collectable fruits and berries, each a recognisable shape, colour and leaf.
namespace FruitArt {

constexpr int kFruitCount = 36;

// Draws fruit n (1..36) filling the unit frame.
void DrawFruit(Canvas& c, int n, Frame f);
// The name shown in the listing.
const char* FruitName(int n);
void Register(SpriteCatalog& catalog);

}  // namespace FruitArt
