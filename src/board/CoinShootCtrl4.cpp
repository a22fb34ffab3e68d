/*
 * Shows a spitting figure and, after a short lead, streams coins from the muzzles before giving
 * back the board and the money panel.
 */
#include "board/CoinShootCtrl4.h"

void CoinShootCtrl4::SetUpIdle() {
    SetShown(figureAni, false);
}

void CoinShootCtrl4::Adapt() {
    AdaptToScreen();
}

void CoinShootCtrl4::PopShootReward() {
    HideMoneyPanel();
    SetShown(figureAni, true);
    PlayState(figureAni, "Spit gold coin");
    StartShootCoins();
}

void CoinShootCtrl4::StartShootCoins() {
    StartShow(IShootCoins());
}

Routine CoinShootCtrl4::IShootCoins() {
    co_await WaitSeconds{0.8f};
    // With 3 muzzles, 30 coins take ten volleys, about 0.9 seconds.
    co_await IFireVolleys(kCoinCount, 0.1f);
    co_await WaitSeconds{0.8f};
    SetShown(figureAni, false);
    StopShoot();
    ShowMoneyPanel();
}

void CoinShootCtrl4::PopRamdomObj(int iconID, int posidx) {
    FireCoin(iconID, posidx, kThemeCoinID);
}
