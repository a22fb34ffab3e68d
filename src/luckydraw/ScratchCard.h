#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class ScratchMask;
class Text;
class UITouchListener;

// An opened scratch card: nine cells (one prize cell and the theme's icons) under a rub-off layer that
// the player's strokes clear. Revealing happens once: the prize is shown and paid through the prize
// panel and the card is marked used.
class ScratchCard : public Behaviour {
public:
    // More cleared pixels than this make closing the card reveal it.
    static constexpr int kStartedPixels = 10;

    // Scene settings: "itemImages" (nine Image), "itemTexts" (nine Text captions), "scratchMask",
    // "touchListener" (UITouchListener over the layer), "coinSpr", "moneySpr", "iconEffectSpr" (two
    // sprites), "cloneRewardBG" (highlight template).
    void Read(const ComponentData& data) override;
    void Awake() override;

    void SetRewards(const std::vector<int>& iconList, int rewardID, int cardid);
    void CreateRewardBG(GameObject* root, int index);
    void ShowRewards();
    // Started (more than a few pixels cleared) and not yet revealed.
    bool IsDoing() const;
    void FastDoing() { ShowRewards(); }

    std::vector<Handle<Image>> itemImages;
    std::vector<Handle<Text>> itemTexts;
    Handle<ScratchMask> scratchMask;
    Handle<UITouchListener> touchListener;
    std::string coinSpr = "icon_coin";
    std::string moneySpr = "icon_cash";
    std::vector<std::string> iconEffectSpr{"scratch_highlight_0", "scratch_highlight_1"};
    Handle<GameObject> cloneRewardBG;
    Handle<GameObject> rewardBGEffect;
    int rewardID = -1;
    int cardIndex = -1;
    bool rewardCollected = false;
    std::vector<int> cells;
};
