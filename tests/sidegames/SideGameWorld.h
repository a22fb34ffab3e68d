#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "board/CoinManager.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

// The whole game booted on a fresh save in its own data folder and switched to a board scene; presses
// are pointer clicks at a widget's screen point, as a finger's would be.
class SideGameWorld : public ::testing::Test {
protected:
    void SetUp() override { Boot("Theme1"); }
    void TearDown() override {
        if (app) app->Shutdown();
    }

    // Starts (or restarts, on the same folder) the game and loads a board scene.
    void Boot(const std::string& scene) {
        if (app) app->Shutdown();
        app.reset();
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 11;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        Step(3);
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Step(30);
        ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
        ASSERT_NE(MainMenu::sInstance, nullptr);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app->Step(1.0f / 60.0f);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until done() or the time runs out; false when it ran out.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    MainMenu& hud() { return *MainMenu::sInstance; }
    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }
    template <class T>
    T* Panel(const char* name) {
        GameObject* object = hud().PanelObject(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A click at the widget's centre, handled in the next frame; false when it is not on screen.
    bool Click(const GameObject* widget) {
        if (!widget || !widget->activeInHierarchy()) return false;
        const RectTransform* rect = widget->GetComponent<RectTransform>();
        if (!rect) return false;
        Input::Queue(PointerEvent{PointerEvent::Type::Click, rect->ScreenRect().center(), 0});
        Step();
        return true;
    }
    bool Click(const Button* button) { return button && Click(button->gameObject()); }

    // Reports of the run with this operation code, each as its statistics object and tab.
    std::vector<std::pair<std::string, std::string>> Reports(const std::string& code) const {
        std::vector<std::pair<std::string, std::string>> found;
        std::ifstream in(dir.Path() / "save" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
            if (report.is_object() && report.value("operationCode", "") == code)
                found.emplace_back(report.value("statisticsObject", ""), report.value("tabId", ""));
        }
        return found;
    }

    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};
