/*
 * Gives a test the complete game with a clock it moves by hand. Open must succeed before Step or
 * StepSeconds is called, because it creates the app they use; it reports failure as an assertion
 * result, so callers wrap it in ASSERT_TRUE.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "platform/engine/SceneManager.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

// The whole game booted headless in this process on a fresh save, then switched to one scene as a
// player's button would switch it.
class BoardSceneWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    ~BoardSceneWorld() {
        // The app is null if Open was never called.
        if (app) app->Shutdown();
    }

    ::testing::AssertionResult Open(const std::string& scene, std::uint64_t seed = 11) {
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = seed;
        app = std::make_unique<GameApp>(options);
        if (!app->Boot()) return ::testing::AssertionFailure() << app->StartupError();
        Step(3);
        if (!SceneManager::LoadScene(scene)) return ::testing::AssertionFailure() << "no scene " << scene;
        // Half a second of frames for the scene change to finish before the active scene's name is
        // checked.
        Step(30);
        if (SceneManager::GetActiveScene().name != scene)
            return ::testing::AssertionFailure() << scene << " did not open";
        return ::testing::AssertionSuccess();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app->Step(kFrame);
    }
    // Rounds to the nearest frame, 2.0 s to 120. Plain truncation could lose a frame when the
    // float division lands just under a whole number.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Members are destroyed from the bottom up: the app goes first, while the log capture, the
    // folder and the reset still exist.
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};
