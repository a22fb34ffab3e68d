#pragma once

#include "ArtContext.h"
#include "Canvas.h"
#include "Frame.h"

class SpriteCatalog;

// The scratch cards' pictures: the five card backgrounds ("Card1".."Card5") and the 25 card icons
// ("cardIcon1".."cardIcon25"), grouped into five themes of one main icon and four grey icons.
namespace CardArt {

void DrawCardIcon(Canvas& c, const ArtContext& ctx, Frame f, int icon);
void Register(SpriteCatalog& catalog);

}  // namespace CardArt
