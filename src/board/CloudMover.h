#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

// A background cloud drifting from where it starts to endPos, over and over.
class CloudMover : public Behaviour {
public:
    // Scene settings: "speed" (units per second), "endPos" ([x, y, z], world).
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;

    float speed = 1.0f;
    Vector3 startPos;
    Vector3 endPos;
};
