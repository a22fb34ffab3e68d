#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// The HUD and menu icons: buttons' symbols, counters' icons, markers and the tap-here hand.
namespace IconArt {

void DrawGear(Canvas& c, Frame f, Color color);
void DrawClover(Canvas& c, Frame f);
void DrawPadlock(Canvas& c, Frame f, bool open);
void DrawPhone(Canvas& c, const ArtContext& ctx, Frame f);
void DrawEarbuds(Canvas& c, Frame f);
void DrawSpinArrows(Canvas& c, Frame f, Color color);
void DrawWheel(Canvas& c, const ArtContext& ctx, Frame f, int segments, bool pointer);
void DrawScratchCard(Canvas& c, const ArtContext& ctx, Frame f);
void DrawHand(Canvas& c, Frame f);
void DrawPuzzlePiece(Canvas& c, Frame f, Color color);
void Register(SpriteCatalog& catalog);

}  // namespace IconArt
