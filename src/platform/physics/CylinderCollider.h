#pragma once

#include "platform/physics/Collider.h"

// An upright cylinder (axis along the object's y): "radius" (default 0.5) and "height" (default 1).
// Coins use it.
class CylinderCollider : public Collider {
public:
    void Read(const ComponentData& data) override;

    float radius() const { return mRadius; }
    void SetRadius(float radius);
    float height() const { return mHeight; }
    void SetHeight(float height);

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;

private:
    float mRadius = 0.5f;
    float mHeight = 1.0f;
};
