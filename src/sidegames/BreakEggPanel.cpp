// Break the egg. Each egg's score is drawn when it breaks, from the nine scores not yet used this round;
// the six left unbroken then show what they would have given. A first round under 80 counts towards the
// sure round: after three in a row only the four best scores can come up.
#include "sidegames/BreakEggPanel.h"

#include <algorithm>
#include <string>

#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/KeyRewardPanel.h"
#include "sidegames/PanelParts.h"
#include "sidegames/SideGameState.h"
#include "ui/AudioManager.h"

namespace {

constexpr const char* kLowScoreKey = "break_egg_lowscore_count";
// Indices 5 to 8 score 25, 30, 40 and 50, so even the three lowest make 95, above the 80 of a good
// round.
constexpr int kSureFirstIndex = 5;
// Padding for the reveal list: ten more entries of index 7, which scores 40. Nine eggs leave six
// scores for six unbroken eggs and never reach it; it keeps the index in range if the scene holds
// more eggs.
constexpr int kRevealFillIndex = 7;
constexpr int kRevealFill = 10;
// Points the bar gains per frame while counting up.
constexpr int kCountStep = 3;
const Color kRevealColor{0.55f, 0.55f, 0.55f, 1.0f};

std::string BoxSprite(int level) {
    return "box_close_" + std::to_string(std::clamp(level, 1, 3));
}

// Gives a zero vector when the object or its rectangle is missing.
Vector2 CanvasCentre(const GameObject* object) {
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->CanvasRect().center() : Vector2{};
}

}  // namespace

BreakEggPanel::BreakEggPanel() {
    RegisterMessageHandler("ResetGame", [this](const std::string&) { ResetGame(); });
}

void BreakEggPanel::Read(const ComponentData& data) {
    eggs = data.GetObjectRefs("eggs");
    hammers = data.GetObjectRefs("hammers");
    hammersUsed = data.GetObjectRefs("hammersUsed");
    stars = data.GetObjectRefs("stars");
    upCurStars = data.GetObjectRefs("upCurStars");
    upNextStars = data.GetObjectRefs("upNextStars");
    finalStars = data.GetObjectRefs("finalStars");
    box = data.GetRef<Image>("box");
    boxAni = data.GetRef<AnimationPlayer>("boxAni");
    progressObj = data.GetObjectRef("progressObj");
    progressFill = data.GetRef<Image>("progressFill");
    progressText = data.GetRef<Text>("progressText");
    scoreTarget = data.GetObjectRef("scoreTarget");
    upgradePart = data.GetObjectRef("upgradePart");
    upCurBox = data.GetRef<Image>("upCurBox");
    upNextBox = data.GetRef<Image>("upNextBox");
    upFill = data.GetRef<Image>("upFill");
    upText = data.GetRef<Text>("upText");
    adBtn = data.GetRef<Button>("adBtn");
    skipBtn = data.GetRef<Button>("skipBtn");
    finalPart = data.GetObjectRef("finalPart");
    finalBox = data.GetRef<Image>("finalBox");
    okBtn = data.GetRef<Button>("okBtn");
    upgradeEffect = data.GetObjectRef("upgradeEffect");
    closeBtn = data.GetRef<Button>("closeBtn");
}

void BreakEggPanel::Awake() {
    // Listeners are added once; a second set would run every handler twice for one tap.
    if (mWired) return;
    mWired = true;
    for (int i = 0; i < static_cast<int>(eggs.size()); ++i) {
        if (Button* egg = eggs[i] ? eggs[i]->GetComponent<Button>() : nullptr)
            egg->onClick.AddListener([this, i] { OnBreakEgg(i); });
    }
    PanelParts::OnClicks<BreakEggPanel>(this, AudioManager::NormalButtonClick,
                                        {{adBtn, &BreakEggPanel::OnWatchAd},
                                         {skipBtn, &BreakEggPanel::OnSkipAd},
                                         {okBtn, &BreakEggPanel::OnClickOk}});
    PanelParts::OnClicks<BreakEggPanel>(this, AudioManager::CloseButtonClick,
                                        {{closeBtn, &BreakEggPanel::OnClose}});
}

void BreakEggPanel::OnEnable() {
    AudioManager::SetOtherSoundState(false);
}
void BreakEggPanel::OnDisable() {
    AudioManager::SetOtherSoundState(true);
}

// ---- Low-score guarantee ----------------------------------------------------------------------------

