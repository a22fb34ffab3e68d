#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// Keys 1-5 and the treasure chests 1-6, closed and open, with the gems that decorate them.
namespace ChestArt {

void DrawKey(Canvas& c, Frame f, int level);
// Chest types: 1 wooden, 2 silver, 3 gold, 4 platinum, 5 diamond, 6 bronze.
void DrawChest(Canvas& c, const ArtContext& ctx, Frame f, int type, bool open);
// A cut gem of radius r with a sparkle.
void DrawGem(Canvas& c, Vec2 at, float r, Color color);
void Register(SpriteCatalog& catalog);

}  // namespace ChestArt
