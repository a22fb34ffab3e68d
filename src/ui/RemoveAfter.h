#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

class ComponentData;

// Lets its object play out and go: removeAfterTime seconds after it starts, its animation gets the bool
// "hide" (its way out), and as long again later the object is destroyed.
class RemoveAfter : public Behaviour {
public:
    // Scene settings: "removeAfterTime" (seconds).
    void Read(const ComponentData& data) override;
    void Start() override;

    float removeAfterTime = 0.0f;

private:
    Routine IRemove();
};
