#pragma once

#include "platform/engine/Behaviour.h"

// The three-reel slot machine above the table (or, with a wheel, the prize wheel it drives). It never
// picks its own result: the HUD draws one and hands it to Spin.
class NewSlotMachine : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Spin(int rewardID);
    bool IsSpin() const;

    static NewSlotMachine* instance;
};
