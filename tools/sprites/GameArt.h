#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// Side-game pictures: whack-a-mole moles, bombs and holes, the hammer, break-the-egg eggs and stars.
namespace GameArt {

// kind 0 a plain mole, 1 a mole in a hard hat, 2 a bomb; withHole draws the hole it pops from.
void DrawMole(Canvas& c, const ArtContext& ctx, Frame f, int kind, bool withHole);
void DrawHammer(Canvas& c, Frame f, bool used);
void DrawStar(Canvas& c, Frame f, bool lit);
void Register(SpriteCatalog& catalog);

}  // namespace GameArt
