#pragma once

#include "platform/physics/Collider.h"

// A sphere collider: "radius" (default 0.5) around "center"; it follows the largest axis of the scale.
class SphereCollider : public Collider {
public:
    void Read(const ComponentData& data) override;

    float radius() const { return mRadius; }
    void SetRadius(float radius);

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;

private:
    float mRadius = 0.5f;
};
