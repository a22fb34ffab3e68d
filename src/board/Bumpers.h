#pragma once

#include "platform/engine/Behaviour.h"

// The side wall: up while the wall item runs, rising and sinking in small steps.
class Bumpers : public Behaviour {
public:
    static constexpr float lowHeight = 1.772f;
    static constexpr float hightHeight = 2.531f;
    static constexpr float waitTime = 0.05f;
    static constexpr float addTime = 0.02f;

    void Read(const ComponentData& data) override;

    void SetWallState(bool open);
    void OpenWall();

    bool isOpenWall = false;
};
