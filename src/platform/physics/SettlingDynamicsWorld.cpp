#include "platform/physics/SettlingDynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <iterator>

namespace {

constexpr btScalar kWakeDepth = 0.004f;
// A piece whose contact normal points up into the sleeper at least this steeply holds some of its
// weight: its drifting about wakes the sleeper. Pieces beside it or on top of it only lean or weigh on
// it; they wake it by pressing in or parting.
constexpr btScalar kUnder = 0.3f;

bool Sleeps(const btCollisionObject& o) {
    return o.getActivationState() == ISLAND_SLEEPING;
}

}  // namespace

SettlingDynamicsWorld::SettlingDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                             btConstraintSolver* solver, btCollisionConfiguration* config,
                                             const Rules& rules)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config),
      mWakeSpeed2(rules.wakeSpeed * rules.wakeSpeed),
      mStillSeconds(rules.stillSeconds),
      mStillDrift2(rules.stillDrift * rules.stillDrift),
      mStillTurnCos(btCos(btRadians(rules.stillTurnDegrees) * btScalar(0.5))) {}

void SettlingDynamicsWorld::WakeTouched() {
    ++mStep;
    btDispatcher* dispatcher = getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        auto* a = const_cast<btCollisionObject*>(m->getBody0());
        auto* b = const_cast<btCollisionObject*>(m->getBody1());
        if (Sleeps(*a) == Sleeps(*b)) continue;
        btCollisionObject* sleeper = Sleeps(*a) ? a : b;
        const btRigidBody* mover = btRigidBody::upcast(Sleeps(*a) ? b : a);
        if (!mover || mover->isStaticObject() || !sleeper->hasContactResponse()) continue;
        if (!mover->isKinematicObject() && SupportMoved(*m, *sleeper, *mover)) {
            sleeper->activate();
            continue;
        }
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
    for (auto it = mSupports.begin(); it != mSupports.end();)
        it = it->second.seen == mStep ? std::next(it) : mSupports.erase(it);
}

bool SettlingDynamicsWorld::SupportMoved(const btPersistentManifold& manifold, const btCollisionObject& sleeper,
                                         const btCollisionObject& mover) {
    auto found = mSupports.find(&manifold);
    // A manifold let go and made anew for another pair starts over.
    if (found != mSupports.end() && (found->second.sleeper != &sleeper || found->second.mover != &mover)) {
        mSupports.erase(found);
        found = mSupports.end();
    }
    if (manifold.getNumContacts() == 0) {
        // They touched at the last step and have parted since.
        if (found == mSupports.end()) return false;
        mSupports.erase(found);
        return true;
    }
    // The normal points from body 1 to body 0; turned to point from the mover into the sleeper.
    const btVector3& normal = manifold.getContactPoint(0).m_normalWorldOnB;
    const btScalar into = &sleeper == manifold.getBody0() ? normal.y() : -normal.y();
    if (into < kUnder) {
        if (found != mSupports.end()) mSupports.erase(found);
        return false;
    }
    const btTransform& pose = mover.getWorldTransform();
    if (found == mSupports.end()) {
        mSupports.emplace(&manifold, Support{&sleeper, &mover, pose, mStep});
        return false;
    }
    Support& support = found->second;
    support.seen = mStep;
    if ((pose.getOrigin() - support.pose.getOrigin()).length2() <= mStillDrift2 &&
        btFabs(pose.getRotation().dot(support.pose.getRotation())) >= mStillTurnCos)
        return false;
    mSupports.erase(found);
    return true;
}

void SettlingDynamicsWorld::WakeTouching(const btCollisionObject& body) {
    // Through the body's own broadphase pairs, not the dispatcher's list of manifolds: while a batch of
    // objects is destroyed, that list can still name a body removed and freed a moment before.
    const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    if (!proxy) return;
    btBroadphasePairArray& pairs = getPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& pair = pairs[i];
        if (pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy) continue;
        const btBroadphaseProxy* otherProxy = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy0;
        auto* other = static_cast<btCollisionObject*>(otherProxy->m_clientObject);
        if (!pair.m_algorithm || !other || !Sleeps(*other)) continue;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int k = 0; k < manifolds.size(); ++k) {
            if (manifolds[k]->getNumContacts() > 0) {
                other->activate();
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

void SettlingDynamicsWorld::OwnFactors(const btRigidBody& body, btVector3& linear, btVector3& angular) const {
    linear = body.getLinearFactor();
    angular = body.getAngularFactor();
    for (int i = 0; i < mHeld.size(); ++i) {
        if (mHeld[i].body != &body) continue;
        linear = mHeld[i].linear;
        angular = mHeld[i].angular;
        return;
    }
}

void SettlingDynamicsWorld::removeRigidBody(btRigidBody* body) {
    WakeTouching(*body);
    Release(*body);
    mAnchors.erase(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SettlingDynamicsWorld::Hold(btRigidBody& body) {
    mHeld.push_back(Held{&body, body.getLinearFactor(), body.getAngularFactor()});
    body.setLinearFactor(btVector3(0, 0, 0));
    body.setAngularFactor(btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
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

void SettlingDynamicsWorld::updateActivationState(btScalar timeStep) {
    btDiscreteDynamicsWorld::updateActivationState(timeStep);
    if (mStillSeconds > 0) MarkStill(timeStep);
    FallAsleep();
}

void SettlingDynamicsWorld::MarkStill(btScalar timeStep) {
    // In a deep pile every coin that lands or is pushed jolts the pieces under it past the speed
    // thresholds for a step, which starts Bullet's sleeping time over; what they do not do is move.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        const int state = body->getActivationState();
        if (state == ISLAND_SLEEPING || state == DISABLE_DEACTIVATION) {
            mAnchors.erase(body);
            continue;
        }
        const btTransform& pose = body->getWorldTransform();
        const btQuaternion rotation = pose.getRotation();
        auto [entry, fresh] = mAnchors.try_emplace(body, Anchor{pose.getOrigin(), rotation});
        Anchor& anchor = entry->second;
        if (fresh) continue;
        if ((pose.getOrigin() - anchor.position).length2() > mStillDrift2 ||
            btFabs(rotation.dot(anchor.rotation)) < mStillTurnCos) {
            anchor = Anchor{pose.getOrigin(), rotation};
            continue;
        }
        anchor.still += timeStep;
        if (anchor.still >= mStillSeconds && state == ACTIVE_TAG) body->setActivationState(WANTS_DEACTIVATION);
    }
}

void SettlingDynamicsWorld::FallAsleep() {
    // A piece slow (or still) for long enough sleeps now, whatever its neighbours do. It happens between
    // steps: a body put to sleep during one already had that step's gravity, which the solver would take
    // for the body falling away, and a coin resting on it would drop into it by a step's fall.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject() || body->getActivationState() != WANTS_DEACTIVATION) continue;
        body->setActivationState(ISLAND_SLEEPING);
        mAnchors.erase(body);
        Hold(*body);
    }
}
