#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/RoutineHandle.h"

// The side wall: up while the wall item runs, rising and sinking in small steps. Heights are the wall
// object's local y; a kinematic body on it moves with it.
class Bumpers : public Behaviour {
public:
    static constexpr float lowHeight = 1.772f;
    static constexpr float hightHeight = 2.531f;
    static constexpr float waitTime = 0.05f;
    static constexpr float addTime = 0.02f;
    // How often the close check looks at the wall item's time.
    static constexpr float kCloseCheckInterval = 1.0f;

    void Read(const ComponentData& data) override;

    // Puts the wall up (and starts watching the item's time) or down at once.
    void SetWallState(bool open);
    // Raises the wall; it sinks again once the wall item's time has passed.
    void OpenWall();

    bool isOpenWall = false;

private:
    Routine IRise();
    Routine ISink();
    Routine ICloseCheck();
    Routine IMoveTo(float fromT, float toHeight);
    void SetHeight(float height);
    float HeightFraction() const;
    void Switch(Routine routine);

    RoutineHandle wallRoutine;
};
