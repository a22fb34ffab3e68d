#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

class Collider;
class GameObject;

// Where a ray met a collider.
struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    // The surface normal at the point, facing the ray's origin side.
    Vector3 normal;
    // From the ray's origin to the point.
    float distance = 0.0f;

    GameObject* gameObject() const;
};
