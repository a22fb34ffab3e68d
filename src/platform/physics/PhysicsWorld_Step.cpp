// One physics step.
//
// Design note. Game code owns Transforms and Bullet owns the bodies' motion; each step settles who wins:
//   1. bodies whose settings changed are rebuilt (a dynamic one keeps its velocity);
//   2. sync in: a kinematic body is placed at its Transform's world pose (or its MovePosition target);
//      Bullet derives the body's velocity from the move, so it pushes what lies in the way (and wakes
//      it). A kinematic body that stood still for a step is parked, since Bullet would otherwise keep
//      every body near it awake for good; it wakes with its next move. A dynamic body
//      whose Transform differs from what the last step wrote was moved by game code: it is teleported
//      there and woken, keeping its velocity. A static collider follows its Transform without pushing,
//      and wakes what slept against it.
//      A changed scale rebuilds the shape;
//   3. Bullet steps once by dt (no sub-steps: the engine already calls once per fixed step);
//   4. sync out: every dynamic body awake during the step writes its world pose to its Transform, which
//      turns it into local values below the parent (pieces live under the board root);
//   5. contact and zone changes become events, delivered from a list no one else touches.
// Dynamic bodies that slept through the step cost one comparison of their Transform each.
#include <btBulletDynamicsCommon.h>

#include <chrono>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SettlingDynamicsWorld.h"

void PhysicsWorld::Step(float dt) {
    if (mStepping) {
        Debug::LogError("PhysicsWorld::Step called from inside a step; ignored");
        return;
    }
    if (!(dt > 0.0f)) return;
    mStepping = true;
    Flush();
    SyncIn();
    const auto start = std::chrono::steady_clock::now();
    mDynamics->stepSimulation(dt, 0, dt);
    mLastBulletMicros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    SyncOut();
    mContacts.Collect(*mDispatcher, mSlots, mEvents);
    mZones.Collect(mSlots, mLayers, mEvents);
    Dispatch();
    mStepping = false;
}

void PhysicsWorld::SyncIn() {
    for (auto& slot : mSlots) {
        PhysicsBody* body = slot.get();
        if (!body) continue;
        GameObject& object = *body->collider->gameObject();
        if (object.layer() != body->layer) {
            body->layer = object.layer();
            body->layer = LayerOf(*body);
            if (body->inWorld && body->body) {
                RemoveFromWorld(*body);
                AddToWorld(*body);
            }
        }
        if (!body->inWorld || !body->body) continue;
        if (body->ScaleChanged()) Rebuild(*body);
        if (!body->inWorld) continue;
        btRigidBody& rb = *body->body;
        Transform& t = *object.transform();
        switch (body->kind) {
            case PhysicsBody::Kind::Kinematic: {
                Rigidbody& r = *body->rigidbody;
                if (r.mHasMovePosition || r.mHasMoveRotation) {
                    t.SetPositionAndRotation(r.mHasMovePosition ? r.mMovePosition : t.position(),
                                             r.mHasMoveRotation ? r.mMoveRotation : t.rotation());
                    r.mHasMovePosition = r.mHasMoveRotation = false;
                }
                if (body->TransformMoved()) {
                    // Bullet turns the difference from the last pose into this step's velocity, and an
                    // active kinematic body wakes everything near it.
                    rb.forceActivationState(DISABLE_DEACTIVATION);
                    rb.setWorldTransform(BulletMath::ToBt(t.position(), t.rotation()));
                    body->RememberTransform();
                    body->stillSteps = 0;
                } else if (++body->stillSteps == 2) {
                    // Standing still for a step brought its velocity to zero: park it so a stopped
                    // pusher or a raised wall lets the pile beside it fall asleep.
                    rb.forceActivationState(ISLAND_SLEEPING);
                }
                break;
            }
            case PhysicsBody::Kind::Dynamic: {
                Rigidbody& r = *body->rigidbody;
                if (r.mHasMovePosition || r.mHasMoveRotation) {
                    t.SetPositionAndRotation(r.mHasMovePosition ? r.mMovePosition : t.position(),
                                             r.mHasMoveRotation ? r.mMoveRotation : t.rotation());
                    r.mHasMovePosition = r.mHasMoveRotation = false;
                }
                if (body->TransformMoved()) {
                    const btTransform pose = BulletMath::ToBt(t.position(), t.rotation());
                    rb.setWorldTransform(pose);
                    rb.setInterpolationWorldTransform(pose);
                    Wake(rb);
                    body->RememberTransform();
                }
                body->linearBefore = rb.getLinearVelocity();
                body->angularBefore = rb.getAngularVelocity();
                break;
            }
            case PhysicsBody::Kind::Static:
                if (body->TransformMoved()) {
                    // What slept on it would otherwise stay where the collider was.
                    if (mSettling) mSettling->WakeTouching(rb);
                    rb.setWorldTransform(BulletMath::ToBt(t.position(), t.rotation()));
                    mDynamics->updateSingleAabb(&rb);
                    body->RememberTransform();
                }
                break;
        }
    }
}

void PhysicsWorld::SyncOut() {
    for (auto& slot : mSlots) {
        PhysicsBody* body = slot.get();
        if (!body || !body->inWorld || !body->isDynamic()) continue;
        const btRigidBody& rb = *body->body;
        const bool awakeNow = rb.isActive();
        // A body that fell asleep in this step still moved during it.
        if (awakeNow || body->awake) {
            const btTransform& pose = rb.getWorldTransform();
            body->collider->transform()->SetPositionAndRotation(BulletMath::FromBt(pose.getOrigin()),
                                                                BulletMath::FromBt(pose.getRotation()));
            body->RememberTransform();
        }
        body->awake = awakeNow;
    }
}

void PhysicsWorld::Dispatch() {
    if (mEvents.empty()) return;
    mDelivering.swap(mEvents);
    mEvents.clear();
    mEventDispatcher.Deliver(mDelivering);
    mDelivering.clear();
}
