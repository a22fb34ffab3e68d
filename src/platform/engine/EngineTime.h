#pragma once

#include <chrono>
#include <cstdint>

// The engine's clocks: game time (scaled), unscaled frame time and the frame counter. Time reads it.
class EngineTime {
public:
    EngineTime();

    // Starts a frame of dt real seconds (negative or not-a-number counts as 0).
    void BeginFrame(float dt);

    float deltaTime() const { return mDeltaTime; }
    float unscaledDeltaTime() const { return mUnscaledDeltaTime; }
    double time() const { return mTime; }
    double unscaledTime() const { return mUnscaledTime; }
    std::int64_t frameCount() const { return mFrameCount; }
    float timeScale() const { return mTimeScale; }
    void SetTimeScale(float scale);
    float fixedDeltaTime() const { return mFixedDeltaTime; }
    double realtimeSinceStartup() const;

    // Fixed physics steps due this frame; game time left over carries to the next frame.
    int TakeFixedSteps();

private:
    std::chrono::steady_clock::time_point mStart;
    double mTime = 0.0;
    double mUnscaledTime = 0.0;
    double mFixedAccumulator = 0.0;
    std::int64_t mFrameCount = 0;
    float mDeltaTime = 0.0f;
    float mUnscaledDeltaTime = 0.0f;
    float mTimeScale = 1.0f;
    float mFixedDeltaTime = 1.0f / 60.0f;
};
