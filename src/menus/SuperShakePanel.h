#pragma once

#include <array>
#include <vector>

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class Button;
class ComponentData;
class GameObject;

// The super-shake reward: a small random mix of coins and item uses worth 40 in all, granted as shown
// or doubled after a rewarded video.
class SuperShakePanel : public Behaviour {
public:
    // Reward kinds and what each is worth towards the total.
    static constexpr int KIND_COINS = 0;
    static constexpr int KIND_COIN_BUNDLE = 1;
    static constexpr int KIND_SHAKE_USE = 2;
    static constexpr int KIND_WALL_USE = 3;
    static constexpr std::array<int, 4> itemValueList = {1, 15, 25, 30};
    static constexpr int TOTAL_VALUE = 40;

    struct PickedRewards {
        // Picked kinds; coin bundles are already folded into coins.
        std::vector<int> rewardList;
        int coinAmount = 0;
    };
    // Refreshes when the HUD shows it ("UpdateUI" message).
    SuperShakePanel();

    // Draws a reward set worth totalValue from the game's random source.
    static PickedRewards PickRewards(int totalValue = TOTAL_VALUE);

    // Scene settings: "closeBtn", "thanksBtn", "adBtn", "rewardGrid" (where the cells go),
    // "rewardCellTemplate" (a hidden cell with an "Icon" image and "Amount" and "Name" texts).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // A fresh draw and its cells; the thanks button appears 2 s later.
    void UpdateUI();

    void OnThanksClick();
    void OnCloseClick();
    void OnAdClick();

    std::vector<int> rewardList;
    int coinAmount = 0;
    bool isDoubleReward = false;
    std::vector<Handle<GameObject>> rewardCells;

    Handle<Button> closeBtn;
    Handle<Button> thanksBtn;
    Handle<Button> adBtn;
    Handle<GameObject> rewardGrid;
    Handle<GameObject> rewardCellTemplate;
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;

private:
    Routine IShowThanks();
    void ClearCells();
    void AddCell(const char* sprite, int amount, int nameKey);
    bool Contains(int kind) const;
    // Grants the drawn set once per showing, then hides the panel.
    void GrantAndHide();

    bool mWired = false;
    bool mGranted = true;
};
