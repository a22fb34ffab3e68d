#pragma once

class ComponentRegistry;

// Registers the physics components under the names scene and prefab files use: "Rigidbody",
// "BoxCollider", "CylinderCollider", "SphereCollider", "ConvexHullCollider", "CompoundCollider", "BoxZone".
void RegisterPhysicsComponents(ComponentRegistry& registry);
