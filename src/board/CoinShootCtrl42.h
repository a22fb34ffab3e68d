#pragma once

#include "board/CoinShootCtrlBase.h"

// Two animated launchers firing 30 coins, the money panel left in view.
class CoinShootCtrl42 : public CoinShootCtrlBase {
public:
    static constexpr int kThemeCoinID = 66;
    static constexpr int kCoinCount = 30;

    // Scene settings as the base, plus "shootAni1", "shootAni2" (animated launchers) and "effectObj".
    void Read(const ComponentData& data) override;

    // The launchers stand where the scene puts them.
    void Adapt() override {}
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;

    Handle<GameObject> shootAni1, shootAni2, effectObj;

protected:
    void SetUpIdle() override;

private:
    Routine IShootCoins();
    void SetLaunchersOn(bool on);
};
