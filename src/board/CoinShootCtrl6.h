#pragma once

#include "board/CoinShootCtrlBase.h"

// A decoration that starts firing at once and lingers two seconds after.
class CoinShootCtrl6 : public CoinShootCtrlBase {
public:
    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;
};
