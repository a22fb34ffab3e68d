#pragma once

#include "board/CoinShootCtrlBase.h"

// The dancers' shooter: three volleys, one coin per muzzle, a second apart.
class CoinShootCtrl : public CoinShootCtrlBase {
public:
    static constexpr int kThemeCoinID = 35;

    // Scene settings as the base, plus "figureAniTarget" (the dancer group).
    void Read(const ComponentData& data) override;

    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;

    Handle<GameObject> figureAniTarget;

protected:
    void SetUpIdle() override;

private:
    Routine IShootCoins();
};
