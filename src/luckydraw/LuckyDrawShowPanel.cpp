/*
 * Offers the player a way from the board to the lucky-draw screen and counts how often it has been
 * offered. The count is static, so it outlives the panel and scene changes.
 */
#include "luckydraw/LuckyDrawShowPanel.h"

#include "ads/AdCtrl.h"
#include "core/GameMain.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "ui/AudioManager.h"

int LuckyDrawShowPanel::showCount = 0;

void LuckyDrawShowPanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    goBtn = data.GetRef<Button>("goBtn");
}

void LuckyDrawShowPanel::Awake() {
    // Guards against a second Awake, which would add the listeners again and make one click act
    // twice.
    if (mWired) return;
    mWired = true;
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
    if (Button* close = closeBtn.Get()) {
        close->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnClosePanel();
        });
    }
    if (Button* go = goBtn.Get()) {
        go->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnGotoLuckyDraw();
        });
    }
}

void LuckyDrawShowPanel::UpdateUI() {
    ++showCount;
}

// With a limit of 3, counts 0 to 2 still allow a showing and the third one ends them.
bool LuckyDrawShowPanel::IsShowLDRecommendPanel() {
    return showCount < kMaxShows;
}

// The menu closes the panel by name where there is one; otherwise the panel just hides its own
// object.
void LuckyDrawShowPanel::OnClosePanel() {
    if (MainMenu* menu = MainMenu::sInstance)
        menu->ClosePanel(kPanelName);
    else
        gameObject()->SetActive(false);
}

void LuckyDrawShowPanel::OnGotoLuckyDraw() {
    GameMain::Upload103("lhj_show", "", "2", "");
    if (AdCtrl::instance) AdCtrl::instance->HandleAdInWinDialog();
    SceneManager::LoadScene("LuckyDrawScene");
}
