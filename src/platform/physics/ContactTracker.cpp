/*
 * Finds which contacts began, ended or went on by merging two lists sorted by key: the pairs kept
 * from the last call and the candidates read from Bullet's manifolds. Collect walks both lists at
 * once, calls Enter or Exit where they differ, and leaves the surviving pairs as the list for the
 * next call. Bodies are reached through each collision object's user pointer, and keys come from
 * body serials, so the order in which Bullet names a pair doesn't matter.
 */
#include "platform/physics/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSettings.h"

namespace {

const PhysicsBody& BodyOf(const btCollisionObject* object) {
    return *static_cast<const PhysicsBody*>(object->getUserPointer());
}

// The smaller serial fills the high half, so (7, 3) and (3, 7) both give 3 << 32 | 7. Collect
// splits the key back into serials by this layout.
std::uint64_t KeyOf(const PhysicsBody& a, const PhysicsBody& b) {
    std::uint32_t lo = std::min(a.serial, b.serial);
    std::uint32_t hi = std::max(a.serial, b.serial);
    return (std::uint64_t{lo} << 32) | hi;
}

// The velocity of a body's material at a world point as it was when the step began.
btVector3 VelocityAt(const PhysicsBody& body, const btVector3& point) {
    const btRigidBody& rb = *body.body;
    btVector3 arm = point - rb.getCenterOfMassPosition();
    switch (body.kind) {
        case PhysicsBody::Kind::Dynamic:
            // The solver may already have changed the current velocity by now, so the impact speed
            // has to come from the saved values.
            return body.linearBefore + body.angularBefore.cross(arm);
        case PhysicsBody::Kind::Kinematic:
            // A kinematic body's velocity is the one this step moved it with.
            return rb.getLinearVelocity() + rb.getAngularVelocity().cross(arm);
        case PhysicsBody::Kind::Static:
            break;
    }
    return {0, 0, 0};
}

}  // namespace

void ContactTracker::Clear() {
    mPairs.clear();
    mNext.clear();
    mCandidates.clear();
}

// The serial tells the recorded body from a later one in the same slot. A negative slot becomes a
// huge index and fails the size test.
bool ContactTracker::Alive(const Slots& slots, int slot, std::uint32_t serial) {
    const std::size_t index = static_cast<std::size_t>(slot);
    return index < slots.size() && slots[index] && slots[index]->serial == serial && slots[index]->inWorld;
}

