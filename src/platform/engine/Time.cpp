/*
 * Reads the clock of the current engine, looked up on each call, and returns a fixed value when
 * there is none.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace {

const EngineTime* Clock() {
    Engine* engine = Engine::Current();
    return engine ? &engine->time() : nullptr;
}

}  // namespace

float Time::deltaTime() {
    return Clock() ? Clock()->deltaTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return Clock() ? Clock()->unscaledDeltaTime() : 0.0f;
}
float Time::time() {
    // A float gets coarse as time grows: past 131072 seconds its steps are 1/64 second, about one
    // frame at 60 per second.
    return Clock() ? static_cast<float>(Clock()->time()) : 0.0f;
}
double Time::timeAsDouble() {
    return Clock() ? Clock()->time() : 0.0;
}
float Time::unscaledTime() {
    return Clock() ? static_cast<float>(Clock()->unscaledTime()) : 0.0f;
}
std::int64_t Time::frameCount() {
    return Clock() ? Clock()->frameCount() : 0;
}
float Time::timeScale() {
    return Clock() ? Clock()->timeScale() : 1.0f;
}
float Time::fixedDeltaTime() {
    // The fallback is not 0, so dividing by it stays finite.
    return Clock() ? Clock()->fixedDeltaTime() : 1.0f / 60.0f;
}
float Time::realtimeSinceStartup() {
    return Clock() ? static_cast<float>(Clock()->realtimeSinceStartup()) : 0.0f;
}

void Time::SetTimeScale(float scale) {
    // Without an engine the new scale is dropped, not remembered.
    if (Engine* engine = Engine::Current()) engine->time().SetTimeScale(scale);
}
