#pragma once

#include "platform/engine/Behaviour.h"

// A fixed slot-entry zone: a piece that falls in is won and earns one slot-machine chance.
class CollectBoxCheck : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};
