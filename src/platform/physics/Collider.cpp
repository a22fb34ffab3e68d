/*
 * Holds the settings common to all colliders and ties their lifetime in the physics world to
 * enabling and disabling. Setters that change a value go through Changed, which marks the body
 * dirty in the current world.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/ComponentData.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

void Collider::Read(const ComponentData& data) {
    // Passing the current value as the fallback keeps it when the data lacks the key.
    mTrigger = data.GetBool("isTrigger", mTrigger);
    mCenter = data.GetVector3("center", mCenter);
    mFriction = data.GetFloat("friction", mFriction);
    mRestitution = data.GetFloat("restitution", mRestitution);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
    // An equal value returns early, which spares the body a needless rebuild.
    if (mTrigger == trigger) return;
    mTrigger = trigger;
    Changed();
}

void Collider::SetCenter(Vector3 center) {
    if (mCenter == center) return;
    mCenter = center;
    Changed();
}

void Collider::SetFriction(float friction) {
    if (mFriction == friction) return;
    mFriction = friction;
    Changed();
}

void Collider::SetRestitution(float restitution) {
    if (mRestitution == restitution) return;
    mRestitution = restitution;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    return mBody ? mBody->rigidbody : nullptr;
}

void Collider::Changed() {
    // Without a body the collider is not in the world, so there is nothing to rebuild.
    if (!mBody) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkDirty(*mBody);
}
