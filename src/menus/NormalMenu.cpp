/*
 * Runs the menu panel that leads to the side features and shows which activities are unlocked and
 * how near the next theme is. The HUD opens it and sends "UpdateUI", which brings the unlock data
 * up to date first and then redraws the activity masks and the theme block from it. Buttons go
 * through MainMenu::sInstance, mostly after Hide has closed this panel. The static red-point
 * checks need no open menu, so the HUD uses them for its own marker.
 */
#include "menus/NormalMenu.h"

#include <algorithm>

#include "core/InitScene.h"
#include "economy/CoinCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "menus/LockThemePanel.h"
#include "menus/MainMenu.h"
#include "money/MoneyFormat.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/CollectKeyPanel.h"
#include "sidegames/PanelParts.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

constexpr const char* kOldUserKey = "check_old_level_user";
constexpr float kMaskCheckDelay = 0.9f;
// The progress marker travels from the left to the right value, 728 units in all, at a fixed
// height.
constexpr float kProgressLeft = -332.0f;
constexpr float kProgressRight = 396.0f;
constexpr float kProgressY = -19.0f;
// The tall background makes room for the next-theme block; the short one is used when that block
// is hidden.
const Vector2 kTallBG{910.0f, 1684.0f};
const Vector2 kShortBG{910.0f, 1370.0f};

}  // namespace

NormalMenu::NormalMenu() {
    // Panels are refreshed by message name, so this text must match the one the HUD sends.
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void NormalMenu::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    settingBtn = data.GetRef<Button>("settingBtn");
    shopBtn = data.GetRef<Button>("shopBtn");
    ldBtn = data.GetRef<Button>("ldBtn");
    keyBtn = data.GetRef<Button>("keyBtn");
    modelBtn = data.GetRef<Button>("modelBtn");
    puzzleBtn = data.GetRef<Button>("puzzleBtn");
    themeBtn = data.GetRef<Button>("themeBtn");
    nextThemeBtn = data.GetRef<Button>("nextThemeBtn");
    maskObjList = data.GetObjectRefs("maskObjList");
    redPointList = data.GetObjectRefs("redPointList");
    unlockTextList = data.GetRefs<Text>("unlockTextList");
    shopRedPoint = data.GetObjectRef("shopRedPoint");
    nextObj = data.GetObjectRef("nextObj");
    progressTheme = data.GetObjectRef("progressTheme");
    BG = data.GetObjectRef("BG");
    nextThemeImage1 = data.GetRef<Image>("nextThemeImage1");
    nextThemeImage2 = data.GetRef<Image>("nextThemeImage2");
    if (data.Has("nextThemeSprList")) nextThemeSprList = data.GetStrings("nextThemeSprList");
    nextThemeNameText = data.GetRef<Text>("nextThemeNameText");
    needCoinText = data.GetRef<Text>("needCoinText");
}

void NormalMenu::Awake() {
    // A second Awake would add every listener again, and one press would then act twice.
    if (mWired) return;
    mWired = true;
    const auto wire = [](const Handle<Button>& button, auto action) {
        if (Button* b = button.Get()) {
            // The action is copied into the listener, which outlives this function. A button the
            // scene lacks is skipped.
            b->onClick.AddListener([action] {
                AudioManager::NormalButtonClick();
                action();
            });
        }
    };
    if (Button* b = closeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            Hide();
        });
    }
    wire(settingBtn, [this] {
        // Closing first takes this panel off the HUD's open list before the next one is put on it.
        Hide();
        if (MainMenu* hud = MainMenu::sInstance) hud->OnOpenSetting();
    });
    wire(shopBtn, [this] {
        Hide();
        if (MainMenu* hud = MainMenu::sInstance) hud->OnOpenBigShop();
    });
    wire(ldBtn, [] {
        // While activity 2 is locked a press gives only the click sound. Unlike its neighbours
        // this handler does not hide the menu.
        if (!CoinCtrl::IsUnlockActivity(2)) return;
        if (MainMenu* hud = MainMenu::sInstance) hud->OnOpenLDScene();
    });
    wire(keyBtn, [this] {
        if (!CoinCtrl::IsUnlockActivity(3)) return;
        Hide();
        if (MainMenu* hud = MainMenu::sInstance) hud->OnOpenCollectKey();
    });
    wire(themeBtn, [this] {
        Hide();
        if (MainMenu* hud = MainMenu::sInstance) hud->OnOpenTheme();
    });
    for (const Handle<Button>* idle : {&modelBtn, &puzzleBtn, &nextThemeBtn})
        wire(*idle, [] {});
}

