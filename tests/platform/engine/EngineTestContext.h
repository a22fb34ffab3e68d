#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

// A fresh engine on the engine fixtures folder, the test components registered, and every log line
// captured so tests can look for the messages a fault must produce.
class EngineTestContext : public ::testing::Test {
protected:
    EngineTestContext() : engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"}) {
        TestLog().clear();
        RegisterTestComponents(engine.registry());
    }

    // Steps whole frames of dt seconds.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            engine.Step(dt);
    }

    bool Logged(Debug::Level level, std::string_view part) const {
        for (const auto& [l, text] : sink.lines) {
            if (l == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int CountLogged(Debug::Level level) const {
        int n = 0;
        for (const auto& line : sink.lines)
            n += line.first == level ? 1 : 0;
        return n;
    }

    struct SinkGuard {
        SinkGuard() {
            previous = Debug::SetSink([this](Debug::Level level, std::string_view text) {
                lines.emplace_back(level, std::string(text));
            });
        }
        ~SinkGuard() { Debug::SetSink(std::move(previous)); }
        Debug::Sink previous;
        std::vector<std::pair<Debug::Level, std::string>> lines;
    };

    SinkGuard sink;  // declared first: outlives the engine, whose teardown may log
    Engine engine;
};