void BreakEggPanel::AddLower80() {
    PrefsStore::SetInt(kLowScoreKey, SideGameState::ReadChecked(kLowScoreKey, 0, 0, 1000) + 1);
}
void BreakEggPanel::ClearLower80() {
    PrefsStore::SetInt(kLowScoreKey, 0);
}
// True from the third low first round in a row. The count changes only when a round's last egg
// breaks, so the answer holds for the whole round.
bool BreakEggPanel::IsMustSuper80() {
    return SideGameState::ReadChecked(kLowScoreKey, 0, 0, 1000) > 2;
}

// ---- Rounds -----------------------------------------------------------------------------------------

void BreakEggPanel::ResetGame() {
    GameMain::Upload103("push_egg_play", "", "", "");
    curScore = 0;
    roundID = 1;
    boxLevel = 1;
    lastProgress = 0;
    // The flag starts out true, so nothing can be paid before the first ResetGame; clearing it
    // here allows one payout for this game.
    mRewardShown = false;
    ResetEgg();
    UpdateBoxUI();
}

// Prepares nine whole eggs for either round. Score, chest level and round number are left alone,
// because the second round builds on them; ResetGame sets those itself. Both callers run
// UpdateBoxUI afterwards to redraw the chest and its bar.
void BreakEggPanel::ResetEgg() {
    StopAllRoutines();
    // A routine stopped above never reaches its own reset of this flag, and the close and video
    // buttons would stay blocked.
    isAnimating = false;
    // A chest that reached level 3 in the last game has hidden the bar.
    PanelParts::SetShown(progressObj, true);
    breakEggCount = 0;
    breakEggIDList.clear();
    // Makes all nine scores available again, including those drawn in the first round.
    rewardIDList.clear();
    PanelParts::SetShown(upgradeEffect, false);
    for (int i = 0; i < static_cast<int>(eggs.size()); ++i) {
        PanelParts::SetShown(eggs[i], true);
        SetEggPicture(i, "egg_whole");
        if (Image* picture = PanelParts::Find<Image>(eggs[i].Get(), "Egg")) picture->color = Color::White();
        PlayEgg(i, "Egg1");
        if (Text* score = EggScore(i)) {
            score->SetText(std::string());
            // The flight in IBreakEffAni moved the label to the chest. Zero is its resting place,
            // and the flight measures its way from there.
            if (RectTransform* rect = score->gameObject()->GetComponent<RectTransform>())
                rect->anchoredPosition = {0, 0};
        }
    }
    for (int h = 0; h < kHammers; ++h) {
        if (h < static_cast<int>(hammers.size())) PanelParts::SetShown(hammers[h], true);
        if (h < static_cast<int>(hammersUsed.size())) PanelParts::SetShown(hammersUsed[h], false);
    }
    PanelParts::SetShown(upgradePart, false);
    PanelParts::SetShown(finalPart, false);
    PanelParts::SetShown(closeBtn, true);
}

void BreakEggPanel::ShowStars(const std::vector<Handle<GameObject>>& list, int count) const {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        PanelParts::SetShown(list[i], i < count);
}

// Writes the same fill and caption to the panel's bar and the upgrade offer's bar. The limit
// depends on the chest level: 15 points read 15/80 at level 1 and 15/110 at level 2.
void BreakEggPanel::ShowProgress(int value) {
    const int threshold = boxUpgradeScore[static_cast<std::size_t>(std::clamp(boxLevel, 1, 3) - 1)];
    const float fill = static_cast<float>(value) / static_cast<float>(threshold);
    const std::string caption = std::to_string(value) + "/" + std::to_string(threshold);
    if (Image* bar = progressFill.Get()) bar->fillAmount = fill;
    if (Text* text = progressText.Get()) text->SetText(caption);
    if (Image* bar = upFill.Get()) bar->fillAmount = fill;
    if (Text* text = upText.Get()) text->SetText(caption);
}

void BreakEggPanel::UpdateBoxUI() {
    if (Image* picture = box.Get()) picture->SetSprite(BoxSprite(boxLevel));
    ShowStars(stars, boxLevel);
    if (boxLevel > 2) PanelParts::SetShown(progressObj, false);
    ShowProgress(curScore);
}

void BreakEggPanel::SetEggPicture(int eggIdx, const char* sprite) const {
    if (Image* picture = PanelParts::Find<Image>(eggs[eggIdx].Get(), "Egg")) picture->SetSprite(sprite);
}

