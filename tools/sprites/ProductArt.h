#pragma once

class SpriteCatalog;

// The product-prize screen's pictures (products 1..11, sign-in items), the activity pictures of the
// level-up panel and activities menu, the special-coin button's pieces and the gift card.
namespace ProductArt {

void Register(SpriteCatalog& catalog);

}  // namespace ProductArt
