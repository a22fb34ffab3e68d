/*
 * Judges a pair by its layer bits first and by how its two bodies move only after that.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace {

bool Dynamic(const btCollisionObject& o) {
    return !o.isStaticOrKinematicObject();
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Both directions must agree, so one body's mask can refuse the pair alone.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    // A proxy without an object passes on its layers alone.
    if (!a || !b) return true;
    if (Dynamic(*a) || Dynamic(*b)) return true;
    const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    // A static trigger against a static body still fails here.
    return trigger && (a->isKinematicObject() || b->isKinematicObject());
}
