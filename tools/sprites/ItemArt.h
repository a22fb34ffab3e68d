#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// The board items: the fifteen reward items, the pictures of the item pieces (wall, shake, super shake,
// egg, potions, slot machine, gift) and their coin faces.
namespace ItemArt {

void DrawBrickWall(Canvas& c, Frame f);
void DrawShake(Canvas& c, Frame f);
void DrawLightning(Canvas& c, Frame f, bool super);
void DrawEgg(Canvas& c, Frame f, bool golden);
void DrawPotion(Canvas& c, const ArtContext& ctx, Frame f, bool big);
void DrawSlotMachine(Canvas& c, const ArtContext& ctx, Frame f);
void DrawGift(Canvas& c, const ArtContext& ctx, Frame f, Color box, Color ribbon, bool question);
void DrawReward(Canvas& c, const ArtContext& ctx, Frame f, int item);
void Register(SpriteCatalog& catalog);

}  // namespace ItemArt
