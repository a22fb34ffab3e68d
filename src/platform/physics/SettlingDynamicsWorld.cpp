#include "platform/physics/SettlingDynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace {

constexpr btScalar kWakeDepth = 0.004f;

bool Sleeps(const btCollisionObject& o) {
    return o.getActivationState() == ISLAND_SLEEPING;
}

}  // namespace

SettlingDynamicsWorld::SettlingDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                             btConstraintSolver* solver, btCollisionConfiguration* config,
                                             float wakeSpeed)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), mWakeSpeed2(wakeSpeed * wakeSpeed) {}

void SettlingDynamicsWorld::WakeTouched() {
    btDispatcher* dispatcher = getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        auto* a = const_cast<btCollisionObject*>(m->getBody0());
        auto* b = const_cast<btCollisionObject*>(m->getBody1());
        if (Sleeps(*a) == Sleeps(*b)) continue;
        btCollisionObject* sleeper = Sleeps(*a) ? a : b;
        const btRigidBody* mover = btRigidBody::upcast(Sleeps(*a) ? b : a);
        if (!mover || mover->isStaticObject() || !sleeper->hasContactResponse()) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            // Pressed in deep: the sleeper would stand like a wall and the mover would sink into it.
            if (point.getDistance() < -kWakeDepth) {
                sleeper->activate();
                break;
            }
            // Points a little apart count too: the solver would stop the mover there before it touches.
            const btVector3& at = mover == a ? point.m_positionWorldOnA : point.m_positionWorldOnB;
            if (mover->getVelocityInLocalPoint(at - mover->getCenterOfMassPosition()).length2() > mWakeSpeed2) {
                sleeper->activate();
                break;
            }
        }
    }
}

void SettlingDynamicsWorld::Release(btRigidBody& body) {
    for (int i = 0; i < mHeld.size(); ++i) {
        if (mHeld[i].body != &body) continue;
        body.setLinearFactor(mHeld[i].linear);
        body.setAngularFactor(mHeld[i].angular);
        mHeld.swap(i, mHeld.size() - 1);
        mHeld.pop_back();
        return;
    }
}

void SettlingDynamicsWorld::removeRigidBody(btRigidBody* body) {
    Release(*body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SettlingDynamicsWorld::Hold(btRigidBody& body) {
    mHeld.push_back(Held{&body, body.getLinearFactor(), body.getAngularFactor()});
    body.setLinearFactor(btVector3(0, 0, 0));
    body.setAngularFactor(btVector3(0, 0, 0));
}

void SettlingDynamicsWorld::ReleaseWoken() {
    for (int i = mHeld.size() - 1; i >= 0; --i) {
        Held& held = mHeld[i];
        if (Sleeps(*held.body)) continue;
        held.body->setLinearFactor(held.linear);
        held.body->setAngularFactor(held.angular);
        mHeld.swap(i, mHeld.size() - 1);
        mHeld.pop_back();
    }
}

void SettlingDynamicsWorld::calculateSimulationIslands() {
    WakeTouched();
    ReleaseWoken();
    btCollisionObjectArray& objects = getCollisionObjectArray();
    // A piece slow for long enough sleeps now, whatever its neighbours do.
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        if (o->isStaticOrKinematicObject() || o->getActivationState() != WANTS_DEACTIVATION) continue;
        o->setActivationState(ISLAND_SLEEPING);
        if (btRigidBody* body = btRigidBody::upcast(o)) Hold(*body);
    }
    btSimulationIslandManager& islands = *getSimulationIslandManager();
    int index = 0;
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
        o->setCompanionId(-1);
        o->setHitFraction(1.0f);
    }
    islands.initUnionFind(index);
    btUnionFind& find = islands.getUnionFind();
    btOverlappingPairCache* pairs = getPairCache();
    btBroadphasePair* pair = pairs->getOverlappingPairArrayPtr();
    for (int i = 0; i < pairs->getNumOverlappingPairs(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pair[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pair[i].m_pProxy1->m_clientObject);
        if (!a || !b || !a->mergesSimulationIslands() || !b->mergesSimulationIslands()) continue;
        if (Sleeps(*a) || Sleeps(*b)) continue;
        find.unite(a->getIslandTag(), b->getIslandTag());
    }
    for (int i = 0; i < m_constraints.size(); ++i) {
        btTypedConstraint* c = m_constraints[i];
        if (!c->isEnabled()) continue;
        btRigidBody& a = c->getRigidBodyA();
        btRigidBody& b = c->getRigidBodyB();
        if (a.isStaticOrKinematicObject() || b.isStaticOrKinematicObject()) continue;
        if (!a.isActive() && !b.isActive()) continue;
        // Joined bodies move together: an awake one wakes its partner.
        a.activate();
        b.activate();
        find.unite(a.getIslandTag(), b.getIslandTag());
    }
    islands.storeIslandActivationState(this);
    // A sleeper belongs to no island: contacts with it are solved in the awake piece's island.
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        if (!o->isStaticOrKinematicObject() && Sleeps(*o)) o->setIslandTag(-1);
    }
}
