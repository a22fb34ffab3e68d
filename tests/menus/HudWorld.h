/*
 * Sets up a wallet, language tables and an engine without a board, and lets tests drive the HUD
 * frame by frame. The constructor prepares services and data; a test then adjusts the wallet,
 * calls BuildHud, and moves time with Step or StepSeconds. Results are read by path under the HUD
 * root, from the wallet and from the recorded statistics. BuildHud has to come before Child or
 * TextAt, because both go through hudObject.
 */
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "core/DataMgr.h"
#include "core/GameComponents.h"
#include "core/PropCtrl.h"
#include "core/RecordingStatistics.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/Random.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Text.h"
#include "support/GameStateReset.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"
#include "ui/LanguageCtrl.h"

// The shipped HUD prefab on an engine with the shipped assets and tables, without a board: the wallet
// and texts are loaded as at start-up, statistics are recorded, and the fake clock moves with game time.
class HudWorld : public ::testing::Test {
protected:
    HudWorld() {
        // The raw pointer is taken before the move: ownership passes to OutsideServices, but the
        // tests still read the reports through it.
        auto recording = std::make_unique<RecordingStatistics>();
        statistics = recording.get();
        OutsideServices::InstallStatistics(std::move(recording));
        engine = std::make_unique<Engine>(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
        RegisterGameComponents(engine->registry());
        engine->AddHook(Engine::Phase::EndOfFrame, [] { PrefsStore::CommitFrame(); });
        Random::Seed(77);
        CoinCtrl::Init();
        DataMgr::Init();
        PropCtrl::s_LoginDays = 1;
        LanguageCtrl::Init();
    }
    ~HudWorld() override {
        if (HasFailure()) {
            for (const auto& [level, line] : log.lines)
                std::cerr << Debug::LevelName(level) << ": " << line << "\n";
        }
        // The engine goes first, while the fake clock, the store and the log capture still exist;
        // those members are destroyed only after this body.
        engine.reset();
        OutsideServices::Shutdown();
    }

    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }
    // AddCoin takes a change, so the difference is passed: with 100 coins in the wallet, a target
    // of 1234 adds 1134.
    void SetCoins(int coins) { wallet().AddCoin(coins - wallet().curCoinAmount); }

    // Builds the HUD; its creation runs at the next frame.
    MainMenu* BuildHud() {
        hudObject = Object::Instantiate("ui/HUD");
        EXPECT_NE(hudObject, nullptr);
        hud = hudObject ? hudObject->GetComponent<MainMenu>() : nullptr;
        Step();
        return hud;
    }
    void DestroyHud() {
        Object::Destroy(hudObject);
        Step();
        hud = nullptr;
    }

    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the engine, so code run in this frame already sees the new
            // time. StepSeconds(0.4) comes here as 4 frames of 0.1 s.
            clock.clock().Advance(dt);
            engine->Step(dt);
        }
    }
    // Coarse frames: enough for timers that step every 0.3 s.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 10.0 + 0.5), 0.1f); }

    GameObject* Child(const std::string& path) const { return hudObject->FindChild(path); }
    std::string TextAt(const std::string& path) const {
        GameObject* object = Child(path);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }

    GameStateReset gameState;
    ScopedLogCapture log;
    ScopedFakeClock clock{DateTime::FromParts(2026, 3, 2, 8, 0, 0)};
    ScopedMemoryStore store;
    RecordingStatistics* statistics = nullptr;
    std::unique_ptr<Engine> engine;
    GameObject* hudObject = nullptr;
    MainMenu* hud = nullptr;
};
