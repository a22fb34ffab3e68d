#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

// The pusher block: slides from startTrans to destination and back along x, counted in displayed frames;
// a clear-all makes one extended stroke to clearTargetTrans, parks and starts the level-up.
class Pusher : public Behaviour {
public:
    // Seconds between parking after a sweep and the level-up.
    static constexpr float kLevelUpDelay = 2.0f;
    // Tracker gained per displayed frame.
    static constexpr float kTrackerStep = 0.01f;

    // Scene settings: "startTrans", "destination", "clearTargetTrans" (object paths), "moveSpeed".
    void Read(const ComponentData& data) override;
    // A new board never inherits the sweep of a board that is gone.
    void Awake() override;
    void Start() override;
    void Update() override;

    void ClearAll();
    void StartMove();
    void Stop();
    void Continue();
    // Ends the sweep in the economy and raises the board level.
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

private:
    void MoveOneFrame();
    void DoClearAll();
    void PlaceAt(float fraction);
    Vector3 PointOf(const Handle<GameObject>& point) const;
};
