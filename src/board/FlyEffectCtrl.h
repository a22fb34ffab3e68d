#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

// Reward icons flying across the board screen from a start point to a target point, by icon type.
class FlyEffectCtrl : public Behaviour {
public:
    // Share of the remaining way an icon covers each frame, and how near counts as arrived.
    static constexpr float kLerpPerFrame = 0.05f;
    static constexpr float kArriveDistance = 0.02f;

    // Scene settings: "startTransList", "targetTransList" (object paths), "effectObjList" (prefab names),
    // all indexed by icon type - 1.
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    // Shows icon type (1-based) at its start point and flies it to its target after delay seconds.
    void FlyEffect(int type, float delay);

    static FlyEffectCtrl* sInstance;
    std::vector<Handle<GameObject>> startTransList;
    std::vector<Handle<GameObject>> targetTransList;
    std::vector<std::string> effectObjList;

private:
    Routine IMove(Handle<GameObject> icon, Handle<GameObject> target, float delay);
};
