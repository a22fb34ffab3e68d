#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class ComponentData;

// Sends a message to a named object a set time after its own object is shown, so a scene can chain a
// screen to a banner in data (the super-shake banner opens its reward panel when it is done).
class MessageAfterShown : public Behaviour {
public:
    // Scene settings: "target" (object name), "method", "delay" (seconds after the object shows).
    void Read(const ComponentData& data) override;
    void OnEnable() override;

    std::string target;
    std::string method;
    float delay = 0.0f;
};
