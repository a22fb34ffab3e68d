/*
 * Browses the themes one at a time and applies the chosen one by reloading the scene. SetTheme is
 * the centre: UpdateUI, the arrows and the HUD's messages go through it, and it sets themeID and
 * redraws the picture, name, price line and buttons from that number, the unlock flags and the
 * stored current theme. PlayUnlockAni runs on top of what SetTheme drew, so it has to come after
 * it. OnUseTheme stores the choice and saves the board before it changes the scene.
 */
#include "menus/LockThemePanel.h"

#include <algorithm>

#include "board/CoinManager.h"
#include "board/SaveManager.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "menus/MainMenu.h"
#include "money/LocalZorbit.h"
#include "money/MoneyFormat.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/PanelParts.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

constexpr const char* kCurThemeKey = "cur_Theme";
constexpr float kUnlockSeconds = 1.5f;

// Theme numbers start at 1 and list positions at 0, so theme 3 is entry 2. Gives null for a number
// outside the list; the pointer goes into the list itself and is meant for use on the spot.
const CTheme* Theme(int n) {
    const std::vector<CTheme>& themes = InitScene::themeDataList;
    return n >= 1 && n <= static_cast<int>(themes.size()) ? &themes[static_cast<std::size_t>(n - 1)]
                                                          : nullptr;
}

}  // namespace

LockThemePanel::LockThemePanel() {
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
    // Text that is not a number reads as 0, which SetTheme raises to theme 1.
    RegisterMessageHandler("SetTheme", [this](const std::string& n) { SetTheme(std::atoi(n.c_str())); });
    RegisterMessageHandler("PlayUnlockAni", [this](const std::string&) { PlayUnlockAni(); });
}

void LockThemePanel::Read(const ComponentData& data) {
    okBtn = data.GetRef<Button>("okBtn");
    useBtn = data.GetRef<Button>("useBtn");
    leftBtn = data.GetRef<Button>("leftBtn");
    rightBtn = data.GetRef<Button>("rightBtn");
    leftGreyBtn = data.GetRef<Button>("leftGreyBtn");
    rightGreyBtn = data.GetRef<Button>("rightGreyBtn");
    closeBtn = data.GetRef<Button>("closeBtn");
    lockObj = data.GetObjectRef("lockObj");
    unlockAni = data.GetObjectRef("unlockAni");
    lockDesc = data.GetRef<Text>("lockDesc");
    nameText = data.GetRef<Text>("nameText");
    coinImage = data.GetRef<Image>("coinImage");
    themeImage = data.GetRef<Image>("themeImage");
    if (data.Has("themeSprList")) themeSprList = data.GetStrings("themeSprList");
}

void LockThemePanel::Awake() {
    if (mWired) return;
    mWired = true;
    PanelParts::OnClicks<LockThemePanel>(this, AudioManager::NormalButtonClick,
                                         {{leftBtn, &LockThemePanel::OnLeftChange},
                                          {rightBtn, &LockThemePanel::OnRightChange},
                                          {okBtn, &LockThemePanel::OnClosePanel},
                                          {useBtn, &LockThemePanel::OnUseTheme}});
    PanelParts::OnClicks<LockThemePanel>(this, AudioManager::CloseButtonClick,
                                         {{closeBtn, &LockThemePanel::OnClosePanel}});
}

bool LockThemePanel::IsUnlockTheme(int n) {
    return n == 1 || PrefsEncoding::GetFlag(PrefsEncoding::IndexedKey("is_unlock_new_theme_", n));
}

void LockThemePanel::UnlockTheme(int n) {
    PrefsEncoding::SetFlag(PrefsEncoding::IndexedKey("is_unlock_new_theme_", n), true);
}

int LockThemePanel::ThemeCount() {
    return static_cast<int>(InitScene::themeDataList.size());
}

int LockThemePanel::PointsBalance() {
    if (PropCtrl::IsSuperVersion3()) {
        const LocalZorbit* ledger = LocalZorbit::Instance();
        // With no ledger the balance counts as 0, so a theme with a positive need is not reached.
        return ledger ? ledger->GetCoin() : 0;
    }
    return ZorbitSDK::GetCoin();
}

int LockThemePanel::GetUnLockThemeID() {
    const int balance = PointsBalance();
    // The lowest number wins, not the lowest need. With needs of 0, 100 and 300, a balance of 350
    // and theme 2 already unlocked, the result is 3. Theme(n) can't be null here because n stays
    // within the list.
    for (int n = 1; n <= ThemeCount(); ++n) {
        if (Theme(n)->needAmount <= balance && !IsUnlockTheme(n)) return n;
    }
    return -1;
}

int LockThemePanel::CurrentTheme() {
    const int theme = PrefsStore::GetInt(kCurThemeKey, 1);
    return theme >= 1 && theme <= ThemeCount() ? theme : 1;
}

void LockThemePanel::UpdateUI() {
    SetTheme(CurrentTheme());
}

