#pragma once

#include "platform/engine/Behaviour.h"

// A loss zone (off the sides, under the table): the piece is gone without a reward.
class CoinDestroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};
