#pragma once

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <memory>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ColliderShape.h"

class btRigidBody;
class Collider;
class Rigidbody;
struct PhysicsSettings;

// One collider's place in the physics world: its Bullet shape and body, and what the world keeps to
// keep the body and the object's Transform in step. Owned by the PhysicsWorld; the collider (and its
// Rigidbody) point back at it while registered.
class PhysicsBody {
public:
    enum class Kind : std::uint8_t { Static, Kinematic, Dynamic };

    PhysicsBody(Collider& owner, int slotIndex, std::uint32_t serialNumber);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // (Re)creates shape and body from the components' current settings and the Transform's pose; a
    // dynamic body keeps its velocities. false (body left empty) when the collider has no usable shape.
    bool Build(const PhysicsSettings& settings);
    void Release();

    // Notes the Transform's current values as the ones the body agrees with.
    void RememberTransform();
    // The Transform's world pose (game code moved the object when it differs from the remembered one).
    bool TransformMoved() const;
    bool ScaleChanged() const;

    bool isDynamic() const { return kind == Kind::Dynamic; }
    bool isZone() const { return zoneIndex >= 0; }

    Collider* collider;
    Rigidbody* rigidbody = nullptr;  // the enabled Rigidbody moving it, if any
    std::unique_ptr<btRigidBody> body;
    ColliderShape shape;
    const int slot;
    const std::uint32_t serial;
    Kind kind = Kind::Static;
    int layer = 0;
    int zoneIndex = -1;  // BoxZones only
    bool trigger = false;
    bool dirty = true;
    bool inWorld = false;
    bool awake = true;   // awake after the last step (its pose was written back)
    int stillSteps = 0;  // kinematic: steps since it last moved
    // Velocities at the start of the step, for the impact speed of a first contact.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};
    // Bit i set while the body's centre is inside zone i.
    std::uint64_t zonesInside = 0;

private:
    // The Transform values the body last agreed with.
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale;
    Vector3 mWorldPosition;
    Quaternion mWorldRotation;
};
