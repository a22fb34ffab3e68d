#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class Image;
class Text;

// The theme panel: browse the themes with the arrows, see the points a locked theme needs against the
// player's balance, and switch to an unlocked one, which reloads the board in that theme's scene (the
// board's save brings the pieces along; purse and level live outside the scene).
class LockThemePanel : public Behaviour {
public:
    // Answers the HUD's "UpdateUI", "SetTheme" and "PlayUnlockAni" messages.
    LockThemePanel();

    // Scene settings: "okBtn", "useBtn", "leftBtn", "rightBtn", "leftGreyBtn", "rightGreyBtn",
    // "closeBtn", "lockObj", "lockDesc", "coinImage", "themeImage", "nameText", "unlockAni",
    // "themeSprList" (index theme ID - 1; its length is how many themes can be browsed).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // Shows the theme in use.
    void UpdateUI();
    void SetTheme(int n);
    void PlayUnlockAni();
    void OnLeftChange();
    void OnRightChange();
    void OnUseTheme();
    void OnClosePanel();

    // Theme 1 always; another once its flag is set.
    static bool IsUnlockTheme(int n);
    static void UnlockTheme(int n);
    // The first theme whose need the balance reaches and that is still locked, or -1.
    static int GetUnLockThemeID();
    // The points balance themes are measured against: the local ledger's or the cash-out service's.
    static int PointsBalance();
    // The theme in use ("cur_Theme"), 1 when the stored number names no theme.
    static int CurrentTheme();
    static int ThemeCount();

    int themeID = 1;
    // Theme switches made from this panel since the scene was built.
    int switches = 0;

    Handle<Button> okBtn, useBtn, leftBtn, rightBtn, leftGreyBtn, rightGreyBtn, closeBtn;
    Handle<GameObject> lockObj, unlockAni;
    Handle<Text> lockDesc, nameText;
    Handle<Image> coinImage, themeImage;
    std::vector<std::string> themeSprList{"theme_1", "theme_2", "theme_3", "theme_4", "theme_5"};

private:
    int mUnlockToken = 0;
    bool mWired = false;
};
