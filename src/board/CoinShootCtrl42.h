#pragma once

#include "board/CoinShootCtrlBase.h"

// Two animated launchers firing 30 coins, the money panel left in view.
class CoinShootCtrl42 : public CoinShootCtrlBase {
public:
    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;
};
