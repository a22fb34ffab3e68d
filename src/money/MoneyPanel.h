#pragma once

#include "money/RewardFlyPool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;
class Text;

// The money bar of the board screen: the player's cash and points, shown to money users only, each a
// button that opens the goal panel of what it counts (how far the cash is from a cash-out, the points
// from a gift card), and the icons of won cash and points flying into it. Balances come from the local ledger for players whose rewards the game books itself, else from
// the service's last known balance; both refresh the bar when they change.
class MoneyPanel : public Behaviour {
public:
    // Reward type 2 is points; any other type flies as cash.
    static constexpr int kPointsType = 2;
    static constexpr int MaxCatchPoolAmount = 20;
    static constexpr int effectObjMaxCount = 20;

    // Scene settings: "coinText", "cashText", "coinBtn", "cashBtn", "flyCloneEffect" (points icon),
    // "flyCloneEffect2" (cash icon), "coinBtnPos", "cashBtnPos" (where the icons land), "startTrans"
    // (where they set off).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateGoldInfo();
    // A balance answer: on success the texts and the theme unlocks are checked again.
    void UpdateValue(bool success);
    // The bar's buttons are shown exactly for money users.
    void UpdateUserType();
    void ShowSelf();
    void HideSelf();
    // The bar's buttons: the goal panel on the cash part (1) or the points part (2).
    void OnOpenZorbit(int goalPart);

    // A won reward's icon from the default start point.
    void FlyEffect(int type, float delay);
    // A won reward's icon from a point of the canvas (canvas units).
    void FlyEffect(Vector2 startPosition, int type, float delay);
    // Icons flying now.
    int effectObjCount() const { return flyPool.InFlight(); }
    const RewardFlyPool& pool() const { return flyPool; }

    static MoneyPanel* s_Instance;
    // The name the board's other code knows the bar by.
    static MoneyPanel*& sInstance;

    Handle<Text> coinText, cashText;
    Handle<Button> coinBtn, cashBtn;
    Handle<GameObject> flyCloneEffect, flyCloneEffect2;
    Handle<GameObject> coinBtnPos, cashBtnPos, startTrans;

private:
    void SetButtonsShown(bool shown);

    RewardFlyPool flyPool{RewardFlyPool::Motion{.lerpPerFrame = 0.08f,
                                                .arriveDistance = 1.0f,
                                                .sound = "add",
                                                .maxInFlight = effectObjMaxCount,
                                                .maxPooled = MaxCatchPoolAmount}};
};
