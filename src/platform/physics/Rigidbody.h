#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/RigidbodyConstraints.h"

class btRigidBody;
class PhysicsBody;

// Makes the Collider on the same object move: dynamic bodies fall, slide and are pushed, and write their
// world pose back to the Transform after each step; kinematic bodies follow their Transform (or
// MovePosition) each step, never sleep, and push (and wake) dynamic ones. Scene settings: "mass" (1),
// "isKinematic", "useGravity" (true), "drag" (0.05), "angularDrag" (0.2), "friction" (0.5),
// "restitution" (0), "rollingFriction" and "spinningFriction" (0.002), "continuous" (true: swept
// collision for fast pieces) and "constraints" (a list of RigidbodyConstraints names).
// Moving a dynamic body's Transform in game code teleports it (its velocity stays).
class Rigidbody : public Behaviour {
public:
    void Read(const ComponentData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    float mass() const { return mMass; }
    void SetMass(float mass);
    bool isKinematic() const { return mKinematic; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return mUseGravity; }
    void SetUseGravity(bool useGravity);
    float drag() const { return mDrag; }
    void SetDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    void SetAngularDrag(float angularDrag);
    float friction() const { return mFriction; }
    void SetFriction(float friction);
    float restitution() const { return mRestitution; }
    void SetRestitution(float restitution);
    float rollingFriction() const { return mRollingFriction; }
    void SetRollingFriction(float rollingFriction);
    float spinningFriction() const { return mSpinningFriction; }
    void SetSpinningFriction(float spinningFriction);
    bool continuous() const { return mContinuous; }
    void SetContinuous(bool continuous);
    RigidbodyConstraints constraints() const { return mConstraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World-space velocities (m/s, rad/s); zero while the body is not in the world.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // A force in newtons acting through the centre of mass during the next step. Like the impulse and
    // torque below it wakes a sleeping body.
    void AddForce(Vector3 force);
    // An instant change of momentum (N·s).
    void AddImpulse(Vector3 impulse);
    // A torque (N·m) during the next step.
    void AddTorque(Vector3 torque);

    // Where the body goes in the next step (world space). A kinematic body sweeps there and pushes what
    // is in the way; a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void WakeUp();
    bool IsSleeping() const;

    // The Bullet body, for tools and measurements; nullptr while not in the world.
    btRigidBody* bulletBody() const;

private:
    friend class PhysicsWorld;

    // The body with its latest settings, built now if it was waiting; nullptr without a collider.
    btRigidBody* LiveBody() const;
    // The live body of a dynamic Rigidbody, woken so that what is applied next moves it.
    btRigidBody* WokenBody() const;
    void Changed();

    PhysicsBody* mBody = nullptr;
    Vector3 mMovePosition;
    Quaternion mMoveRotation;
    float mMass = 1.0f;
    float mDrag = 0.05f;
    float mAngularDrag = 0.2f;
    float mFriction = 0.5f;
    float mRestitution = 0.0f;
    float mRollingFriction = 0.002f;
    float mSpinningFriction = 0.002f;
    RigidbodyConstraints mConstraints = RigidbodyConstraints::None;
    bool mKinematic = false;
    bool mUseGravity = true;
    bool mContinuous = true;
    bool mHasMovePosition = false;
    bool mHasMoveRotation = false;
};
