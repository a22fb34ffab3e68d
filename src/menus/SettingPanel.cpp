/*
 * Connects the settings screen's buttons and switches to the audio, mail, browser and menu code.
 * Read fills the handles, Awake attaches the listeners, and after that control comes from taps.
 * The store holds the truth for both switches: ShowStoredStates copies it to them on Awake and on
 * every OnEnable, and a flip is written back through OnUpdateSound or OnUpdateMusic. Closing the
 * panel and opening the language choice are passed on to MainMenu when there is one.
 */
#include "menus/SettingPanel.h"

#include <functional>

#include "core/GlobalConfig.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "services/VexaUtil.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/TextKeys.h"
#include "ui/ToggleButton.h"

namespace {

// A handle that resolves to nothing is skipped, so the remaining buttons are still wired.
void OnClick(const Handle<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// The player hears the tap either way, and is told when this device has no browser or mail program.
void SayWhenNotOpened(bool opened) {
    if (!opened) MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(TextKeys::kCannotOpenLink));
}

void OpenLink(const std::string& url) {
    AudioManager::NormalButtonClick();
    SayWhenNotOpened(OutsideServices::Device().OpenURL(url));
}

}  // namespace

void SettingPanel::Read(const ComponentData& data) {
    soundToggle = data.GetRef<ToggleButton>("soundToggle");
    musicToggle = data.GetRef<ToggleButton>("musicToggle");
    closeBtn = data.GetRef<Button>("closeBtn");
    contactBtn = data.GetRef<Button>("contactBtn");
    privacyBtn = data.GetRef<Button>("privacyBtn");
    termsBtn = data.GetRef<Button>("termsBtn");
    languageBtn = data.GetRef<Button>("languageBtn");
}

void SettingPanel::Awake() {
    // Listeners are added rather than replaced, so a second pass would make one tap run its action
    // twice.
    if (mWired) return;
    mWired = true;
    OnClick(closeBtn, [this] {
        AudioManager::CloseButtonClick();
        // The panel hides itself before telling the menu, so it closes even when no MainMenu
        // exists.
        gameObject()->SetActive(false);
        if (MainMenu* menu = MainMenu::sInstance) menu->ClosePanel("settingPanel");
    });
    OnClick(contactBtn, [this] {
        AudioManager::NormalButtonClick();
        OnContactUS();
    });
    OnClick(privacyBtn, [] { OpenLink(GlobalConfig::policyLink()); });
    OnClick(termsBtn, [] { OpenLink(GlobalConfig::termsUseLink()); });
    OnClick(languageBtn, [] {
        AudioManager::NormalButtonClick();
        if (MainMenu* menu = MainMenu::sInstance) menu->ShowLanguagePanel();
    });
    if (ToggleButton* sound = soundToggle.Get()) sound->SetCallBack([this] { OnUpdateSound(); });
    if (ToggleButton* music = musicToggle.Get()) music->SetCallBack([this] { OnUpdateMusic(); });
    ShowStoredStates();
}

void SettingPanel::OnEnable() {
    ShowStoredStates();
}

// A key not stored yet reads as 1, so both switches start out on; a stored value other than 1
// shows as off.
void SettingPanel::ShowStoredStates() {
    if (ToggleButton* sound = soundToggle.Get())
        sound->SetSelected(PrefsStore::GetInt(AudioManager::kSoundStateKey, 1) == 1);
    if (ToggleButton* music = musicToggle.Get())
        music->SetSelected(PrefsStore::GetInt(kMusicStateKey, 1) == 1);
}

void SettingPanel::OnUpdateSound() {
    const ToggleButton* sound = soundToggle.Get();
    if (!sound) return;
    // Stored as 1 or 0, the form ShowStoredStates compares against when the panel next appears.
    PrefsStore::SetInt(AudioManager::kSoundStateKey, sound->isSelected ? 1 : 0);
    AudioManager::SetAudio(sound->isSelected);
}

void SettingPanel::OnUpdateMusic() {
    if (const ToggleButton* music = musicToggle.Get())
        PrefsStore::SetInt(kMusicStateKey, music->isSelected ? 1 : 0);
}

void SettingPanel::OnContactUS() {
    SayWhenNotOpened(VexaUtil::SendEmailWithCustomCommonInfo(GlobalConfig::contactEmail(), GlobalConfig::gameName(),
                                                             {}, kSuggestionText, kInfoText));
}
