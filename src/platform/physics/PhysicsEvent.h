#pragma once

#include <cstdint>

#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

class Collider;

// One trigger or contact change found after a step, kept by handle until it is delivered.
struct PhysicsEvent {
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

    Kind kind = Kind::TriggerEnter;
    Handle<Collider> a;
    Handle<Collider> b;
    Vector3 point;
    // Points from b towards a.
    Vector3 normal;
    float relativeSpeed = 0.0f;
};
