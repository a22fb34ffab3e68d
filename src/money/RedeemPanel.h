#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class Text;

// The redeem panel of money users: progress towards the three cash-out goals ($100 of cash, 9,000,000
// points, all 36 fruits), each with a button that opens the cash-out service's screen once the goal is
// reached, or the goal panel that explains it before.
class RedeemPanel : public Behaviour {
public:
    static constexpr int kPointsGoal = 9'000'000;
    static constexpr double kCashGoalDollars = 100.0;
    static constexpr int kFruitGoal = 36;

    // Scene settings: "closeBtn", "coinBtn", "cashBtn", "luckyBtn", "fruitBtn", "coinProgressText",
    // "cashProgressText", "fruitProgressText".
    void Read(const ComponentData& data) override;
    void Start() override;

    void UpdateUI();
    void OnOpenZorbit();
    void OnOpenGiftCard();
    void OnFakeOpenZorbit();
    void OnShowFruitView();
    void OnClosePanel();

    Handle<Button> closeBtn, coinBtn, cashBtn, luckyBtn, fruitBtn;
    Handle<Text> coinProgressText, cashProgressText, fruitProgressText;
};
