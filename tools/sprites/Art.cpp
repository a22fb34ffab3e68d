/*
 * Fills one sprite catalog by passing it to the Register function of each art module in turn.
 */
#include "Art.h"

#include "BannerArt.h"
#include "BoardArt.h"
#include "CardArt.h"
#include "ChestArt.h"
#include "CoinArt.h"
#include "FruitArt.h"
#include "GameArt.h"
#include "IconArt.h"
#include "ItemArt.h"
#include "PanelArt.h"
#include "ProductArt.h"
#include "SlotArt.h"
#include "SpriteCatalog.h"
#include "ThemeArt.h"

namespace Art {

// The modules add their entries in this order, coins first and board last. A new module needs its
// own call here as well as its header above.
void RegisterAll(SpriteCatalog& catalog) {
    CoinArt::Register(catalog);
    FruitArt::Register(catalog);
    ItemArt::Register(catalog);
    ChestArt::Register(catalog);
    GameArt::Register(catalog);
    IconArt::Register(catalog);
    PanelArt::Register(catalog);
    SlotArt::Register(catalog);
    CardArt::Register(catalog);
    ProductArt::Register(catalog);
    ThemeArt::Register(catalog);
    BannerArt::Register(catalog);
    BoardArt::Register(catalog);
}

}  // namespace Art
