#pragma once

#include "platform/engine/PointerEvent.h"

// Hands the taps that no widget took to the world: the main camera's ray through the tap point goes
// into the physics world, and every enabled behaviour on the object whose collider it meets first gets
// OnPointerClick with the world point. Registered below the widgets, so a covered board never sees a tap.
class WorldPointer {
public:
    static constexpr int kPriority = -1000;
    static constexpr float kMaxDistance = 1000.0f;

    // Adds the handler to the current engine's input; returns its id for Input::RemovePointerHandler.
    static int Install();
    // True when the tap met a collider (the event is then consumed).
    static bool Dispatch(const PointerEvent& event);
};
