/*
 * Presents one theme by picture and name, then hands the player on to its unlock effect. The
 * "UpdateUI" message brings the theme number as text, and SetTheme keeps it in themeID, which
 * OnShowLockPanel later passes to the HUD.
 */
#include "menus/UnlockThemePanel.h"

#include <cstdlib>

#include "core/InitScene.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "sidegames/PanelParts.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"

UnlockThemePanel::UnlockThemePanel() {
    RegisterMessageHandler("UpdateUI", [this](const std::string& n) { SetTheme(std::atoi(n.c_str())); });
}

void UnlockThemePanel::Read(const ComponentData& data) {
    themeImage = data.GetRef<Image>("themeImage");
    nameText = data.GetRef<Text>("nameText");
    nextBtn = data.GetRef<Button>("nextBtn");
    closeBtn = data.GetRef<Button>("closeBtn");
    // The built-in sprite names stay in use unless the scene supplies its own list.
    if (data.Has("themeSprList")) themeSprList = data.GetStrings("themeSprList");
}

void UnlockThemePanel::Awake() {
    PanelParts::OnClicks<UnlockThemePanel>(this, AudioManager::NormalButtonClick,
                                           {{nextBtn, &UnlockThemePanel::OnShowLockPanel}});
    PanelParts::OnClicks<UnlockThemePanel>(this, AudioManager::CloseButtonClick,
                                           {{closeBtn, &UnlockThemePanel::OnClose}});
}

void UnlockThemePanel::SetTheme(int n) {
    const std::vector<CTheme>& themes = InitScene::themeDataList;
    // Numbers count from 1. Text that is not a number arrives from atoi as 0 and is refused here,
    // leaving the previous theme in place.
    if (n < 1 || n > static_cast<int>(themes.size())) return;
    themeID = n;
    const CTheme& theme = themes[static_cast<std::size_t>(n - 1)];
    // The picture follows the theme's own ID, not n: ID 3 takes index 2. With five sprites, ID 6
    // keeps the old picture while the name below still changes.
    if (Image* image = themeImage.Get();
        image && theme.ID >= 1 && theme.ID <= static_cast<int>(themeSprList.size()))
        image->SetSprite(themeSprList[static_cast<std::size_t>(theme.ID - 1)]);
    if (Text* text = nameText.Get()) text->SetText(LanguageCtrl::GetWordByKey(theme.nameID));
}

void UnlockThemePanel::OnShowLockPanel() {
    OnClose();
    if (MainMenu* hud = MainMenu::sInstance) hud->PlayUnlockAni(themeID);
}

void UnlockThemePanel::OnClose() {
    gameObject()->SetActive(false);
    if (MainMenu* hud = MainMenu::sInstance) hud->ClosePanel("unlockThemePanel");
}
