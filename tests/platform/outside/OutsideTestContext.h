#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/FakeClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/Settings.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"
#include "support/TempDirectory.h"

// A running engine on the shipped assets, the local services configured on a fresh data directory,
// an in-memory store, a fake clock, and every log line captured. Settings overrides made in a test's
// constructor body or before Start() apply to the services it starts.
class OutsideTestContext : public ::testing::Test {
protected:
    OutsideTestContext() : engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"}) {
        Settings::Reset();
        OutsideServices::DeclareSettings();
    }
    ~OutsideTestContext() override {
        OutsideServices::Shutdown();
        Settings::Reset();
    }

    // Loads the settings (with the test's overrides) and configures the services on the data directory.
    void Start() {
        Settings::Load(dir);
        OutsideServices::Configure(dir);
    }

    // Frames of dt seconds; the fake clock moves with game time (it reads the frame's time during the
    // frame) and the store commits each frame, as the game's frame loop does.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(dt);
            engine.Step(dt);
            PrefsStore::CommitFrame();
        }
    }
    // Steps frames of dt until game time has passed `seconds` more.
    void StepSeconds(double seconds, float dt = 1.0f / 60.0f) {
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until - 1e-6)
            Step(1, dt);
    }

    std::vector<nlohmann::json> AnalyticsLines() const {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::string FileText(const std::filesystem::path& path) const {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string AllLogText() const {
        std::string all;
        for (const auto& [level, text] : sink.lines)
            all += text + "\n";
        return all;
    }
    bool Logged(Debug::Level level, std::string_view part) const { return sink.Contains(level, part); }

    ScopedLogCapture sink;  // first: outlives everything that may log while going down
    TempDirectory dataDir;
    const std::filesystem::path dir{dataDir.Path()};
    ScopedFakeClock fakeClock{DateTime::FromParts(2026, 3, 1, 9, 0, 0)};
    FakeClock* clock{&fakeClock.clock()};
    ScopedMemoryStore store;
    const std::shared_ptr<MemoryPrefsBackend::Data> storeData{store.disk()};
    Engine engine;
};
