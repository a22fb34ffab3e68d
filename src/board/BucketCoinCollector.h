#pragma once

#include "platform/engine/Behaviour.h"

// The win zone along the front edge: a piece pushed over it is won.
class BucketCoinCollector : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};
