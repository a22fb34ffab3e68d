/*
 * Shows what a new level brings and hands it out. UpdateUI reads the wallet's level, looks up its
 * row and fills the panel with an item reward, an activity, or just the level number. An activity
 * is unlocked as soon as it is shown, while an item is granted in OnClosePanel. The fields
 * lockActivityID, rewardID and rewardAmount carry the choice from one to the other, with -1 for
 * none, and isCanClose keeps the panel open for a short time first.
 */
#include "menus/LevelUpPanel.h"

#include <algorithm>

#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

// The name text of each reward item 1..15.
constexpr int kRewardItemNames[CoinCtrl::REWARD_ITEM_COUNT] = {
    TextKeys::kRewardCoins,     TextKeys::kRewardShake,   TextKeys::kRewardWall,   TextKeys::kRewardTenCoin,
    TextKeys::kRewardKey,       TextKeys::kRewardKey,     TextKeys::kRewardKey,    TextKeys::kRewardKey,
    TextKeys::kRewardKey,       TextKeys::kRewardSmallExp, TextKeys::kRewardBigExp, TextKeys::kRewardSlotChance,
    TextKeys::kRewardEgg,       TextKeys::kRewardMole,    TextKeys::kRewardMystery};
constexpr int kActivityNames[] = {TextKeys::kActivitySpecialCoin, TextKeys::kActivityLuckyDraw,
                                  TextKeys::kActivityKeyChests};
// Activity 1 (the special coin) lives on the board itself; later ones are found in the activities menu.
constexpr int kFirstMenuActivity = 2;
constexpr const char* kLevelUpTab = "7";

// Entry index - 1 of a 1-based list, or fallback.
template <class T>
T At(const std::vector<T>& list, int index, T fallback) {
    // Index 3 reads list[2]; index 0, or one past the end, gives the fallback, so a short sprite
    // list in the scene does no harm.
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index - 1)]
                                                                 : fallback;
}

}  // namespace

void LevelUpPanel::Read(const ComponentData& data) {
    levelText = data.GetRef<Text>("levelText");
    nameText = data.GetRef<Text>("nameText");
    descText = data.GetRef<Text>("descText");
    icon = data.GetRef<Image>("icon");
    activityObj = data.GetObjectRef("activityObj");
    closeBtn = data.GetRef<Button>("closeBtn");
    activitySprList = data.GetStrings("activitySprList");
    rewardItemSprList = data.GetStrings("rewardItemSprList");
}

void LevelUpPanel::Start() {
    if (Button* button = closeBtn.Get()) {
        button->onClick.AddListener([this] {
            // The sound plays even when OnClosePanel still refuses to close.
            AudioManager::CloseButtonClick();
            OnClosePanel();
        });
    }
}

void LevelUpPanel::UpdateUI() {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const int level = wallet->newLevel;
    GameMain::Upload103("push_lv", std::to_string(level), "", "");
    // Clears what an earlier level left behind, or closing the panel on a level without a reward
    // could grant the old one again.
    lockActivityID = -1;
    rewardID = -1;
    rewardAmount = -1;
    isCanClose = false;

    if (Text* text = levelText.Get()) text->SetText(std::to_string(level));
    GameObject* activityPart = activityObj.Get();
    // Switched on again each time, because a level that brings nothing hides it below.
    if (activityPart) activityPart->SetActive(true);
    const LevelData* row = wallet->GetLevelUpData(level);
    // The range check protects the name table here and the amounts list in OnClosePanel, both
    // indexed by rewardID - 1. A row that passes is treated as an item reward, and its
    // lockActivityID is not looked at.
    if (row && row->isReward == 1 && row->rewardID >= 1 && row->rewardID <= CoinCtrl::REWARD_ITEM_COUNT) {
        rewardID = row->rewardID;
        rewardAmount = row->rewardAmount;
        std::string name = LanguageCtrl::GetWordByKey(kRewardItemNames[rewardID - 1]);
        // A single item shows its bare name; an amount of 5 adds "×5".
        if (rewardAmount > 1) name += "×" + std::to_string(rewardAmount);
        if (Text* text = nameText.Get()) text->SetText(name);
        if (Text* text = descText.Get()) text->SetText(LanguageCtrl::GetWordByKey(row->descID));
        ShowIcon(At(rewardItemSprList, rewardID, "reward_item_" + std::to_string(rewardID)));
    } else if (row && row->lockActivityID > 0) {
        lockActivityID = row->lockActivityID;
        const int names = static_cast<int>(std::size(kActivityNames));
        if (Text* text = nameText.Get())
            text->SetText(lockActivityID <= names ? LanguageCtrl::GetWordByKey(kActivityNames[lockActivityID - 1]) : "");
        if (Text* text = descText.Get()) text->SetText(LanguageCtrl::GetWordByKey(row->descID));
        CoinCtrl::UnlockActivity(lockActivityID);
        ShowIcon(At(activitySprList, lockActivityID, "activity_" + std::to_string(lockActivityID)));
    } else if (activityPart) {
        activityPart->SetActive(false);
    }
    // Until this fires, OnClosePanel returns early, so a tap meant for the board cannot dismiss
    // the panel before it is seen.
    Invoke([this] { isCanClose = true; }, kCloseGuardSeconds);
}

// A small picture is scaled up to the panel's icon width; a large one keeps its natural size.
void LevelUpPanel::ShowIcon(const std::string& sprite) {
    Image* image = icon.Get();
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    const auto size = image->naturalSize();
    // A picture half as wide as kIconWidth is scaled by 2; a wider one would come out below 1 and
    // is held at 1. An unknown or zero width also gives 1, which avoids a division by zero.
    const float scale = size && size->x > 0.0f ? std::max(1.0f, kIconWidth / size->x) : 1.0f;
    if (RectTransform* rect = image->rectTransform()) rect->SetLocalScale({scale, scale});
}

void LevelUpPanel::OnClosePanel() {
    if (!isCanClose) return;
    gameObject()->SetActive(false);
    MainMenu* hud = MainMenu::sInstance;
    // The -1 of a level without an activity also fails this test, so nothing is announced then.
    if (lockActivityID >= kFirstMenuActivity && hud) hud->OnOpenNewMenu();
    if (hud) hud->CheckLevelBtns();
    if (rewardID >= 1 && rewardAmount > 0 && CoinCtrl::sInstance) {
        // GrantRewardItems takes one amount per reward item: item 5 with amount 3 becomes a list
        // with 3 at index 4 and 0 elsewhere.
        std::vector<int> amounts(CoinCtrl::REWARD_ITEM_COUNT, 0);
        amounts[static_cast<std::size_t>(rewardID - 1)] = rewardAmount;
        // Reset first: granting may open the next queued side game, which may reopen this panel.
        lockActivityID = rewardID = rewardAmount = -1;
        CoinCtrl::sInstance->GrantRewardItems(amounts, kLevelUpTab);
        // The board refreshes the purse when it is up; the HUD's own refresh covers the rest.
        if (MainMenu* shown = MainMenu::sInstance) shown->UpdateCoinText();
        // Must not fall through to the reset below: if granting has reopened the panel, the three
        // fields already belong to the next level, and clearing them would lose its reward.
        return;
    }
    lockActivityID = rewardID = rewardAmount = -1;
}
