#pragma once

#include "board/CoinShootCtrlBase.h"

// A decoration that fires 30 coins and lingers two seconds after.
class CoinShootCtrl5 : public CoinShootCtrlBase {
public:
    static constexpr int kThemeCoinID = 67;
    static constexpr int kCoinCount = 30;

    CoinShootCtrl5() = default;

    // Scene settings as the base, plus "shootAni1" (the decoration's animator).
    void Read(const ComponentData& data) override;

    void Adapt() override;
    void PopShootReward() override;
    void StartShootCoins() override;
    void PopRamdomObj(int iconID, int posidx) override;

    Handle<GameObject> shootAni1;

protected:
    // The decoration that starts firing sooner shares this show with its own coin and lead.
    CoinShootCtrl5(int themeCoinID, float leadSeconds, bool animatorAtOnce)
        : mThemeCoinID(themeCoinID), mLeadSeconds(leadSeconds), mAnimatorAtOnce(animatorAtOnce) {}

    void SetUpIdle() override;

private:
    Routine IShootCoins();

    int mThemeCoinID = kThemeCoinID;
    float mLeadSeconds = 0.8f;
    bool mAnimatorAtOnce = false;
};