void LockThemePanel::SetTheme(int n) {
    PanelParts::SetShown(unlockAni, false);
    // A theme needs both a picture and a data entry to be browsed, so the shorter list sets the
    // limit: with 5 pictures and 3 themes, asking for 4 shows 3. The minimum of 1 keeps the
    // clamp's bounds in order when a list is empty, and Theme may then still return null.
    const int browsable = std::max(1, std::min(static_cast<int>(themeSprList.size()), ThemeCount()));
    themeID = std::clamp(n, 1, browsable);
    const CTheme* theme = Theme(themeID);
    // The picture is chosen by the theme's own ID, not by its place in the list, so the ID gets a
    // range check of its own.
    if (Image* image = themeImage.Get();
        image && theme && theme->ID >= 1 && theme->ID <= static_cast<int>(themeSprList.size()))
        image->SetSprite(themeSprList[static_cast<std::size_t>(theme->ID - 1)]);
    if (Text* text = nameText.Get())
        text->SetText(theme ? LanguageCtrl::GetWordByKey(theme->nameID) : std::string());
    const bool unlocked = IsUnlockTheme(themeID);
    const bool current = themeID == CurrentTheme();
    // Exactly one of the two buttons is shown: the use button for an unlocked theme that is not in
    // use, the ok button, which just closes the panel, for the current theme or a locked one.
    PanelParts::SetShown(useBtn, unlocked && !current);
    PanelParts::SetShown(okBtn, !(unlocked && !current));
    PanelParts::SetShown(lockDesc, !unlocked);
    PanelParts::SetShown(coinImage, !unlocked);
    PanelParts::SetShown(lockObj, !unlocked);
    if (Text* text = lockDesc.Get(); text && theme) {
        text->SetText("<color=#f6e84fff>" + MoneyFormat::N0(static_cast<int64_t>(PointsBalance())) +
                      "</color>/<color=#ffffffff>" +
                      MoneyFormat::N0(static_cast<int64_t>(theme->needAmount)) + " " +
                      LanguageCtrl::GetWordByKey(TextKeys::kPointsWord) + "</color>");
        // The icon sits left of the text and has to follow its width, so this comes after SetText.
        // A width of 300 gives -150 + 42 - 50 - 10 = -168.
        if (RectTransform* icon =
                coinImage ? coinImage->gameObject()->GetComponent<RectTransform>() : nullptr)
            icon->anchoredPosition.x = -0.5f * text->preferredWidth() + 42.0f - 50.0f - 10.0f;
    }
    PanelParts::SetShown(leftBtn, themeID != 1);
    PanelParts::SetShown(rightBtn, themeID != browsable);
    PanelParts::SetShown(leftGreyBtn, false);
    PanelParts::SetShown(rightGreyBtn, false);
}

void LockThemePanel::PlayUnlockAni() {
    PanelParts::SetShown(okBtn, false);
    PanelParts::SetShown(useBtn, false);
    if (GameObject* effect = unlockAni.Get()) {
        effect->SetActive(true);
        if (AnimationPlayer* ani = effect->GetComponent<AnimationPlayer>()) ani->Play("ThemeUnlock");
    }
    // Each call takes a new token. If the animation is started again before the delay ends, the
    // earlier callback finds an older token and leaves the buttons to the later one.
    const int token = ++mUnlockToken;
    Invoke(
        [this, token] {
            if (token != mUnlockToken) return;
            // The unlock flag is not read here, so the theme should be unlocked before the
            // animation is started.
            PanelParts::SetShown(useBtn, themeID != CurrentTheme());
            PanelParts::SetShown(okBtn, themeID == CurrentTheme());
            PanelParts::SetShown(unlockAni, false);
        },
        kUnlockSeconds);
}

void LockThemePanel::OnLeftChange() {
    SetTheme(std::max(1, themeID - 1));
}

void LockThemePanel::OnRightChange() {
    // This limit counts pictures only; SetTheme applies the theme count as well.
    SetTheme(std::min(static_cast<int>(themeSprList.size()), themeID + 1));
}

// The new scene brings its own board; what lies on this one is saved first so it lies on the next.
void LockThemePanel::OnUseTheme() {
    // Picking the current theme again would reload the scene for nothing, and a locked one must
    // not be stored, so both just close the panel.
    if (themeID == CurrentTheme() || !IsUnlockTheme(themeID)) {
        OnClosePanel();
        return;
    }
    // The scene change comes last: the theme number and the board's pieces are stored first, and
    // then the preferences are written out, so the next scene finds both.
    PrefsStore::SetInt(kCurThemeKey, themeID);
    ++switches;
    if (CoinManager* board = CoinManager::sInstance) {
        if (SaveManager* save = board->saveManager.Get()) save->saveCoinData();
    }
    PrefsStore::Save();
    InitScene::ChangeScene();
}

void LockThemePanel::OnClosePanel() {
    gameObject()->SetActive(false);
    if (MainMenu* hud = MainMenu::sInstance) hud->ClosePanel("lockThemePanel");
}
