#pragma once

#include "platform/engine/Behaviour.h"

// Tap to continue: the first touch of the screen goes on to the scene with build index 1.
class MainMenuManager : public Behaviour {
public:
    static constexpr int kNextSceneIndex = 1;

    void Update() override;
};
