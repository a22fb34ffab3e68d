#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "TestComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "support/ScopedLogCapture.h"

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

    bool Logged(Debug::Level level, std::string_view part) const { return sink.Contains(level, part); }
    int CountLogged(Debug::Level level) const { return sink.Count(level); }

    ScopedLogCapture sink;  // declared first: outlives the engine, whose teardown may log
    Engine engine;
};
