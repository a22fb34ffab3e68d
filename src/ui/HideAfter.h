#pragma once

#include "platform/engine/Behaviour.h"

class ComponentData;

// Removes its object a set time after it wakes (a floating "+5" label, a short effect).
class HideAfter : public Behaviour {
public:
    // Scene settings: "hideAfterTime" (seconds).
    void Read(const ComponentData& data) override;
    void Awake() override;

    float hideAfterTime = 0.0f;
};
