#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;
class Image;
class Text;

// The goal panel: explains a cash-out goal the player has not reached yet (part 1 cash, 2 points,
// 3 fruits) with the goal, what the player has and a progress bar.
class CashOutPanel : public Behaviour {
public:
    static constexpr int kCashPart = 1;
    static constexpr int kPointsPart = 2;
    static constexpr int kFruitPart = 3;

    // Scene settings: "closeBtn", "cashPart", "coinPart", "fruitPart", "cashMaxText", "coinMaxText",
    // "fruitMaxText", "cashDescText", "coinDescText", "fruitDescText", "curCashText", "curCoinText",
    // "fruitText", "cashProgress", "coinProgress", "fruitProgress".
    void Read(const ComponentData& data) override;
    void Start() override;

    // Shows one part; other values show none.
    void UpdateUI(int showPart);
    // Shows the panel on one part (for screens without the main screen's panel list).
    void ShowPart(int showPart);
    void OnClosePanel();

    Handle<Button> closeBtn;
    Handle<GameObject> cashPart, coinPart, fruitPart;
    Handle<Text> cashMaxText, coinMaxText, fruitMaxText;
    Handle<Text> cashDescText, coinDescText, fruitDescText;
    Handle<Text> curCashText, curCoinText, fruitText;
    Handle<Image> cashProgress, coinProgress, fruitProgress;

private:
    void ShowCash();
    void ShowPoints();
    void ShowFruits();
};