void NormalMenu::Hide() {
    gameObject()->SetActive(false);
    if (MainMenu* hud = MainMenu::sInstance) {
        // The HUD keeps its own list of open panels, so hiding the object alone would leave the
        // menu counted as open there. The red point is worked out again because its state may have
        // changed while the menu was up.
        hud->ClosePanel("normalMenuPanel");
        hud->CheckNormalMenuPoint();
    }
}

bool NormalMenu::IsHasRedPoint(int activityID) {
    // A locked activity shows no mark, whatever its own state says. Only 2 and 3 have a rule
    // below; other numbers end in false.
    if (!CoinCtrl::IsUnlockActivity(activityID)) return false;
    if (activityID == 2) return LuckyDrawCtrl::sInstance && LuckyDrawCtrl::sInstance->GetRandomGameType() >= 0;
    if (activityID == 3) {
        for (int level = 1; level <= CollectKeyPanel::kChests; ++level)
            if (CollectKeyPanel::IsCanGetBox(level)) return true;
    }
    return false;
}

bool NormalMenu::IsHasRedPoint() {
    // Activity 1 is left out because it has its own button on the HUD and no entry in this menu.
    for (int activity = 2; activity <= 6; ++activity)
        if (IsHasRedPoint(activity)) return true;
    return false;
}

bool NormalMenu::IsUnlockActivityAni(int activityID) {
    // Records that the unlock animation has been started, separately from the unlock itself;
    // UpdateActivity needs both to tell a fresh unlock from an old one.
    return PrefsEncoding::GetFlag(PrefsEncoding::IndexedKey("cur_activity_Ani_ID", activityID));
}

void NormalMenu::UnlockActivityAni(int activityID) {
    PrefsEncoding::SetFlag(PrefsEncoding::IndexedKey("cur_activity_Ani_ID", activityID), true);
}

float NormalMenu::ProgressX(int balance, int needAmount) {
    // A balance of 50 out of 200 gives t = 0.25 and x = -332 + 728 * 0.25 = -150. A balance above
    // the need stops at the right end, and a need of 0 or less counts as reached.
    const float t = needAmount > 0
                        ? std::clamp(static_cast<float>(balance) / static_cast<float>(needAmount), 0.0f, 1.0f)
                        : 1.0f;
    return kProgressLeft + (kProgressRight - kProgressLeft) * t;
}

void NormalMenu::UpdateUI() {
    // Must come before UpdateActivity, since it may unlock activities whose masks are drawn there.
    // The level table is likewise filled before its texts are needed.
    CheckOldUser();
    RefreshUnlockTable();
    PanelParts::SetShown(shopBtn, false);
    UpdateActivity();
    UpdateNextTheme();
}

// Players from before the activities get every activity of the levels they have passed at once.
void NormalMenu::CheckOldUser() {
    if (PrefsStore::GetInt(kOldUserKey, 0) != 0) return;
    CoinCtrl* wallet = CoinCtrl::sInstance;
    // Leaves before the flag is stored, so without a wallet the check is tried again at the next
    // refresh.
    if (!wallet) return;
    for (const LevelData& row : wallet->levelDataList) {
        // The player's current level is not yet passed: at level 5 the rows of levels 1 to 4 count
        // and row 5 does not.
        if (row.lockActivityID > 0 && row.level < wallet->newLevel)
            CoinCtrl::UnlockActivity(row.lockActivityID);
    }
    PrefsStore::SetInt(kOldUserKey, 1);
    if (MainMenu* hud = MainMenu::sInstance) hud->CheckBtns();
}

void NormalMenu::RefreshUnlockTable() {
    // Filled once and then kept; the test for an empty table stops later refreshes from adding the
    // same rows again.
    if (!unlockLevel.empty() || !CoinCtrl::sInstance) return;
    for (const LevelData& row : CoinCtrl::sInstance->levelDataList) {
        // Passing a level unlocks its activity, so the level to show is the next one: a row of
        // level 4 reads "Lv5". Entries are matched to the masks by position, so the rows must list
        // the activities in the masks' order.
        if (row.lockActivityID > 1) unlockLevel.push_back(row.level + 1);
    }
}

