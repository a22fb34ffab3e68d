/*
 * Chooses the scene that follows the first one, using the theme table and the stored theme number.
 * GameMain calls CheckSavedBoard during start-up, before the day check; Start later loads the
 * table again and hands over to ChangeScene, which opens the current theme's board or a due
 * product-prize screen. The static theme list must be loaded before CurrentTheme is used as an
 * index.
 */
#include "core/InitScene.h"

#include <string>
#include <utility>

#include "board/PieceTemplateCheck.h"
#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/TableError.h"
#include "core/TableRow.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"

bool InitScene::bFirstShow = true;
DateTime InitScene::lastTime;
std::vector<CTheme> InitScene::themeDataList;
bool InitScene::bWarnedBadTheme = false;

namespace {

constexpr const char* kThemeTable = "DazoZeva_Theme";

}  // namespace

void InitScene::InitThemeData() {
    const nlohmann::json table = DataMgr::LoadTableJsonData(kThemeTable);
    // Read everything first: a broken row leaves the list as it was.
    std::vector<CTheme> themes;
    for (size_t i = 0; i < table.size(); ++i) {
        const TableRow row(kThemeTable, static_cast<int>(i), table[i]);
        themes.push_back({row.Int("id"), row.Int("needAmount"), row.Int("nameID"), row.String("sceneName")});
    }
    // Guards the swap below, which reaches index 4, and ensures that a loaded list is never empty.
    if (themes.size() < static_cast<size_t>(kMinThemes)) {
        throw TableError(kThemeTable, TableError::kNoRow, "", "",
                         "has " + std::to_string(themes.size()) + " rows; at least " +
                             std::to_string(kMinThemes) + " themes are needed");
    }
    // Each position keeps its own needAmount.
    std::swap(themes[4].ID, themes[0].ID);
    // The table is read afresh on every call, so calling this again swaps new rows and does not
    // undo the earlier swap.
    std::swap(themes[4].nameID, themes[0].nameID);
    std::swap(themes[4].sceneName, themes[0].sceneName);
    themeDataList = std::move(themes);
}

void InitScene::ChangeScene() {
    const DateTime now = TrustedClock::Now();
    if (bFirstShow) {
        // Starts the 300-second wait for a forced show, so the first choice of a run goes to a
        // board. bFirstShow is cleared only once a board has been loaded.
        lastTime = now;
    } else if (ProductRewardCtrl::IsCanForceShow() && (now - lastTime).TotalSeconds() >= kForceShowSeconds) {
        // Restarts the wait, so the next forced show is at least another 300 seconds away.
        lastTime = now;
        SceneManager::LoadScene("ProductReward");
        ProductRewardCtrl::UseForceCount();
        GameMain::Upload103("bonus_show", "2", "", "");
        return;
    }
    if (themeDataList.empty()) {
        Debug::LogError("no themes loaded; the board cannot be chosen");
        return;
    }
    // Theme numbers start at 1 and positions at 0. CurrentTheme falls back to 1 even for an empty
    // list, which is why emptiness is tested above.
    SceneManager::LoadScene(themeDataList[CurrentTheme() - 1].sceneName);
    bFirstShow = false;
}

std::string InitScene::CheckSavedBoard() {
    InitThemeData();
    return PieceTemplateCheck::CheckStoredSave(themeDataList[CurrentTheme() - 1].sceneName);
}

void InitScene::Start() {
    // After a failed start-up no scene is loaded.
    if (GameMain::StartupFailed()) return;
    try {
        InitThemeData();
    } catch (const TableError& error) {
        GameMain::RecordStartupFailure(error.what());
        return;
    }
    ChangeScene();
}

// The theme screen stores only numbers of existing themes; anything else is read as theme 1, and the
// stored value is left for that screen to put right when the player picks a theme.
int InitScene::CurrentTheme() {
    const int theme = PrefsStore::GetInt("cur_Theme", 1);
    // With five themes, 1 to 5 pass; 0, 6 and negative numbers fall through to theme 1.
    if (theme >= 1 && theme <= static_cast<int>(themeDataList.size())) return theme;
    if (!bWarnedBadTheme) {
        bWarnedBadTheme = true;
        Debug::LogWarning("stored theme \"cur_Theme\" = " + std::to_string(theme) +
                          " names no theme; playing theme 1");
    }
    return 1;
}
