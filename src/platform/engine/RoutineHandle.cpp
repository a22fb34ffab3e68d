/*
 * Forwards to the current engine's scheduler; without an engine, Stop does nothing and IsRunning
 * is false.
 */
#include "platform/engine/RoutineHandle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

void RoutineHandle::Stop() {
    if (Engine* engine = Engine::Current()) engine->routines().Stop(*this);
}

bool RoutineHandle::IsRunning() const {
    Engine* engine = Engine::Current();
    return engine && engine->routines().IsRunning(*this);
}