void BreakEggPanel::PlayEgg(int eggIdx, const char* state) const {
    if (AnimationPlayer* ani = PanelParts::Find<AnimationPlayer>(eggs[eggIdx].Get(), "Egg")) ani->Play(state);
}

Text* BreakEggPanel::EggScore(int eggIdx) const {
    return PanelParts::Find<Text>(eggs[eggIdx].Get(), "Score");
}

// Picks evenly among the indices not drawn this round. In a sure round only the top four count,
// until the score reaches 80: after 50 and 40 the third egg draws from all seven left.
int BreakEggPanel::GetRandomScoreIndex() const {
    const bool sure = IsMustSuper80() && curScore < kGoodRound && roundID == 1;
    std::vector<int> candidates;
    for (int i = sure ? kSureFirstIndex : 0; i < kEggs; ++i) {
        if (std::find(rewardIDList.begin(), rewardIDList.end(), i) == rewardIDList.end())
            candidates.push_back(i);
    }
    if (candidates.empty()) return 0;
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// Lists the undrawn indices in rising order, so the reveal shows rising scores. With 0, 4 and 8
// drawn, the unbroken eggs read 5, 10, 15, 25, 30, 40.
std::vector<int> BreakEggPanel::GetLeftScoreIndex() const {
    std::vector<int> left;
    for (int i = 0; i < kEggs; ++i) {
        if (std::find(rewardIDList.begin(), rewardIDList.end(), i) == rewardIDList.end()) left.push_back(i);
    }
    left.insert(left.end(), kRevealFill, kRevealFillIndex);
    return left;
}

// Takes one hammer for one new egg and ignores taps on a broken egg or after the third. The score
// is added to curScore at once, but the bar and the chest level follow only in IBreakEffAni, after
// the last egg.
void BreakEggPanel::OnBreakEgg(int eggIdx) {
    if (breakEggCount >= kHammers || eggIdx < 0 || eggIdx >= static_cast<int>(eggs.size())) return;
    if (std::find(breakEggIDList.begin(), breakEggIDList.end(), eggIdx) != breakEggIDList.end()) return;
    ++breakEggCount;
    ++eggsBroken;
    breakEggIDList.push_back(eggIdx);
    for (int h = 0; h < kHammers; ++h) {
        // Hammers are used up from the end of the row: after the first egg, 0 and 1 are unused and
        // 2 is spent.
        const bool unused = h < kHammers - breakEggCount;
        if (h < static_cast<int>(hammers.size())) PanelParts::SetShown(hammers[h], unused);
        if (h < static_cast<int>(hammersUsed.size())) PanelParts::SetShown(hammersUsed[h], !unused);
    }
    SetEggPicture(eggIdx, "egg_cracked_1");
    PlayEgg(eggIdx, "Egg2");
    AudioManager::PlaySoundStatic("breakEgg");
    const int index = GetRandomScoreIndex();
    rewardIDList.push_back(index);
    const int score = randomScoreList[static_cast<std::size_t>(index)];
    if (Text* caption = EggScore(eggIdx)) caption->SetText("+" + std::to_string(score));
    curScore += score;
    if (breakEggCount < kHammers) return;

    // Only a first round can add to the count, but either round can clear it. A first round of 50
    // adds one; if the video round then lifts the score to 90, the count returns to zero.
    if (roundID == 1 && curScore < kGoodRound) AddLower80();
    if (curScore >= kGoodRound) ClearLower80();
    if (roundID == 1) {
        const std::vector<int> left = GetLeftScoreIndex();
        std::size_t next = 0;
        for (int i = 0; i < static_cast<int>(eggs.size()); ++i) {
            if (std::find(breakEggIDList.begin(), breakEggIDList.end(), i) != breakEggIDList.end()) continue;
            if (Text* caption = EggScore(i)) caption->SetText(std::to_string(randomScoreList[left[next++]]));
            if (Image* picture = PanelParts::Find<Image>(eggs[i].Get(), "Egg")) picture->color = kRevealColor;
            PlayEgg(i, "Egg5");
        }
    }
    // Set before the routine starts, so neither closing nor a video can interrupt the count-up.
    isAnimating = true;
    PanelParts::SetShown(closeBtn, false);
    StartRoutine(IBreakEffAni());
}

// Plays the end of a round: the eggs open, their scores fly to the chest, the bar counts up with
// upgrades on the way, and then the offer or the final chest appears. This is where boxLevel
// rises.
Routine BreakEggPanel::IBreakEffAni() {
    co_await WaitSeconds{1.2f};
    for (int egg : breakEggIDList) {
        SetEggPicture(egg, "egg_cracked_2");
        PlayEgg(egg, "Egg3");
    }
    co_await WaitSeconds{0.33f};
    for (int egg : breakEggIDList) {
        SetEggPicture(egg, "egg_broken");
        PlayEgg(egg, "Egg4");
    }
    AudioManager::PlaySoundStatic("pointFly");

    std::vector<std::pair<RectTransform*, Vector2>> flights;
    const Vector2 target = CanvasCentre(scoreTarget.Get());
    for (int egg : breakEggIDList) {
        Text* caption = EggScore(egg);
        RectTransform* rect = caption ? caption->gameObject()->GetComponent<RectTransform>() : nullptr;
        // The way is measured while the labels are still at rest; measured during the flight it
        // would shrink with each frame.
        if (rect) flights.emplace_back(rect, target - rect->CanvasRect().center());
    }
    for (int k = 1; k <= kFlyFrames; ++k) {
        for (auto& [rect, way] : flights)
            rect->anchoredPosition = way * (static_cast<float>(k) / kFlyFrames);
        // The labels are emptied on the frame in which they arrive.
        if (k == kFlyFrames) {
            for (int egg : breakEggIDList)
                if (Text* caption = EggScore(egg)) caption->SetText(std::string());
        }
        co_await NextFrame{};
    }

    // The second round goes on from where the bar stopped, not from zero.
    int shown = roundID == 1 ? 0 : lastProgress;
    bool upgraded = false;
    while (shown < curScore) {
        shown = std::min(shown + kCountStep, curScore);
        ShowProgress(shown);
        co_await NextFrame{};
        const int threshold = boxUpgradeScore[static_cast<std::size_t>(boxLevel - 1)];
        // A full bar takes its limit off the score and starts again at zero. 95 points at level 1
        // count up to 81, then leave 15 at level 2. One run can pass two levels: 75 carried over
        // plus 120 makes 195, which pays 80 and 110 and ends at level 3 with 5.
        if (shown >= threshold && boxLevel < 3) {
            curScore -= threshold;
            ++boxLevel;
            if (boxLevel > 2) PanelParts::SetShown(progressObj, false);
            shown = 0;
            upgraded = true;
        }
    }
    // Equals curScore here, after the upgrades took their share.
    lastProgress = shown;
    // However many levels were gained, the effect plays once, and the chest picture changes only
    // after it.
    if (upgraded) {
        PanelParts::SetShown(upgradeEffect, true);
        if (AnimationPlayer* ani = boxAni.Get()) ani->Play("BoxPart_upgrade1");
        AudioManager::PlaySoundStatic("boxUpgrade");
        co_await WaitSeconds{1.4f};
        UpdateBoxUI();
        PanelParts::SetShown(upgradeEffect, false);
        co_await WaitSeconds{0.5f};
    }
    co_await WaitSeconds{1.0f};
    // Cleared before the next part appears, because OnWatchAd and OnClose do nothing while it is
    // set.
    isAnimating = false;
    // The extra round is offered once, after the first round, while the chest can still rise.
    if (boxLevel <= 2 && roundID == 1)
        ShowUpgradePart();
    else
        ShowFinalPart();
}

// ---- Result -----------------------------------------------------------------------------------------

void BreakEggPanel::ShowUpgradePart() {
    if (upCurBox) upCurBox->SetSprite(BoxSprite(boxLevel));
    // Stays within the three chest pictures, since the offer comes only at level 1 or 2.
    if (upNextBox) upNextBox->SetSprite(BoxSprite(boxLevel + 1));
    ShowStars(upCurStars, boxLevel);
    ShowStars(upNextStars, boxLevel + 1);
    ShowProgress(curScore);
    PanelParts::SetShown(upgradePart, true);
    PanelParts::SetShown(closeBtn, true);
}

void BreakEggPanel::ShowFinalPart() {
    if (finalBox) finalBox->SetSprite(BoxSprite(boxLevel));
    ShowStars(finalStars, boxLevel);
    PanelParts::SetShown(upgradePart, false);
    PanelParts::SetShown(finalPart, true);
    PanelParts::SetShown(closeBtn, true);
}

void BreakEggPanel::OnWatchAd() {
    if (!showRewardedAd || roundID != 1 || isAnimating) return;
    // The video can end after this panel is gone, so the callback holds a handle, not the bare
    // pointer. Its checks also drop a second report of the same video, and one that comes after
    // the reward was taken.
    Handle<BreakEggPanel> self(this);
    showRewardedAd([self] {
        if (BreakEggPanel* panel = self.Get(); panel && panel->roundID == 1 && !panel->mRewardShown)
            panel->OnWatchAdSuccess();
    });
}

// Raises the round number first, which closes the offer; the score and chest level carry over into
// the three new eggs.
void BreakEggPanel::OnWatchAdSuccess() {
    GameMain::Upload103("push_egg_ad", "", "", "");
    ++roundID;
    ResetEgg();
    UpdateBoxUI();
}

void BreakEggPanel::OnSkipAd() {
    ShowReward();
}
void BreakEggPanel::OnClickOk() {
    ShowReward();
}
// Works between eggs too. The payout follows boxLevel, so points not yet counted into the bar add
// nothing.
void BreakEggPanel::OnClose() {
    if (isAnimating) return;
    ShowReward();
}

// The skip, OK and close buttons all end here. The flag is set before anything else, so one game
// pays once however many of them are tapped.
void BreakEggPanel::ShowReward() {
    if (mRewardShown) return;
    mRewardShown = true;
    PanelParts::SetShown(upgradePart, false);
    PanelParts::SetShown(finalPart, false);
    gameObject()->SetActive(false);
    // The chest level alone sets the worth: level 2 pays a mix worth 80.
    rewardList = GetRewardIDs(boxValue[static_cast<std::size_t>(std::clamp(boxLevel, 1, 3) - 1)]);
    // The reward panel pays the egg's own mix: saved before it shows, as every chest reward is.
    std::vector<int> amounts(KeyRewardPanel::kRewardEntries, 0);
    for (std::size_t item = 0; item < rewardList.size(); ++item)
        amounts[static_cast<std::size_t>(kRewardEntry[item])] += rewardList[item];
    // Stands outside the HUD check, so the reward is stored even when no HUD is there to show it.
    SideGameState::SavePendingReward({amounts, boxLevel, KeyRewardPanel::kEggPanel});
    if (MainMenu* hud = MainMenu::sInstance) {
        hud->ClosePanel("breakEggPanel");
        hud->ShowKeyRewardPanel(rewardList, boxLevel, KeyRewardPanel::kEggPanel);
    }
}

// Fills the worth with random items that still fit. Coins cost 10 and the chest worths and item
// values are multiples of 10, so something always fits and the rest comes out at exactly zero. For
// 40, a first pick of item 1 costs 30 and leaves 10, which only coins can fill.
std::vector<int> BreakEggPanel::GetRewardIDs(int totalValue) {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    const auto pick = [wallet](int firstItem, int valueLeft) {
        std::vector<int> fitting;
        for (int item = firstItem; item < static_cast<int>(itemValueList.size()); ++item) {
            if (itemValueList[static_cast<std::size_t>(item)] > valueLeft) continue;
            // Key items need budget left in the wallet; with no wallet they are never picked.
            if (item == 4 && (!wallet || wallet->GetBreakEggKeyCount(1) < 1)) continue;
            if (item == 5 && (!wallet || wallet->GetBreakEggKeyCount(2) < 1)) continue;
            fitting.push_back(item);
        }
        return fitting.empty()
                   ? -1
                   : fitting[static_cast<std::size_t>(Random::Range(0, static_cast<int>(fitting.size())))];
    };
    std::vector<int> amounts(itemValueList.size(), 0);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::fill(amounts.begin(), amounts.end(), 0);
        int left = totalValue;
        // The first pick skips coins, so each mix holds at least one other item.
        int item = pick(1, left);
        while (item >= 0) {
            ++amounts[static_cast<std::size_t>(item)];
            if (item == 4 && wallet) wallet->UseBreakEggKeyCount(1);
            if (item == 5 && wallet) wallet->UseBreakEggKeyCount(2);
            left -= itemValueList[static_cast<std::size_t>(item)];
            item = left > 0 ? pick(0, left) : -1;
        }
        // A mix of one kind, such as two of item 3 for 40, is drawn again. The limit on attempts
        // ends the search, and the last mix then stands.
        if (std::count_if(amounts.begin(), amounts.end(), [](int a) { return a > 0; }) >= 2) break;
    }
    // Coins were counted in units worth 10, and each unit pays five coins: 3 units become 15.
    amounts[0] *= 5;
    return amounts;
}
