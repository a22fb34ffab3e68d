#pragma once

#include <cstdint>

// Game time of the current engine. deltaTime is the frame's real time scaled by timeScale; time is the
// sum of all deltaTimes. Everything reads 0 (timeScale 1) when no engine exists.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    // time() in full precision, for long sessions.
    static double timeAsDouble();
    static float unscaledTime();
    // Frames begun so far: 1 during the first Step.
    static std::int64_t frameCount();
    static float timeScale();
    // 0 pauses game time (and with it the physics steps and WaitSeconds); negative counts as 0.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // Wall-clock seconds since the engine started; never use it for game rules.
    static float realtimeSinceStartup();
};
