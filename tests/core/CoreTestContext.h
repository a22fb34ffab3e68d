#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecordingStatistics.h"
#include "ScriptedAttribution.h"
#include "platform/clock/FakeClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "support/GameStateReset.h"
#include "support/PatchedAssets.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

// Just enough world for the application core: an engine on the shipped assets (or on a copy with some
// tables replaced by fixtures), a memory store committed every frame, a fake clock that moves with the
// frames, recording statistics and scripted attribution services, and every process-wide controller
// reset before and after, as if each test were a fresh start of the game.
class CoreTestContext {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    struct Options {
        std::filesystem::path assetsDir = ShippedAssets();
        // Table name ("DazoZeva_Zorbit") → fixture file under tests/fixtures/core/ that replaces it.
        std::map<std::string, std::string> replacedTables;
        // The store's "disk", to start on saved state.
        std::shared_ptr<MemoryPrefsBackend::Data> disk;
    };

    CoreTestContext() : CoreTestContext(Options{}) {}
    explicit CoreTestContext(Options options);
    ~CoreTestContext();
    CoreTestContext(const CoreTestContext&) = delete;
    CoreTestContext& operator=(const CoreTestContext&) = delete;

    static std::filesystem::path ShippedAssets();
    static std::filesystem::path Fixture(const std::string& name);

    // Loads the first scene and runs the frame that builds it.
    void StartGame();
    // Frames of 1/60 s; the fake clock moves with them.
    void Step(int frames = 1);
    void RunSeconds(double seconds);

    Engine& engine() { return *mEngine; }
    FakeClock& clock() { return mClock.clock(); }
    RecordingStatistics& statistics() { return *mStatistics; }
    ScriptedAttribution& attribution() { return *mAttribution; }
    MemoryPrefsBackend::Data& disk() { return *mStore.disk(); }

    // Lines logged at that level since the context began.
    std::vector<std::string> Logged(Debug::Level level) const;
    int CountLogged(Debug::Level level, const std::string& part) const;

private:
    // Declared in the order they are needed: the game's statics are put back before anything starts and
    // once the clock and store are gone; the log outlives everything that may log while going down.
    GameStateReset mGameState;
    ScopedLogCapture mLog;
    std::unique_ptr<PatchedAssets> mPatchedAssets;
    ScopedFakeClock mClock{DateTime::FromParts(2026, 3, 2, 8, 0, 0)};
    ScopedMemoryStore mStore;
    RecordingStatistics* mStatistics = nullptr;
    ScriptedAttribution* mAttribution = nullptr;
    std::unique_ptr<Engine> mEngine;
};
