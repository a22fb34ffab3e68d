#pragma once

#include <array>
#include <vector>

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class AnimationPlayer;
class Button;
class Image;
class Text;

// Break the egg: three hammers for nine eggs with hidden scores; the scores fill a chest's bar, a full
// bar upgrades the chest (up to level 3), a video buys one more round of three, and the chest then pays
// a random mix of coins, items and keys through the chest reward panel. After three poor first rounds
// the next first round is sure to score well.
class BreakEggPanel : public Behaviour {
public:
    static constexpr std::array<int, 9> randomScoreList = {5, 5, 10, 15, 20, 25, 30, 40, 50};
    static constexpr std::array<int, 3> boxUpgradeScore = {80, 110, 1000};
    static constexpr std::array<int, 3> boxValue = {40, 80, 120};
    static constexpr std::array<int, 6> itemValueList = {10, 30, 50, 20, 20, 50};
    static constexpr int kEggs = 9;
    static constexpr int kHammers = 3;
    static constexpr int kGoodRound = 80;
    static constexpr int kFlyFrames = 30;
    // Reward-panel entries of the six egg rewards: coins, shake, wall, ten-coin, key 1, key 2.
    static constexpr std::array<int, 6> kRewardEntry = {0, 1, 2, 3, 4, 5};

    // Answers the HUD's "ResetGame" message.
    BreakEggPanel();

    // Scene settings: "eggs" (nine buttons, each with an "Egg" image and a "Score" text), "hammers",
    // "hammersUsed" (three each), "box" (image), "boxAni", "stars" (three), "progressObj",
    // "progressFill", "progressText", "scoreTarget", "upgradePart", "upCurBox", "upNextBox",
    // "upCurStars", "upNextStars", "upFill", "upText", "adBtn", "skipBtn", "finalPart", "finalBox",
    // "finalStars", "okBtn", "upgradeEffect", "closeBtn".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetGame();
    void ResetEgg();
    void UpdateBoxUI();
    void OnBreakEgg(int eggIdx);
    int GetRandomScoreIndex() const;
    std::vector<int> GetLeftScoreIndex() const;
    static void AddLower80();
    static void ClearLower80();
    static bool IsMustSuper80();
    void ShowUpgradePart();
    void ShowFinalPart();
    void OnWatchAd();
    void OnWatchAdSuccess();
    void OnSkipAd();
    void OnClickOk();
    // The close button: the chest as it stands is taken.
    void OnClose();
    void ShowReward();
    // Six amounts worth totalValue, at least two kinds; keys only while the day's egg key budget lasts.
    static std::vector<int> GetRewardIDs(int totalValue);

    int curScore = 0;
    int roundID = 1;
    int boxLevel = 1;
    int breakEggCount = 0;
    std::vector<int> breakEggIDList;
    std::vector<int> rewardIDList;
    int lastProgress = 0;
    std::vector<int> rewardList;
    // Eggs broken since the scene was built.
    int eggsBroken = 0;
    // The count-up and reveal are running; the buttons wait.
    bool isAnimating = false;
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;

    std::vector<Handle<GameObject>> eggs, hammers, hammersUsed, stars, upCurStars, upNextStars, finalStars;
    Handle<Image> box, progressFill, upCurBox, upNextBox, upFill, finalBox;
    Handle<Text> progressText, upText;
    Handle<AnimationPlayer> boxAni;
    Handle<GameObject> progressObj, scoreTarget, upgradePart, finalPart, upgradeEffect;
    Handle<Button> adBtn, skipBtn, okBtn, closeBtn;

private:
    Routine IBreakEffAni();
    void ShowStars(const std::vector<Handle<GameObject>>& list, int count) const;
    void ShowProgress(int value);
    void SetEggPicture(int eggIdx, const char* sprite) const;
    void PlayEgg(int eggIdx, const char* state) const;
    Text* EggScore(int eggIdx) const;

    bool mWired = false;
    bool mRewardShown = true;
};
