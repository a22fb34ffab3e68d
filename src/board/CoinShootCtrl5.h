#pragma once

#include "board/CoinShootCtrlBase.h"

// A decoration that fires 30 coins and lingers two seconds after.
class CoinShootCtrl5 : public CoinShootCtrlBase {
public:
    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;
};