void NormalMenu::UpdateActivity() {
    PanelParts::SetShown(shopRedPoint, false);
    for (int i = 0; i < static_cast<int>(maskObjList.size()); ++i) {
        const int activity = i + kFirstActivity;
        GameObject* mask = maskObjList[i].Get();
        Text* text = i < static_cast<int>(unlockTextList.size()) ? unlockTextList[i].Get() : nullptr;
        AnimationPlayer* ani = mask ? mask->GetComponent<AnimationPlayer>() : nullptr;
        const bool unlocked = CoinCtrl::IsUnlockActivity(activity);
        // Each entry is in one of three states: unlocked with its animation already played, still
        // locked, or unlocked since the menu was last drawn. Only the first loses its mask at
        // once.
        if (unlocked && IsUnlockActivityAni(activity)) {
            PanelParts::SetShown(mask, false);
            if (text) text->SetText(std::string());
        } else if (!unlocked) {
            PanelParts::SetShown(mask, true);
            if (ani) ani->Play("MenuIdle");
            if (text)
                text->SetText(i < static_cast<int>(unlockLevel.size())
                                  ? "Lv" + std::to_string(unlockLevel[i]) + " " +
                                        LanguageCtrl::GetWordByKey(TextKeys::kLevelRequired)
                                  : LanguageCtrl::GetWordByKey(TextKeys::kComingSoon));
        } else {
            PanelParts::SetShown(mask, true);
            if (ani) ani->Play("MenuLock");
            // Stored as soon as the animation starts, so it plays a single time; the next refresh
            // takes the first branch and hides the mask directly.
            UnlockActivityAni(activity);
            if (text) text->SetText(std::string());
        }
        if (i < static_cast<int>(redPointList.size()))
            PanelParts::SetShown(redPointList[i], IsHasRedPoint(activity));
    }
    // Gives a fresh unlock 0.9 s of its animation before the mask goes. The unlock state is read
    // again when the delay ends, so an activity unlocked meanwhile loses its mask too.
    Invoke(
        [this] {
            for (int i = 0; i < static_cast<int>(maskObjList.size()); ++i) {
                if (!CoinCtrl::IsUnlockActivity(i + kFirstActivity)) continue;
                PanelParts::SetShown(maskObjList[i], false);
                if (i < static_cast<int>(unlockTextList.size()) && unlockTextList[i])
                    unlockTextList[i]->SetText(std::string());
            }
        },
        kMaskCheckDelay);
}

void NormalMenu::UpdateNextTheme() {
    const std::vector<CTheme>& themes = InitScene::themeDataList;
    int found = -1;
    // Position p stands for theme number p + 1, so the search begins at theme 2 and the first
    // theme is never offered. The first locked one wins, even if later themes are unlocked.
    for (int p = 1; p < static_cast<int>(themes.size()); ++p) {
        if (!LockThemePanel::IsUnlockTheme(p + 1)) {
            found = p;
            break;
        }
    }
    RectTransform* bg = BG ? BG->GetComponent<RectTransform>() : nullptr;
    // With no locked theme left there is nothing to aim for, so the block goes and the background
    // shrinks.
    if (found < 0) {
        if (bg) bg->sizeDelta = kShortBG;
        PanelParts::SetShown(nextObj, false);
        return;
    }
    if (bg) bg->sizeDelta = kTallBG;
    const CTheme& theme = themes[static_cast<std::size_t>(found)];
    // The sprite list begins with theme 2: ID 2 takes entry 0 and ID 4 takes entry 2. An ID
    // outside the list gives an empty sprite name instead of reading past its end.
    const int index = theme.ID - 2;
    const std::string sprite = index >= 0 && index < static_cast<int>(nextThemeSprList.size())
                                   ? nextThemeSprList[index]
                                   : std::string();
    if (Image* image = nextThemeImage1.Get()) image->SetSprite(sprite);
    if (Image* image = nextThemeImage2.Get()) image->SetSprite(sprite);
    if (Text* text = nextThemeNameText.Get()) text->SetText(LanguageCtrl::GetWordByKey(theme.nameID));
    PanelParts::SetShown(nextObj, true);
    if (RectTransform* marker = progressTheme ? progressTheme->GetComponent<RectTransform>() : nullptr)
        marker->anchoredPosition = {ProgressX(LockThemePanel::PointsBalance(), theme.needAmount), kProgressY};
    if (Text* text = needCoinText.Get())
        text->SetText(MoneyFormat::N0(static_cast<int64_t>(theme.needAmount)));
}
