#pragma once

#include "platform/engine/Behaviour.h"

// A background cloud drifting from where it starts to endPos, over and over.
class CloudMover : public Behaviour {
public:
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;
};
