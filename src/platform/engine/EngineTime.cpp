#include "platform/engine/EngineTime.h"

#include <cmath>

namespace {

// A long stall (debugger, window drag) must not turn into a burst of physics steps.
constexpr int kMaxFixedStepsPerFrame = 8;
// Frame times are floats; 1/60 s frames must give exactly one 1/60 s step each.
constexpr double kStepTolerance = 1e-6;

}  // namespace

EngineTime::EngineTime() : mStart(std::chrono::steady_clock::now()) {}

void EngineTime::BeginFrame(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    ++mFrameCount;
    mUnscaledDeltaTime = dt;
    mDeltaTime = dt * mTimeScale;
    mTime += mDeltaTime;
    mUnscaledTime += mUnscaledDeltaTime;
    mFixedAccumulator += mDeltaTime;
}

void EngineTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) return;
    mTimeScale = scale < 0.0f ? 0.0f : scale;
}

double EngineTime::realtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
}

int EngineTime::TakeFixedSteps() {
    int steps = 0;
    while (mFixedAccumulator + kStepTolerance >= mFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        mFixedAccumulator -= mFixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) mFixedAccumulator = 0.0;
    if (mFixedAccumulator < 0.0) mFixedAccumulator = 0.0;
    return steps;
}
