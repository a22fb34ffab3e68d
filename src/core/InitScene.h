#pragma once

#include <string>
#include <vector>

#include "core/CTheme.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Behaviour.h"

// The first scene's controller: loads the theme table and chooses the next scene — the board of the
// theme in use or, on a later return home, the product-prize screen when a forced show is due.
class InitScene : public Behaviour {
public:
    static constexpr double kForceShowSeconds = 300.0;
    static constexpr int kMinThemes = 5;

    // True until the first board scene has been chosen in this run.
    static bool bFirstShow;
    // Trusted time of the first scene choice and of the last forced product-prize show.
    static DateTime lastTime;
    // The theme table after the row swap; position p is theme number p + 1.
    static std::vector<CTheme> themeDataList;
    // A stored theme number that names no theme has been warned about in this run.
    static bool bWarnedBadTheme;

    // Loads "DazoZeva_Theme" and swaps ID, nameID and sceneName between positions 4 and 0, so theme 1
    // plays the fifth row's scene. Fewer than five rows, or a row that does not read, throws TableError.
    static void InitThemeData();
    // Loads the next scene.
    static void ChangeScene();
    // Empty when the saved board can be laid out whole on the pieces of the current theme's board scene;
    // otherwise why the game must not start. Loads the theme table (throws TableError as above).
    static std::string CheckSavedBoard();

    void Start() override;

private:
    // The stored theme number when it names a theme, else theme 1 (warned once per run).
    static int CurrentTheme();
};
