#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

class Button;
class GameObject;
class Text;

// The money bar of the lucky-draw screen: the player's cash and points, kept current by the ledger's
// (or the cash-out service's) answers; its buttons open the service's detail screen when no game is
// running. Prizes taken from the prize panel fly into it.
class LDMoneyPanel : public Behaviour {
public:
    static LDMoneyPanel* sInstance;

    // Scene settings: "coinText", "moneyText" (Text), "coinBtn", "moneyBtn" (Button), "flyCloneEffect".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGoldInfo();
    // A balance answer: only the texts change.
    void UpdateValue(bool success);
    void OnOpenZorbit();
    // A prize of the reward type (2 points, else cash) flying from a screen point into its button.
    void FlyEffect(Vector2 startPosition, int type, float delay);

    Handle<Text> coinText;
    Handle<Text> moneyText;
    Handle<Button> coinBtn;
    Handle<Button> moneyBtn;
    Handle<GameObject> flyCloneEffect;
};
