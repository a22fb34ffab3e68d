/*
 * Keeps a body's settings and passes what game code asks of it on to Bullet. Setters store a value
 * and mark the body dirty, so several changes in a row can share one rebuild, made at the next
 * step or as soon as a call needs the live body. Velocity, force, impulse and torque calls act on
 * that body at once and do nothing for a kinematic one. Move targets are stored until the step's
 * sync in takes them. Without a body, settings are still kept.
 */
#include "platform/physics/Rigidbody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <string>
#include <string_view>

#include "platform/engine/ComponentData.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

struct ConstraintName {
    std::string_view name;
    RigidbodyConstraints flag;
};

// Names must match exactly, case included. The combined entries let a scene freeze several axes
// with one name.
constexpr ConstraintName kConstraintNames[] = {
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};

}  // namespace

// Current values serve as the defaults. It writes the fields directly and marks nothing dirty,
// unlike the setters.
void Rigidbody::Read(const ComponentData& data) {
    mMass = data.GetFloat("mass", mMass);
    mKinematic = data.GetBool("isKinematic", mKinematic);
    mUseGravity = data.GetBool("useGravity", mUseGravity);
    mDrag = data.GetFloat("drag", mDrag);
    mAngularDrag = data.GetFloat("angularDrag", mAngularDrag);
    mFriction = data.GetFloat("friction", mFriction);
    mRestitution = data.GetFloat("restitution", mRestitution);
    mRollingFriction = data.GetFloat("rollingFriction", mRollingFriction);
    mSpinningFriction = data.GetFloat("spinningFriction", mSpinningFriction);
    mContinuous = data.GetBool("continuous", mContinuous);
    // A missing list keeps the current constraints, while a present but empty one clears them to
    // None.
    if (data.Has("constraints")) {
        RigidbodyConstraints set = RigidbodyConstraints::None;
        for (const std::string& name : data.GetStrings("constraints")) {
            bool known = false;
            for (const ConstraintName& entry : kConstraintNames) {
                if (entry.name != name) continue;
                // Flags add up: FreezePositionX and FreezeRotationY together hold both axes.
                set = set | entry.flag;
                known = true;
            }
            if (!known) data.ReportError("constraints", "unknown constraint '" + name + "' ignored");
        }
        mConstraints = set;
    }
    // Written as a negation so that NaN is replaced as well as zero and negative values.
    if (!(mMass > 0.0f)) {
        data.ReportError("mass", "must be above 0; 1 is used");
        mMass = 1.0f;
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AttachRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->DetachRigidbody(*this);
}

void Rigidbody::Changed() {
    if (!mBody) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkDirty(*mBody);
}

btRigidBody* Rigidbody::LiveBody() const {
    if (!mBody) return nullptr;
    // A rebuild may still be waiting, and the caller must not act on a body with old settings.
    // mBody is tested again after the flush instead of being assumed unchanged.
    if (mBody->dirty) {
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->Flush();
    }
    // Still not built: the collider has no usable shape.
    return mBody && mBody->inWorld ? mBody->body.get() : nullptr;
}

btRigidBody* Rigidbody::WokenBody() const {
    btRigidBody* body = LiveBody();
    // A kinematic body follows its Transform, so callers get nullptr and drop their velocity or
    // push.
    if (!body || mKinematic) return nullptr;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Wake(*body);
    return body;
}

btRigidBody* Rigidbody::bulletBody() const {
    return LiveBody();
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses are ignored, keeping the old mass; an equal one costs no
    // rebuild.
    if (!(mass > 0.0f) || mass == mMass) return;
    mMass = mass;
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == mKinematic) return;
    mKinematic = kinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == mUseGravity) return;
    mUseGravity = useGravity;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    mDrag = drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    mAngularDrag = angularDrag;
    Changed();
}

void Rigidbody::SetFriction(float friction) {
    mFriction = friction;
    Changed();
}

void Rigidbody::SetRestitution(float restitution) {
    mRestitution = restitution;
    Changed();
}

void Rigidbody::SetRollingFriction(float rollingFriction) {
    mRollingFriction = rollingFriction;
    Changed();
}

void Rigidbody::SetSpinningFriction(float spinningFriction) {
    mSpinningFriction = spinningFriction;
    Changed();
}

void Rigidbody::SetContinuous(bool continuous) {
    mContinuous = continuous;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    mConstraints = constraints;
    Changed();
}

// Uses LiveBody, so reading never wakes a sleeper and works for kinematic bodies too.
Vector3 Rigidbody::velocity() const {
    btRigidBody* body = LiveBody();
    return body ? BulletMath::FromBt(body->getLinearVelocity()) : Vector3{};
}

// The factor scales each axis: with (1, 0, 1), a velocity of (2, 3, 4) becomes (2, 0, 4).
void Rigidbody::SetVelocity(Vector3 velocity) {
    btRigidBody* body = WokenBody();
    if (!body) return;
    // Frozen axes hold against a velocity set directly too.
    body->setLinearVelocity(BulletMath::ToBt(velocity) * body->getLinearFactor());
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* body = LiveBody();
    return body ? BulletMath::FromBt(body->getAngularVelocity()) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    btRigidBody* body = WokenBody();
    if (!body) return;
    body->setAngularVelocity(BulletMath::ToBt(angularVelocity) * body->getAngularFactor());
}

void Rigidbody::AddForce(Vector3 force) {
    // Leaves before waking, so a script that adds zero force every step does not keep the body
    // awake.
    if (force == Vector3::Zero()) return;
    // Bullet itself would keep the force for a sleeping body and never apply it.
    btRigidBody* body = WokenBody();
    if (!body) return;
    body->applyCentralForce(BulletMath::ToBt(force));
}

// Changes velocity at once by impulse over mass: 2 N·s on 4 kg adds 0.5 m/s along unfrozen axes.
void Rigidbody::AddImpulse(Vector3 impulse) {
    if (impulse == Vector3::Zero()) return;
    btRigidBody* body = WokenBody();
    if (!body) return;
    body->applyCentralImpulse(BulletMath::ToBt(impulse));
}

void Rigidbody::AddTorque(Vector3 torque) {
    if (torque == Vector3::Zero()) return;
    btRigidBody* body = WokenBody();
    if (!body) return;
    body->applyTorque(BulletMath::ToBt(torque));
}

// A later call before the step replaces the target. Position and rotation have separate flags, so
// moving one leaves the other at the Transform's value.
void Rigidbody::MovePosition(Vector3 position) {
    mMovePosition = position;
    mHasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    mMoveRotation = rotation;
    mHasMoveRotation = true;
}

void Rigidbody::WakeUp() {
    // Called only for its side effect; the returned body is not needed.
    WokenBody();
}

bool Rigidbody::IsSleeping() const {
    // A parked kinematic body is not asleep: it moves the moment its Transform does.
    btRigidBody* body = LiveBody();
    return body && !mKinematic && body->getActivationState() == ISLAND_SLEEPING;
}
