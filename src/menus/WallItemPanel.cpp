#include "menus/WallItemPanel.h"

#include "board/Bumpers.h"
#include "board/CoinManager.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"

WallItemPanel::WallItemPanel() : ItemPanel(CoinCtrl::WALL_ITEM) {}

void WallItemPanel::ApplyItem() {
    CoinManager* board = CoinManager::sInstance;
    if (board && board->bumperWall) board->bumperWall->OpenWall();
}

// A won piece is free: no use is spent. A wall already up stays up one more period on top of what is left.
void WallItemPanel::AddUseItem() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    CoinManager* board = CoinManager::sInstance;
    if (wallet->IsInItemCD(CoinCtrl::WALL_ITEM)) {
        wallet->AddItemCDTime(CoinCtrl::WALL_ITEM);
    } else {
        wallet->UpdateItemCDTime(CoinCtrl::WALL_ITEM);
        if (board && board->bumperWall) board->bumperWall->OpenWall();
    }
    if (board && board->mainMenu) board->mainMenu->CheckItemBtn();
}
