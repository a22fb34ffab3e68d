#pragma once

#include "board/CoinShootCtrlBase.h"

// The figure that spits a stream of 30 gold coins.
class CoinShootCtrl4 : public CoinShootCtrlBase {
public:
    static constexpr int kThemeCoinID = 41;
    static constexpr int kCoinCount = 30;

    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;

protected:
    void SetUpIdle() override;

private:
    Routine IShootCoins();
};
