#pragma once

class SpriteCatalog;

// Pictures of the board itself: the slot machine's reel window, pay line and win highlight, and the
// textures of the pusher table (felt and brick tiles, the pusher's front).
namespace BoardArt {

void Register(SpriteCatalog& catalog);

}  // namespace BoardArt
