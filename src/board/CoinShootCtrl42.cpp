/*
 * Switches two launchers and an effect on for the length of a coin stream and off again
 * afterwards. Unlike shows that hide the money panel, this one has no panel to bring back.
 */
#include "board/CoinShootCtrl42.h"

#include "platform/engine/ComponentData.h"

void CoinShootCtrl42::Read(const ComponentData& data) {
    CoinShootCtrlBase::Read(data);
    shootAni1 = data.GetObjectRef("shootAni1");
    shootAni2 = data.GetObjectRef("shootAni2");
    effectObj = data.GetObjectRef("effectObj");
}

void CoinShootCtrl42::SetUpIdle() {
    SetLaunchersOn(false);
}

void CoinShootCtrl42::PopShootReward() {
    StartShootCoins();
}

void CoinShootCtrl42::StartShootCoins() {
    StartShow(IShootCoins());
}

Routine CoinShootCtrl42::IShootCoins() {
    // The launchers stay idle through this lead, then start in step with the first volley.
    co_await WaitSeconds{0.8f};
    SetLaunchersOn(true);
    co_await IFireVolleys(kCoinCount, 0.1f);
    co_await WaitSeconds{0.8f};
    StopShoot();
    SetLaunchersOn(false);
}

void CoinShootCtrl42::SetLaunchersOn(bool on) {
    SetAnimatorOn(shootAni1, on);
    SetAnimatorOn(shootAni2, on);
    SetShown(effectObj, on);
}

void CoinShootCtrl42::PopRamdomObj(int iconID, int posidx) {
    FireCoin(iconID, posidx, kThemeCoinID);
}
