#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

// The moving collector box (the slot entry): travels between leftTrans and rightTrans, tilts at each end;
// a piece that falls in is won and earns one slot-machine chance.
class CollectBoxCtrl : public Behaviour {
public:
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
};
