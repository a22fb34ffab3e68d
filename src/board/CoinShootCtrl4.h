#pragma once

#include "board/CoinShootCtrlBase.h"

// The figure that spits a stream of 30 gold coins.
class CoinShootCtrl4 : public CoinShootCtrlBase {
public:
    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;
};
