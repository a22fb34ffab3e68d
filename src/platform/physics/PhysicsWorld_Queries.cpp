#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SettlingDynamicsWorld.h"

namespace {

// Rays longer than this are cut: Bullet needs an end point, and the board is a few metres across.
constexpr float kLongestRay = 10000.0f;

// Lets a ray see only the layers of its mask, and triggers only when asked.
bool RayMaySee(const btBroadphaseProxy* proxy, std::uint32_t layerMask, bool hitTriggers) {
    // Bullet's proxy leads to the collision object, whose user pointer is the PhysicsBody. An
    // object without one, such as a body a tool added itself, stays invisible to rays.
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
    if (!body) return false;
    // The object's layer as it is now, even if no step has picked up a change yet.
    const int layer = body->collider->gameObject()->layer();
    // A mask of 0 sees nothing.
    if ((LayerCollisionMatrix::Bit(layer) & layerMask) == 0) return false;
    return hitTriggers || !body->trigger;
}

// Bullet's default convex ray test can stop millimetres short of a thin shape; GJK finds the surface.
class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), mMask(mask), mTriggers(triggers) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Replaces Bullet's group and mask test without calling it, so the layer collision matrix has
    // no say in what a ray hits.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return RayMaySee(proxy, mMask, mTriggers);
    }

private:
    std::uint32_t mMask;
    bool mTriggers;
};

// Unlike the closest-hit callback, this one does not shorten the ray at a hit, so colliders behind
// the first are found too.
class AllRay : public btCollisionWorld::AllHitsRayResultCallback {
public:
    AllRay(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : AllHitsRayResultCallback(from, to), mMask(mask), mTriggers(triggers) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return RayMaySee(proxy, mMask, mTriggers);
    }

private:
    std::uint32_t mMask;
    bool mTriggers;
};

// false for a ray that cannot be cast (no direction, no length).
bool PrepareRay(Vector3 origin, Vector3& direction, float& maxDistance, btVector3& from, btVector3& to) {
    // Direction and maxDistance are changed for the caller, which needs the cut length later. From
    // the origin, direction (0, 0, 2) with maxDistance 5 becomes (0, 0, 1) and ends at (0, 0, 5).
    direction = direction.Normalized();
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f)) return false;
    maxDistance = std::min(maxDistance, kLongestRay);
    from = BulletMath::ToBt(origin);
    to = BulletMath::ToBt(origin + direction * maxDistance);
    return true;
}

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float fraction, float maxDistance) {
    RaycastHit hit;
    // The user pointer needs no check here, because RayMaySee already turned away objects without
    // one.
    hit.collider = Handle<Collider>(static_cast<const PhysicsBody*>(object->getUserPointer())->collider);
    hit.point = BulletMath::FromBt(point);
    hit.normal = BulletMath::FromBt(normal.normalized());
    // The fraction refers to the ray as cast, so maxDistance must be the value PrepareRay cut:
    // asked for 20000, the ray is 10000 long and a fraction of 0.001 means 10 metres.
    hit.distance = fraction * maxDistance;
    return hit;
}

}  // namespace

// On a miss, or for a ray that cannot be cast, hit is left untouched.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit, bool hitTriggers) {
    btVector3 from, to;
    if (!PrepareRay(origin, direction, maxDistance, from, to)) return false;
    // Lets the ray find colliders registered or changed since the last step. Only bodies marked
    // dirty are brought up to date, so a Transform that merely moved is not picked up here.
    Flush();
    ClosestRay ray(from, to, layerMask, hitTriggers);
    mDynamics->rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    hit = MakeHit(ray.m_collisionObject, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                  static_cast<float>(ray.m_closestHitFraction), maxDistance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    if (!PrepareRay(origin, direction, maxDistance, from, to)) return hits;
    Flush();
    AllRay ray(from, to, layerMask, hitTriggers);
    mDynamics->rayTest(from, to, ray);
    for (int i = 0; i < ray.m_collisionObjects.size(); ++i) {
        hits.push_back(MakeHit(ray.m_collisionObjects[i], ray.m_hitPointWorld[i], ray.m_hitNormalWorld[i],
                               static_cast<float>(ray.m_hitFractions[i]), maxDistance));
    }
    // Bullet reports hits in the order it meets the objects, not by distance. Hits at equal
    // distance come in no particular order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void PhysicsWorld::WakeAll() {
    for (auto& slot : mSlots) {
        // Being in the world does not imply a Bullet body, since zones have none; the test for
        // dynamic bodies rules them out before the pointer is used.
        if (slot && slot->inWorld && slot->isDynamic()) Wake(*slot->body);
    }
}

void PhysicsWorld::WakeInRadius(Vector3 center, float radius) {
    const btVector3 c = BulletMath::ToBt(center);
    // Squares are compared to avoid a root: radius 2 gives 4, and a body exactly 2 metres away
    // still wakes. Only the body's centre counts, not how far its shape reaches.
    const btScalar r2 = btScalar(radius) * radius;
    for (auto& slot : mSlots) {
        if (!slot || !slot->inWorld || !slot->isDynamic()) continue;
        if (slot->body->getWorldTransform().getOrigin().distance2(c) <= r2) Wake(*slot->body);
    }
}

void PhysicsWorld::Wake(btRigidBody& body) {
    // Forced activation also restarts Bullet's sleep timer, so the body does not drop off again at
    // once.
    body.activate(true);
    // Pieces that settle on their own are put to sleep by the settling world's rules, so it has to
    // let go of the body too.
    if (mSettling) mSettling->Release(body);
}

// Counts dynamic bodies only; one that Bullet has marked as ready to sleep but not yet put to
// sleep still counts as awake.
int PhysicsWorld::awakeCount() const {
    int awake = 0;
    for (const auto& slot : mSlots) {
        if (slot && slot->inWorld && slot->isDynamic() && slot->body->isActive()) ++awake;
    }
    return awake;
}

bool PhysicsWorld::RestsOnSomething(const Rigidbody& rigidbody) const {
    // Within this of touching counts, and the push on the body must point this much upwards (a piece
    // tipping over an edge is held up by it at a point above its centre).
    constexpr btScalar kTouching = 0.005f;
    constexpr btScalar kUpwards = 0.2f;
    const PhysicsBody* physicsBody = rigidbody.mBody;
    if (!physicsBody || !physicsBody->inWorld || !physicsBody->body) return false;
    const btCollisionObject* me = physicsBody->body.get();
    const btDispatcher& dispatcher = *mDispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(i);
        const bool first = m->getBody0() == me;
        if (!first && m->getBody1() != me) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            if (point.getDistance() > kTouching) continue;
            // The normal points from body 1 to body 0: into this body when it is body 0.
            const btScalar up = first ? point.m_normalWorldOnB.y() : -point.m_normalWorldOnB.y();
            if (up > kUpwards) return true;
        }
    }
    return false;
}
