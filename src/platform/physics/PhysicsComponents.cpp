/*
 * Fills the given registry with one entry per physics component type, pairing the class with the
 * string that stands for it.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxZone.h"
#include "platform/physics/CompoundCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The string is separate from the class name: after renaming a class, keep its string, or
    // files using the old one no longer match.
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<CylinderCollider>("CylinderCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<ConvexHullCollider>("ConvexHullCollider");
    registry.Register<CompoundCollider>("CompoundCollider");
    registry.Register<BoxZone>("BoxZone");
}
