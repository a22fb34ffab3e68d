/*
 * Finds the other collider's object through its handle, tolerating a destroyed collider.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

GameObject* Collision::gameObject() const {
    Collider* other = collider.Get();
    return other ? other->gameObject() : nullptr;
}
