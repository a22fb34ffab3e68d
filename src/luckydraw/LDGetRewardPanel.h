#pragma once

#include <optional>

#include "money/RewardInCustomEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AnimationPlayer;
class Button;
class DigitSpr;
class GameObject;

// The prize panel every lucky-draw game ends in: it shows the prize (cash or coins, in digit pictures),
// credits it at once (the local ledger or the cash-out service) and counts the win against the prize's
// budget; OK closes it and flies the money into the screen's money bar.
class LDGetRewardPanel : public Behaviour {
public:
    static LDGetRewardPanel* sInstance;

    // Scene settings: "panel" (the visible part), "ani" (AnimationPlayer with "GetReward"), "cashPart",
    // "coinPart", "cashDigit", "coinDigit" (DigitSpr), "okBtn".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    // Shows, credits and records one prize.
    void ShowReward(int rewardID, int type, float value);
    void OnClickOk();
    void OnLaunchBack(bool bSuccess, const std::optional<RewardInCustomEvent>& reward);
    void OnClose() {}
    bool IsShown() const;

    int rewardType = 1;
    // Prizes shown since the scene was made (the bot's and the tests' count).
    int prizesShown = 0;

    Handle<GameObject> panel;
    Handle<AnimationPlayer> ani;
    Handle<GameObject> cashPart;
    Handle<GameObject> coinPart;
    Handle<DigitSpr> cashDigit;
    Handle<DigitSpr> coinDigit;
    Handle<Button> okBtn;
};
