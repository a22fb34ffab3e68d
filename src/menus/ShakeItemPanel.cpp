#include "menus/ShakeItemPanel.h"

#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "board/EffectsManager.h"
#include "economy/CoinCtrl.h"

namespace {

void ShakeTheBoard() {
    CoinManager* board = CoinManager::sInstance;
    if (!board) return;
    if (board->coinSpawner) board->coinSpawner->PopBigCoin();
    if (board->effectsManager) board->effectsManager->triggerEarthShakeEffect();
}

}  // namespace

ShakeItemPanel::ShakeItemPanel() : ItemPanel(CoinCtrl::SHAKE_ITEM) {}

void ShakeItemPanel::ApplyItem() {
    ShakeTheBoard();
}

// A won piece shakes at once, even during the item's cooldown, and leaves the cooldown alone.
void ShakeItemPanel::AddUseItem() {
    ShakeTheBoard();
}
