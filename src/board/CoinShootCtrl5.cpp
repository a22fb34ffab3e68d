/*
 * Fires a coin stream from a decoration whose lead time, coin and animator start are set at
 * construction, so a derived shooter can reuse the routine with other values.
 */
#include "board/CoinShootCtrl5.h"

#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"

void CoinShootCtrl5::Read(const ComponentData& data) {
    CoinShootCtrlBase::Read(data);
    shootAni1 = data.GetObjectRef("shootAni1");
}

void CoinShootCtrl5::SetUpIdle() {
    SetShown(shootObj, false);
}

void CoinShootCtrl5::Adapt() {
    const Vector2 point = AdaptToScreen();
    Debug::Log("addapt " + std::to_string(point.x) + ", " + std::to_string(point.y));
}

void CoinShootCtrl5::PopShootReward() {
    HideMoneyPanel();
    SetShown(shootObj, true);
    if (mAnimatorAtOnce) SetAnimatorOn(shootAni1, true);
    StartShootCoins();
}

void CoinShootCtrl5::StartShootCoins() {
    StartShow(IShootCoins());
}

Routine CoinShootCtrl5::IShootCoins() {
    co_await WaitSeconds{mLeadSeconds};
    // By default the animator starts here, after 0.8 seconds; with the flag set, PopShootReward
    // has already started it.
    if (!mAnimatorAtOnce) SetAnimatorOn(shootAni1, true);
    co_await IFireVolleys(kCoinCount, 0.1f);
    co_await WaitSeconds{0.8f};
    StopShoot();
    ShowMoneyPanel();
    // The board is already released, so a new show can begin during this wait; StartShow then
    // cancels the pending hide.
    co_await WaitSeconds{2.0f};
    SetShown(shootObj, false);
}

void CoinShootCtrl5::PopRamdomObj(int iconID, int posidx) {
    FireCoin(iconID, posidx, mThemeCoinID);
}
