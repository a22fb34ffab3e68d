#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

// Reward icons flying across the board screen from a start point to a target point, by icon type.
class FlyEffectCtrl : public Behaviour {
public:
    // Scene settings: "startTransList", "targetTransList" (object paths), "effectObjList" (prefab names),
    // all indexed by icon type - 1.
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    void FlyEffect(int type, float delay);

    static FlyEffectCtrl* sInstance;
    std::vector<Handle<GameObject>> startTransList;
    std::vector<Handle<GameObject>> targetTransList;
    std::vector<std::string> effectObjList;
};