void ContactTracker::Collect(btDispatcher& dispatcher, const Slots& slots, std::vector<PhysicsEvent>& out) {
    mCandidates.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet can keep a manifold for a pair whose points are gone; skipping it lets the pair
        // end below.
        if (points == 0) continue;
        float distance = static_cast<float>(m->getContactPoint(0).getDistance());
        for (int p = 1; p < points; ++p)
            distance = std::min(distance, static_cast<float>(m->getContactPoint(p).getDistance()));
        mCandidates.push_back({KeyOf(BodyOf(m->getBody0()), BodyOf(m->getBody1())), m, distance});
    }
    // Compound shapes give one manifold per part pair: equal keys sit together, closest first.
    std::sort(mCandidates.begin(), mCandidates.end(), [](const Candidate& x, const Candidate& y) {
        return x.key != y.key ? x.key < y.key : x.distance < y.distance;
    });

    mNext.clear();
    std::size_t prev = 0;
    std::size_t cand = 0;
    while (prev < mPairs.size() || cand < mCandidates.size()) {
        const bool hasCand = cand < mCandidates.size();
        const bool hasPrev = prev < mPairs.size();
        // The lower key is handled first. With old keys {5, 9} and new keys {7, 9}, 5 exits, 7
        // enters and 9 carries on.
        if (hasCand && (!hasPrev || mCandidates[cand].key < mPairs[prev].key)) {
            const Candidate& c = mCandidates[cand];
            const PhysicsBody& a = BodyOf(c.manifold->getBody0());
            const PhysicsBody& b = BodyOf(c.manifold->getBody1());
            const bool trigger = a.trigger || b.trigger;
            if (!trigger || c.distance < 0.0f) {
                bool aFirst = a.serial < b.serial;
                // slotA must belong to the smaller serial, because the exit branch checks it
                // against the key's high half.
                mNext.push_back({c.key, aFirst ? a.slot : b.slot, aFirst ? b.slot : a.slot, trigger});
                Enter(*c.manifold, trigger, out);
            }
        } else if (hasPrev && (!hasCand || mPairs[prev].key < mCandidates[cand].key)) {
            const Pair& p = mPairs[prev];
            const auto serialA = static_cast<std::uint32_t>(p.key >> 32);
            const auto serialB = static_cast<std::uint32_t>(p.key);
            // Checked before the slots are dereferenced, since either may be empty by now.
            if (Alive(slots, p.slotA, serialA) && Alive(slots, p.slotB, serialB)) {
                Exit(*slots[static_cast<std::size_t>(p.slotA)], *slots[static_cast<std::size_t>(p.slotB)],
                     p.trigger, out);
            }
            ++prev;
            // No candidate was used up, and there may be none left, so the skipping code below
            // must not run.
            continue;
        } else {
            const Pair& p = mPairs[prev];
            // Sorting put the closest manifold first, so a trigger ends only once its nearest
            // parts exceed the slop. If the slop were 0.01, distances of -0.002, 0.004 and 0.02
            // would give an enter, nothing, then an exit.
            if (p.trigger && mCandidates[cand].distance > mSettings.triggerExitSlop) {
                Exit(*slots[static_cast<std::size_t>(p.slotA)], *slots[static_cast<std::size_t>(p.slotB)],
                     true, out);
            } else {
                mNext.push_back(p);
            }
            ++prev;
        }
        // Skip the other manifolds of the same pair.
        const std::uint64_t key = mCandidates[cand].key;
        while (cand < mCandidates.size() && mCandidates[cand].key == key)
            ++cand;
    }
    mPairs.swap(mNext);
}

// Needs at least one contact point, which Collect ensures by dropping empty manifolds.
void ContactTracker::Enter(const btPersistentManifold& m, bool trigger, std::vector<PhysicsEvent>& out) {
    const PhysicsBody& a = BodyOf(m.getBody0());
    const PhysicsBody& b = BodyOf(m.getBody1());
    // The deepest point stands for the contact.
    int deepest = 0;
    for (int p = 1; p < m.getNumContacts(); ++p) {
        if (m.getContactPoint(p).getDistance() < m.getContactPoint(deepest).getDistance()) deepest = p;
    }
    const btManifoldPoint& point = m.getContactPoint(deepest);
    const btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5);
    const btVector3& normal = point.m_normalWorldOnB;
    PhysicsEvent e;
    e.kind = trigger ? PhysicsEvent::Kind::TriggerEnter : PhysicsEvent::Kind::CollisionEnter;
    e.a = Handle<Collider>(a.collider);
    e.b = Handle<Collider>(b.collider);
    e.point = BulletMath::FromBt(at);
    e.normal = BulletMath::FromBt(normal);
    if (!trigger) {
        // Bullet's normal points from B towards A, so approach gives a negative dot product. A
        // falling at 3 onto a resting B with the normal up yields 3; bodies moving apart are
        // clamped to 0.
        const btScalar closing = -(VelocityAt(a, at) - VelocityAt(b, at)).dot(normal);
        e.relativeSpeed = std::max(0.0f, static_cast<float>(closing));
    }
    out.push_back(std::move(e));
}

void ContactTracker::Exit(const PhysicsBody& a, const PhysicsBody& b, bool trigger,
                          std::vector<PhysicsEvent>& out) {
    PhysicsEvent e;
    e.kind = trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit;
    e.a = Handle<Collider>(a.collider);
    e.b = Handle<Collider>(b.collider);
    out.push_back(std::move(e));
}
