#pragma once

#include <vector>

#include "platform/engine/Handle.h"

class Behaviour;
class ObjectWorld;

// Holds back Awake and OnEnable of components created while it is open (a scene or prefab being built),
// so every object exists and every reference is read before the first of them runs. Finish (or the
// destructor) delivers them in creation order; inside an outer batch they wait for the outer one.
class ActivationBatch {
public:
    explicit ActivationBatch(ObjectWorld& world);
    ~ActivationBatch() { Finish(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

    void Finish();

private:
    ObjectWorld& mWorld;
    std::vector<Handle<Behaviour>> mDeferred;
    std::vector<Handle<Behaviour>>* mPrevious;
    bool mOpen = true;
};
