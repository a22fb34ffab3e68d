#pragma once

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

// Bullet's world with a board-friendly sleeping rule. Bullet lets a pile sleep only as a whole, and a
// board's pile always touches something the pusher moves, so every coin stays awake. Here a piece that
// stayed slow for Bullet's sleeping time falls asleep on its own, even beside awake ones: it leaves its
// island (so its awake neighbours cannot keep it up) and a piece whose surface moves into it faster than
// wakeSpeed wakes it again; a moving kinematic body wakes what it touches, as in Bullet. A piece also
// falls asleep when it has kept one pose (within stillDrift metres and stillTurnDegrees) for stillSeconds,
// however its speed flickers meanwhile. A sleeper never rests on nothing: it wakes when an awake piece
// under it moves by more than stillDrift (or stillTurnDegrees) from where it was when they met, when
// any awake piece touching it parts from it, however slowly, and when a body it touches leaves the
// world or is moved. A neighbour drifting along its rim holds none of its weight and leaves it asleep
// (one pressing into it wakes it by its speed or depth), so a pile the pusher shuffles can sleep.
class SettlingDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    struct Rules {
        float wakeSpeed = 1.0f;
        float stillSeconds = 0.5f;
        float stillDrift = 0.002f;
        float stillTurnDegrees = 1.5f;
    };

    SettlingDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                          btConstraintSolver* solver, btCollisionConfiguration* config, const Rules& rules);

    void removeRigidBody(btRigidBody* body) override;
    // Wakes every sleeper touching body: what rests on a body that goes or jumps must not stay in the air.
    void WakeTouching(const btCollisionObject& body);
    // Gives a held sleeper its own factors back; game code calls it before pushing a body, since Bullet
    // scales forces and impulses by those factors.
    void Release(btRigidBody& body);
    // A body's own factors, also while it is held asleep.
    void OwnFactors(const btRigidBody& body, btVector3& linear, btVector3& angular) const;

protected:
    void calculateSimulationIslands() override;
    void updateActivationState(btScalar timeStep) override;

private:
    // A sleeper's own factors while the solver holds it still (it is not integrated, so a piece resting
    // on it would otherwise push it down and sink).
    struct Held {
        btRigidBody* body;
        btVector3 linear;
        btVector3 angular;
    };

    void WakeTouched();
    bool SupportMoved(const btPersistentManifold& manifold, const btCollisionObject& sleeper,
                      const btCollisionObject& mover);
    void MarkStill(btScalar timeStep);
    void FallAsleep();
    void Hold(btRigidBody& body);
    void ReleaseWoken();

    // Where an awake piece last moved noticeably, and how long it has kept that pose since.
    struct Anchor {
        btVector3 position;
        btQuaternion rotation;
        btScalar still = 0;
    };

    // An awake piece beside or under a sleeper, and where it was when first seen touching it.
    struct Support {
        const btCollisionObject* sleeper;
        const btCollisionObject* mover;
        btTransform pose;
        unsigned seen;
    };

    float mWakeSpeed2;
    btScalar mStillSeconds;
    btScalar mStillDrift2;
    btScalar mStillTurnCos;  // of half the turn: compared with the dot product of two rotations
    std::unordered_map<const btCollisionObject*, Anchor> mAnchors;
    btAlignedObjectArray<Held> mHeld;
    std::unordered_map<const btPersistentManifold*, Support> mSupports;
    unsigned mStep = 0;
};
