#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/physics/PhysicsEvent.h"

class Behaviour;
class Collider;

// Delivers a step's physics events to the components of both objects of each pair. It walks a list the
// caller no longer touches and holds everything by handle, so a handler may destroy or disable objects
// (later events of a collider that left the world are dropped).
class PhysicsEventDispatcher {
public:
    void Deliver(const std::vector<PhysicsEvent>& events);

private:
    void Send(const PhysicsEvent& e, Collider& self, Collider& other, bool selfIsA);

    std::vector<Handle<Behaviour>> mTargets;
};
