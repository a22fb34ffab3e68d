/*
 * Runs a decoration show whose animator starts together with the reward, ahead of the first coin.
 * The routine fires its stream, returns control to the board and only later hides the decoration.
 */
#include "board/CoinShootCtrl6.h"

#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"

void CoinShootCtrl6::Read(const ComponentData& data) {
    CoinShootCtrlBase::Read(data);
    shootAni1 = data.GetObjectRef("shootAni1");
}

void CoinShootCtrl6::SetUpIdle() {
    SetShown(shootObj, false);
}

void CoinShootCtrl6::Adapt() {
    const Vector2 point = AdaptToScreen();
    Debug::Log("addapt " + std::to_string(point.x) + ", " + std::to_string(point.y));
}

void CoinShootCtrl6::PopShootReward() {
    HideMoneyPanel();
    SetShown(shootObj, true);
    SetAnimatorOn(shootAni1, true);
    StartShootCoins();
}

void CoinShootCtrl6::StartShootCoins() {
    StartShow(IShootCoins());
}

Routine CoinShootCtrl6::IShootCoins() {
    // The animator has been running for these 0.6 seconds when the first volley leaves.
    co_await WaitSeconds{0.6f};
    co_await IFireVolleys(kCoinCount, 0.1f);
    co_await WaitSeconds{0.8f};
    StopShoot();
    ShowMoneyPanel();
    // Play resumes before this wait, so the decoration outlasts the shooting state.
    co_await WaitSeconds{2.0f};
    SetShown(shootObj, false);
}

void CoinShootCtrl6::PopRamdomObj(int iconID, int posidx) {
    FireCoin(iconID, posidx, kThemeCoinID);
}
