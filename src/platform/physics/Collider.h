#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

class btCollisionShape;
class ColliderShape;
class PhysicsBody;
class Rigidbody;

// Base of every collider: the shape of an object for contacts, triggers and raycasts. With an enabled
// Rigidbody on the same object the collider moves with it; without one it is static (it still follows
// its Transform when game code moves it, but pushes nothing). A trigger reports overlaps
// (OnTriggerEnter / OnTriggerExit) instead of colliding. Sizes are in the object's local units and
// follow its scale.
class Collider : public Behaviour {
public:
    // Reads "isTrigger", "center", "friction", "restitution" (the last two for a collider without a
    // Rigidbody; a Rigidbody brings its own surface).
    void Read(const ComponentData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger);
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 center);
    float friction() const { return mFriction; }
    void SetFriction(float friction);
    float restitution() const { return mRestitution; }
    void SetRestitution(float restitution);

    // The Rigidbody that moves this collider, or nullptr for a static one.
    Rigidbody* attachedRigidbody() const;
    // In the physics world (enabled, on an active object, with a world attached).
    bool isInWorld() const { return mBody != nullptr; }

    // Builds the Bullet shape around the local origin at the given world scale; the world adds center.
    virtual btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const = 0;
    // Zones are tested by the world itself, point against box, and never enter Bullet.
    virtual bool isZone() const { return false; }

protected:
    // A setting changed: the body is rebuilt before the next step or query.
    void Changed();

private:
    friend class PhysicsWorld;

    PhysicsBody* mBody = nullptr;
    Vector3 mCenter;
    float mFriction = 0.5f;
    float mRestitution = 0.0f;
    bool mTrigger = false;
};
