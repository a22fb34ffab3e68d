#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AnimationPlayer;
class Button;
class CashOutPanel;
class GameObject;
class GGKPanel;
class LDGetRewardPanel;
class RectTransform;
class SlotMachine;
class SpinWheel;

// The lucky-draw screen: three game pages (slot game 0, wheel 1, scratch cards 2) under a bottom bar of
// page buttons, a home button back to the board, and the prize panel every game ends in. While a game
// runs (a card open, the wheel or the reels turning) the page buttons and home are refused.
class LuckyDrawMenu : public Behaviour {
public:
    static constexpr const char* kHomeScene = "Init";
    static constexpr int kSlotPage = 0;
    static constexpr int kWheelPage = 1;
    static constexpr int kScratchPage = 2;

    static LuckyDrawMenu* sInstance;
    // The page the screen opens on (-1: the scratch cards).
    static int sDeafultPage;
    static int sFirstShow;

    // Scene settings: "lhjBtn", "zzpBtn", "ggkBtn", "homeBtn" (Button), "selObj", "splitter1",
    // "splitter2", "bottomBar" (RectTransform), "bottomAni", "lhjBtnAni", "zzpBtnAni", "ggkBtnAni"
    // (AnimationPlayer), "bottomPart", "lhjPanel", "zzpPanel", "ggkPanel" (objects), "getRewardPanel",
    // "cashOutPanel" (the goal panel the money bar opens).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnSelLhj();
    void OnSelZzp();
    void OnSelGgk();
    void HideGamePanel();
    void AdaptBottom();
    bool IsInSpining() const;
    void ShowBtns(bool bShow);
    // The buttons as the screen's state allows: the open page's tab off, and home greyed while a game
    // runs (it is refused then). Pages call it when their game starts and ends.
    void RefreshButtons();
    void ShowGetRewardPanel(int rewardID);
    void OnClickHome();

    int selPartIndex = -1;
    float panelWidth = 1080.0f;

    Handle<Button> lhjBtn, zzpBtn, ggkBtn, homeBtn;
    Handle<RectTransform> selObj, splitter1, splitter2, bottomBar;
    Handle<AnimationPlayer> bottomAni, lhjBtnAni, zzpBtnAni, ggkBtnAni;
    Handle<GameObject> bottomPart, lhjPanel, zzpPanel, ggkPanel;
    Handle<LDGetRewardPanel> getRewardPanel;
    Handle<CashOutPanel> cashOutPanel;

private:
    // Opens a page unless a game runs or it is open already; returns whether it did.
    bool SelectPage(int page);
    SlotMachine* Slot() const;
    SpinWheel* Wheel() const;
    GGKPanel* Cards() const;
};
