/*
 * Turns a list of physics events into handler calls on game components. Deliver takes the events
 * in order and calls Send twice for each, first for side a and then for side b. Send copies the
 * object's components into mTargets as handles, then calls the handler that fits the event's kind
 * on those still there.
 */
#include "platform/physics/PhysicsEventDispatcher.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

// Both colliders must still be in the world before each Send, so an exit caused by removing a
// collider is not reported to either side.
void PhysicsEventDispatcher::Deliver(const std::vector<PhysicsEvent>& events) {
    for (const PhysicsEvent& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b || !a->isInWorld() || !b->isInWorld()) continue;
        Send(e, *a, *b, true);
        // The first side's handlers may have removed either collider.
        a = e.a.Get();
        b = e.b.Get();
        if (!a || !b || !a->isInWorld() || !b->isInWorld()) continue;
        Send(e, *b, *a, false);
    }
}

// An inactive object gets nothing, but the other side is still told.
void PhysicsEventDispatcher::Send(const PhysicsEvent& e, Collider& self, Collider& other, bool selfIsA) {
    GameObject* object = self.gameObject();
    if (!object || !object->activeInHierarchy()) return;
    // Handlers may add or remove components, which would upset a walk over the object's own list.
    mTargets.clear();
    for (const auto& component : object->components())
        mTargets.emplace_back(component.get());
    Handle<Collider> otherHandle(&other);
    Collision collision;
    collision.collider = otherHandle;
    collision.relativeSpeed = e.relativeSpeed;
    collision.point = e.point;
    // The event's normal points from b to a, so flipping it for b gives both sides a normal
    // pointing from the other collider towards themselves.
    collision.normal = selfIsA ? e.normal : -e.normal;
    for (const Handle<Behaviour>& target : mTargets) {
        Behaviour* b = target.Get();
        Collider* o = otherHandle.Get();
        // Checked again for every target, since the handler before it may have destroyed this
        // component or the other collider.
        if (!b || !o || b->gameObject() != object) continue;
        switch (e.kind) {
            case PhysicsEvent::Kind::TriggerEnter:
                b->OnTriggerEnter(*o);
                break;
            case PhysicsEvent::Kind::TriggerExit:
                b->OnTriggerExit(*o);
                break;
            case PhysicsEvent::Kind::CollisionEnter:
                b->OnCollisionEnter(collision);
                break;
            case PhysicsEvent::Kind::CollisionExit:
                b->OnCollisionExit(collision);
                break;
        }
    }
}
