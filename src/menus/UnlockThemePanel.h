#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class Image;
class Text;

// "New theme unlocked": the theme's picture and name; next opens the theme panel on it with its unlock
// effect.
class UnlockThemePanel : public Behaviour {
public:
    // Answers the HUD's "UpdateUI" message with the theme number as argument.
    UnlockThemePanel();

    // Scene settings: "themeImage", "nameText", "nextBtn", "closeBtn", "themeSprList".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void SetTheme(int n);
    void OnShowLockPanel();
    void OnClose();

    int themeID = 1;
    Handle<Image> themeImage;
    Handle<Text> nameText;
    Handle<Button> nextBtn, closeBtn;
    std::vector<std::string> themeSprList{"theme_1", "theme_2", "theme_3", "theme_4", "theme_5"};
};
