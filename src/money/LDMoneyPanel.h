#pragma once

#include "money/RewardFlyPool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

class Button;
class GameObject;
class Text;

// The money bar of the lucky-draw screen: the player's cash and points, kept current by the ledger's
// (or the cash-out service's) answers; each is a button that opens the goal panel of what it counts when
// no game is running. Prizes taken from the prize panel fly into it.
class LDMoneyPanel : public Behaviour {
public:
    // Reward type 2 is points; any other type flies as cash.
    static constexpr int kPointsType = 2;

    static LDMoneyPanel* sInstance;

    // Scene settings: "coinText", "moneyText" (Text), "coinBtn", "moneyBtn" (Button), "flyCloneEffect"
    // (the cash icon), "flyCloneEffect2" (the points icon; the cash icon when absent). The goal panel is
    // the screen's ("cashOutPanel" of the lucky-draw menu).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateGoldInfo();
    // A balance answer: only the texts change.
    void UpdateValue(bool success);
    // The goal panel on the cash part (1) or the points part (2); refused while a game runs.
    void OnOpenZorbit(int goalPart);
    // A prize of the reward type flying from a point of the canvas (canvas units) into its button.
    void FlyEffect(Vector2 startPosition, int type, float delay);
    const RewardFlyPool& pool() const { return flyPool; }

    Handle<Text> coinText;
    Handle<Text> moneyText;
    Handle<Button> coinBtn;
    Handle<Button> moneyBtn;
    Handle<GameObject> flyCloneEffect;
    Handle<GameObject> flyCloneEffect2;

private:
    // Quicker than the board's and silent: the prize panel has just played its own sound.
    RewardFlyPool flyPool{RewardFlyPool::Motion{0.1f, 1.0f, "", 40, 40}};
};
