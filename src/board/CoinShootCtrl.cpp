/*
 * Runs the dancers' show: a reward reveals the group, starts every dancer's animation and hands a
 * timed routine to the base class, which calls PopRamdomObj back for each coin. The routine then
 * hides the group and releases the board.
 */
#include "board/CoinShootCtrl.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/animation/AnimationPlayer.h"

void CoinShootCtrl::Read(const ComponentData& data) {
    CoinShootCtrlBase::Read(data);
    figureAniTarget = data.GetObjectRef("figureAniTarget");
}

void CoinShootCtrl::SetUpIdle() {
    SetShown(figureAniTarget, false);
}

void CoinShootCtrl::Adapt() {
    AdaptToScreen();
}

void CoinShootCtrl::PopShootReward() {
    SetShown(figureAniTarget, true);
    if (figureAniTarget) {
        for (AnimationPlayer* dancer : figureAniTarget->GetComponentsInChildren<AnimationPlayer>())
            dancer->Play("dance1");
    }
    StartShootCoins();
}

void CoinShootCtrl::StartShootCoins() {
    StartShow(IShootCoins());
}

Routine CoinShootCtrl::IShootCoins() {
    // With 4 muzzles this asks for 12 coins, giving volleys at 0, 1 and 2 seconds.
    co_await IFireVolleys(3 * MuzzleCount(), 1.0f);
    co_await WaitSeconds{1.0f};
    // The dancers finish their dance before the board takes over again.
    co_await WaitSeconds{6.0f};
    SetShown(figureAniTarget, false);
    StopShoot();
    ShowMoneyPanel();
}

void CoinShootCtrl::PopRamdomObj(int iconID, int posidx) {
    FireCoin(iconID, posidx, kThemeCoinID);
}
