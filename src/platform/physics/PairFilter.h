#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

// Decides which pairs of bodies Bullet looks at: their layers must meet, and at least one of them must
// be dynamic, or one a trigger and one moved by a Rigidbody (a kinematic collector box still sees the
// side wall). Static and kinematic bodies never cost a narrow-phase test against each other otherwise.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};
