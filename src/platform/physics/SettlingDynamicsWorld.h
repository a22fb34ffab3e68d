#pragma once

#include <btBulletDynamicsCommon.h>

// Bullet's world with a board-friendly sleeping rule. Bullet lets a pile sleep only as a whole, and a
// board's pile always touches something the pusher moves, so every coin stays awake. Here a piece that
// stayed slow for Bullet's sleeping time falls asleep on its own, even beside awake ones: it leaves its
// island (so its awake neighbours cannot keep it up) and a piece whose surface moves into it faster than
// wakeSpeed wakes it again; a moving kinematic body wakes what it touches, as in Bullet.
class SettlingDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    SettlingDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                          btConstraintSolver* solver, btCollisionConfiguration* config, float wakeSpeed);

    void removeRigidBody(btRigidBody* body) override;
    // Gives a held sleeper its own factors back; game code calls it before pushing a body, since Bullet
    // scales forces and impulses by those factors.
    void Release(btRigidBody& body);

protected:
    void calculateSimulationIslands() override;

private:
    // A sleeper's own factors while the solver holds it still (it is not integrated, so a piece resting
    // on it would otherwise push it down and sink).
    struct Held {
        btRigidBody* body;
        btVector3 linear;
        btVector3 angular;
    };

    void WakeTouched();
    void Hold(btRigidBody& body);
    void ReleaseWoken();

    float mWakeSpeed2;
    btAlignedObjectArray<Held> mHeld;
};
