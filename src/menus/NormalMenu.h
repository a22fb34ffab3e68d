#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class Image;
class Text;

// The activities menu of the HUD's menu button: the lucky draw, the key chests and the entries still to
// come, each locked until its level with that level shown, a marker where something waits, and the
// settings, shop and theme buttons; below them the way to the next theme.
class NormalMenu : public Behaviour {
public:
    // The menu's first entry is activity 2.
    static constexpr int kFirstActivity = 2;

    // Answers the HUD's "UpdateUI" message.
    NormalMenu();

    // Scene settings: the buttons "closeBtn", "settingBtn", "shopBtn", "ldBtn", "keyBtn", "modelBtn",
    // "puzzleBtn", "themeBtn", "nextThemeBtn"; per entry "maskObjList", "unlockTextList",
    // "redPointList" (an entry may be ""); "shopRedPoint", "nextObj", "nextThemeImage1",
    // "nextThemeImage2", "nextThemeSprList", "nextThemeNameText", "needCoinText", "progressTheme", "BG".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void UpdateUI();
    // Something waits in the activity: a lucky-draw game (2), a chest to open (3); false while it is
    // locked.
    static bool IsHasRedPoint(int activityID);
    // Something waits in any of the activities 2 to 6.
    static bool IsHasRedPoint();
    static bool IsUnlockActivityAni(int activityID);
    static void UnlockActivityAni(int activityID);

    // Where the progress marker sits for a balance towards a theme's need.
    static float ProgressX(int balance, int needAmount);

    std::vector<int> unlockLevel;

    Handle<Button> closeBtn, settingBtn, shopBtn, ldBtn, keyBtn, modelBtn, puzzleBtn, themeBtn, nextThemeBtn;
    std::vector<Handle<GameObject>> maskObjList, redPointList;
    std::vector<Handle<Text>> unlockTextList;
    Handle<GameObject> shopRedPoint, nextObj, progressTheme, BG;
    Handle<Image> nextThemeImage1, nextThemeImage2;
    std::vector<std::string> nextThemeSprList{"theme_2", "theme_3", "theme_4", "theme_5"};
    Handle<Text> nextThemeNameText, needCoinText;

private:
    void CheckOldUser();
    void RefreshUnlockTable();
    void UpdateActivity();
    void UpdateNextTheme();
    void Hide();
    bool mWired = false;
};
