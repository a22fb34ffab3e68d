/*
 * Resolves the collider handle to its GameObject, or nullptr without one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

GameObject* RaycastHit::gameObject() const {
    Collider* hit = collider.Get();
    return hit ? hit->gameObject() : nullptr;
}
