#pragma once

#include "board/CoinShootCtrlBase.h"

// The dancers' shooter: three volleys, one coin per muzzle, a second apart.
class CoinShootCtrl : public CoinShootCtrlBase {
public:
    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;
};
