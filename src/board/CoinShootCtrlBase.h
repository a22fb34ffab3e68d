#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

// A board's coin shooter (one variant per theme): fires volleys of prize coins from its muzzles and
// calls StopShoot of the board controller when its show is over.
class CoinShootCtrlBase : public Behaviour {
public:
    // Scene settings: "shootObj", "cam", "figureAni" (object paths), "startPos" (object paths, the
    // muzzles), "minForce", "maxForce" (lists of [x, y, z], one per muzzle).
    void Read(const ComponentData& data) override;

    virtual void Adapt() = 0;
    virtual void PopShootReward() = 0;
    virtual void StartShootCoins() = 0;
    virtual void PopRamdomObj(int iconID, int posidx) = 0;

    Handle<GameObject> shootObj;
    std::vector<Handle<GameObject>> startPos;
    Handle<GameObject> cam;
    std::vector<Vector3> minForce, maxForce;
    Handle<GameObject> figureAni;
};
