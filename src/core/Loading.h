#pragma once

#include "platform/engine/Behaviour.h"

// The loading cover: shown for 2 seconds at the first start of the run, hidden at once on every later
// visit of the first scene.
class Loading : public Behaviour {
public:
    static constexpr float kFirstShowSeconds = 2.0f;

    // Set once a cover has been created in this run.
    static bool hasLoading;

    void Awake() override;
};
