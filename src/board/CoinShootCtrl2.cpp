/*
 * Plays a figure's appear, launch and disappear states around three coin volleys, keeping the
 * money panel hidden until the routine ends.
 */
#include "board/CoinShootCtrl2.h"

void CoinShootCtrl2::SetUpIdle() {
    SetShown(figureAni, false);
}

void CoinShootCtrl2::Adapt() {
    AdaptToScreen();
}

void CoinShootCtrl2::PopShootReward() {
    HideMoneyPanel();
    SetShown(figureAni, true);
    PlayState(figureAni, "Appear");
    StartShootCoins();
}

void CoinShootCtrl2::StartShootCoins() {
    StartShow(IShootCoins());
}

Routine CoinShootCtrl2::IShootCoins() {
    // The callback runs before each volley, so Launch is requested again every time.
    co_await IFireVolleys(3 * MuzzleCount(), 1.0f, [this] { PlayState(figureAni, "Launch"); });
    co_await WaitSeconds{1.0f};
    PlayState(figureAni, "Disappear");
    // Deactivating the figure without this wait would cut Disappear short.
    co_await WaitSeconds{0.4f};
    SetShown(figureAni, false);
    StopShoot();
    ShowMoneyPanel();
}

void CoinShootCtrl2::PopRamdomObj(int iconID, int posidx) {
    FireCoin(iconID, posidx, kThemeCoinID);
}
