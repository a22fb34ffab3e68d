#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

class Collider;
class GameObject;

// What OnCollisionEnter / OnCollisionExit tell a component about a contact with another collider.
class Collision {
public:
    // The other collider (empty once it is destroyed).
    Handle<Collider> collider;
    // Closing speed along the normal when the contact began (m/s); 0 on exit.
    float relativeSpeed = 0.0f;
    // World-space contact point and normal; the normal points from the other collider towards this one.
    Vector3 point;
    Vector3 normal;

    // The other collider's object, or nullptr.
    GameObject* gameObject() const;
};
