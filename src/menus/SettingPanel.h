#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class ToggleButton;

// The settings screen: the sound and music switches (kept in the store), a mail to support, the
// privacy policy and terms of use, and the way to the language choice.
class SettingPanel : public Behaviour {
public:
    static constexpr const char* kMusicStateKey = "Music_State";
    static constexpr const char* kSuggestionText = "My problem / suggestion is: ";
    static constexpr const char* kInfoText = "Please don't delete the important info below!--";

    // Scene settings: "soundToggle", "musicToggle" (ToggleButton), "closeBtn", "contactBtn", "privacyBtn",
    // "termsBtn", "languageBtn".
    void Read(const ComponentData& data) override;
    // Wires the buttons and switches.
    void Awake() override;
    // The switches show what the store holds each time the panel appears.
    void OnEnable() override;

    // The sound switch was flipped: stored and applied to every source at once.
    void OnUpdateSound();
    // The music switch was flipped: only stored.
    void OnUpdateMusic();
    void OnContactUS();

    Handle<ToggleButton> soundToggle;
    Handle<ToggleButton> musicToggle;
    Handle<Button> closeBtn;
    Handle<Button> contactBtn;
    Handle<Button> privacyBtn;
    Handle<Button> termsBtn;
    Handle<Button> languageBtn;

private:
    void ShowStoredStates();
    bool mWired = false;
};
