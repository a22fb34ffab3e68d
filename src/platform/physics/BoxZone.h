#pragma once

#include "platform/physics/Collider.h"

// A cheap trigger for the win and loss zones: a box ("size" around "center", aligned with this object's
// axes) that the world tests the centre of every dynamic body against after each step. It sends
// OnTriggerEnter / OnTriggerExit like a trigger collider, with the zone as the other collider, but a
// piece counts as inside only while its centre is; raycasts do not see it. Its cost is one point test
// per dynamic body per step, against a Bullet trigger's narrow-phase pairs (bench_physics compares).
class BoxZone : public Collider {
public:
    void Read(const ComponentData& data) override;

    Vector3 size() const { return mSize; }
    void SetSize(Vector3 size) { mSize = size; }

    bool Contains(Vector3 worldPoint) const;
    // A point already in this object's local frame.
    bool ContainsLocal(Vector3 localPoint) const;

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;
    bool isZone() const override { return true; }

private:
    Vector3 mSize = Vector3::One();
};
