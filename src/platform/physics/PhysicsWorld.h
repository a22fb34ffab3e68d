#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsEvent.h"
#include "platform/physics/PhysicsEventDispatcher.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/ZoneTracker.h"

class btBroadphaseInterface;
class btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btConvexPenetrationDepthSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btVector3;
class Collider;
class Engine;
class GameObject;
class PairFilter;
class PhysicsBody;
class Rigidbody;
class SettlingDynamicsWorld;
class WorkerPool;

// The rigid-body world of one engine, on Bullet. Attach registers it on the engine's Physics hook, so it
// steps once per fixed step of game time (none while paused): bodies first pick up what game code did
// to their Transforms (kinematic bodies sweep to their new pose, moved dynamic bodies are placed), then
// Bullet steps once (no sub-steps, so runs are deterministic), dynamic bodies write their world pose
// back to their Transforms, and trigger, zone and contact events are delivered. Hooks added after
// Attach run after the step. Only one world exists at a time; components reach it through Current().
// Destroy it before its engine.
class PhysicsWorld {
public:
    static std::unique_ptr<PhysicsWorld> Attach(Engine& engine, const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    // One step of dt seconds (the engine hook passes its fixed step; tools may call it directly).
    void Step(float dt);

    const PhysicsSettings& settings() const { return mSettings; }

    // Whether bodies on layers a and b meet (contacts, triggers and zones); all pairs do at first.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return mLayers.Get(a, b); }

    // Wakes every sleeping dynamic body (before a shake or a sweep pushes them).
    void WakeAll();
    void WakeInRadius(Vector3 center, float radius);
    // Wakes one body so that a force, impulse or velocity given next takes full effect.
    void Wake(btRigidBody& body);

    // The nearest collider along the ray within maxDistance on the layers of layerMask.
    [[nodiscard]] bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                               RaycastHit& hit, bool hitTriggers = true);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       std::uint32_t layerMask, bool hitTriggers = true);

    // Whether the body touches something that holds it up (a contact point pushing it upwards); false
    // for a body outside the world.
    bool RestsOnSomething(const Rigidbody& rigidbody) const;

    int bodyCount() const { return mBodyCount; }
    // Threads that share a step's work (the caller included).
    int threads() const;
    int awakeCount() const;
    // How long Bullet's own step took in the last Step (microseconds), without the syncing and events
    // around it: what the board's frame costs on top of bare Bullet.
    double lastBulletMicros() const { return mLastBulletMicros; }
    std::size_t contactPairCount() const { return mContacts.pairCount(); }
    // Bullet's world, for measurements and tools.
    btDiscreteDynamicsWorld& dynamicsWorld() { return *mDynamics; }
    // A body's own linear and angular factors (a settled piece is held with zero factors meanwhile).
    void OwnFactors(const btRigidBody& body, btVector3& linear, btVector3& angular) const;

    // For colliders and rigidbodies: a collider enters or leaves the world, a body's settings changed,
    // a Rigidbody starts or stops moving its object's collider.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkDirty(PhysicsBody& body);
    void AttachRigidbody(Rigidbody& rigidbody);
    void DetachRigidbody(Rigidbody& rigidbody);
    // Builds the bodies whose settings changed since the last step.
    void Flush();

private:
    PhysicsWorld(Engine& engine, const PhysicsSettings& settings);

    void Adopt(GameObject& object);
    void AddToWorld(PhysicsBody& body);
    void RemoveFromWorld(PhysicsBody& body);
    void Rebuild(PhysicsBody& body);
    void SyncIn();
    void SyncOut();
    void Dispatch();
    int LayerOf(const PhysicsBody& body);

    Engine& mEngine;
    int mHookId = 0;
    PhysicsSettings mSettings;
    LayerCollisionMatrix mLayers;
    std::unique_ptr<WorkerPool> mWorkers;  // for the contact tests
    std::unique_ptr<btDefaultCollisionConfiguration> mConfig;
    std::unique_ptr<btConvexPenetrationDepthSolver> mDepthSolver;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> mOnBoxes;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> mFlatOnPieces;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> mFlatOnBoxes;
    std::unique_ptr<btCollisionDispatcher> mDispatcher;
    std::unique_ptr<btBroadphaseInterface> mBroadphase;
    std::unique_ptr<PairFilter> mFilter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> mSolver;
    std::unique_ptr<btDiscreteDynamicsWorld> mDynamics;
    SettlingDynamicsWorld* mSettling = nullptr;  // mDynamics when pieces settle on their own
    std::vector<std::unique_ptr<PhysicsBody>> mSlots;
    std::vector<int> mFreeSlots;
    std::vector<int> mDirty;
    std::uint32_t mNextSerial = 1;
    int mBodyCount = 0;
    ContactTracker mContacts{mSettings};
    ZoneTracker mZones;
    PhysicsEventDispatcher mEventDispatcher;
    std::vector<PhysicsEvent> mEvents;
    std::vector<PhysicsEvent> mDelivering;
    bool mStepping = false;
    double mLastBulletMicros = 0.0;
};
