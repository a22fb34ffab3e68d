#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// The slot machines' symbols (board machine 0..16, lucky-draw machine 0..7), the prize wheels and the
// picture digits of the lucky-draw screens.
namespace SlotArt {

void DrawSeven(Canvas& c, const ArtContext& ctx, Frame f, Color top, Color bottom, Color rim);
void DrawBar(Canvas& c, const ArtContext& ctx, Frame f);
void DrawCashPile(Canvas& c, const ArtContext& ctx, Frame f);
void DrawCannon(Canvas& c, Frame f);
void DrawHorseshoe(Canvas& c, Frame f);
void DrawRing(Canvas& c, Frame f);
void DrawDiamond(Canvas& c, Frame f);
void Register(SpriteCatalog& catalog);

}  // namespace SlotArt
