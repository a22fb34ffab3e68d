#pragma once

#include "board/CoinShootCtrlBase.h"

// The figure that appears, launches three volleys and disappears.
class CoinShootCtrl2 : public CoinShootCtrlBase {
public:
    static constexpr int kThemeCoinID = 36;

    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;

protected:
    void SetUpIdle() override;

private:
    Routine IShootCoins();
};
