#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

// The pusher block: slides from startTrans to destination and back along x, counted in displayed frames;
// a clear-all makes one extended stroke to clearTargetTrans, parks and starts the level-up.
class Pusher : public Behaviour {
public:
    // Scene settings: "startTrans", "destination", "clearTargetTrans" (object paths), "moveSpeed".
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;

    void ClearAll();
    void StartMove();
    void Stop();
    void Continue();
    void UserLevelUp();

    Handle<GameObject> startTrans, destination, clearTargetTrans;
    float moveSpeed = 0.25f;
    Vector3 originalPosition;
    Vector3 targetPosition;
    bool paused = false;
    float timeTracker = 0.0f;
    float timeLimit = 10.0f;
    bool forwardDirect = true;
    static bool isClearAll;
    static bool readyToPause;
};
