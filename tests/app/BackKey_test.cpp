/*
 * Boots the whole game for each test and checks what BackKey::Press returns and what it leaves on
 * screen. Time moves only when Step runs frames, so each panel or scene change is given some
 * frames before it is read back. One test closes panels over the board, the other leaves whole
 * screens.
 */
#include "app/BackKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game on a fresh save, on its first board.
class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 4;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        Step(40);
        ASSERT_NE(MainMenu::sInstance, nullptr);
        board = SceneManager::GetActiveScene().name;
    }
    void TearDown() override {
        // GoogleTest calls this even when an assertion in SetUp fails, so a game that did not boot
        // is shut down here too.
        if (app) app->Shutdown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app->Step(kFrame);
    }
    static bool Open(const std::string& panel) {
        // With no menu present, a panel counts as closed.
        return MainMenu::sInstance && MainMenu::sInstance->IsPanelOpen(panel);
    }

    // Members are destroyed in reverse order, so the app goes before the log capture, its save
    // directory and the state reset.
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
    std::string board;
};

}  // namespace

TEST_F(BackKeyTest, ClosesThePanelOnTopOneAtATimeAndDoesNothingOnTheBareBoard) {
    EXPECT_FALSE(BackKey::Press()) << "the bare board has nothing to go back from";
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, board);

    MainMenu::sInstance->OnOpenSetting();
    Step(2);
    MainMenu::sInstance->ShowLanguagePanel();
    Step(2);
    ASSERT_TRUE(Open("settingPanel") && Open("languagePanel"));

    EXPECT_TRUE(BackKey::Press());
    Step(2);
    EXPECT_FALSE(Open("languagePanel"));
    EXPECT_TRUE(Open("settingPanel")) << "only the panel on top closes";

    EXPECT_TRUE(BackKey::Press());
    Step(2);
    EXPECT_FALSE(Open("settingPanel"));
    EXPECT_FALSE(MainMenu::sInstance->IsShowedPanel()) << "the board takes taps again";

    MainMenu::sInstance->OnOpenWall();
    Step(2);
    ASSERT_TRUE(Open("wallItemPanel"));
    EXPECT_TRUE(BackKey::Press());
    Step(2);
    EXPECT_FALSE(Open("wallItemPanel"));
    // One press was enough for a single panel, so the board is bare again and the next press
    // returns false.
    EXPECT_FALSE(BackKey::Press());
}

TEST_F(BackKeyTest, OnAScreenWithAWayHomeItGoesHome) {
    for (const char* scene : {"ProductReward", "LuckyDrawScene"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Step(30);
        ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
        GameObject* home = GameObject::Find("HomeBtn");
        if (!home) continue;  // this screen has no way home yet
        EXPECT_TRUE(BackKey::Press());
        Step(60);
        // Only leaving the screen is checked, not which scene comes next; 60 frames give the
        // change one second.
        EXPECT_NE(SceneManager::GetActiveScene().name, scene);
        Step(60);
    }
}
