#pragma once

#include "platform/engine/PointerEvent.h"
#include "platform/engine/Vector3.h"

// A pointer event that reached the world: where on screen it happened and where the camera's ray met
// the object that receives it.
struct WorldPointerEvent {
    PointerEvent::Type type = PointerEvent::Type::Click;
    Vector2 screenPos;
    Vector3 worldPosition;
    int pointerId = 0;
};
