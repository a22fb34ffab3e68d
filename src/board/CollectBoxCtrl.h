#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

// The moving collector box (the slot entry): travels between leftTrans and rightTrans, tilts at each end;
// a piece that falls in is won and earns one slot-machine chance. The box is a kinematic body that
// follows its Transform.
class CollectBoxCtrl : public Behaviour {
public:
    static constexpr float TILT_STEP_SECONDS = 0.05f;
    static constexpr float TILT_HOLD_SECONDS = 0.2f;

    // Scene settings: "leftTrans", "rightTrans", "effectAni" (object paths), "timeLimit".
    void Read(const ComponentData& data) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void StartMove();

    Handle<GameObject> leftTrans, rightTrans, effectAni;
    bool paused = false;
    float timeTracker = 0.0f;
    float timeLimit = 7.0f;
    int direction = 1;

private:
    void Travel();
    // Tilts the box to sign * 90° about its local z and back, then travels the other way.
    Routine ITilt(int sign);
    void ShowEffect();
};
