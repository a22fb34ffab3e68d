#pragma once

#include "board/CoinShootCtrlBase.h"

// A decoration that fires 30 coins and lingers two seconds after.
class CoinShootCtrl5 : public CoinShootCtrlBase {
public:
    static constexpr int kThemeCoinID = 67;
    static constexpr int kCoinCount = 30;

    // Scene settings as the base, plus "shootAni1" (the decoration's animator).
    void Read(const ComponentData& data) override;

    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;

    Handle<GameObject> shootAni1;

protected:
    void SetUpIdle() override;

private:
    Routine IShootCoins();
};
