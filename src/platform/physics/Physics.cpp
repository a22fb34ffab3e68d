/*
 * Passes ray queries to the world that is current at the moment of the call. Without a world,
 * Raycast returns false and leaves hit as it was, and RaycastAll returns an empty list.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit, bool hitTriggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers)
                 : std::vector<RaycastHit>{};
}
