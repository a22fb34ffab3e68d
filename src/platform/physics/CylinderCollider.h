#pragma once

#include "platform/physics/Collider.h"

// A cylinder: "radius" (default 0.5), "height" (default 1) and "axis" ("y", the default: upright, or
// "z": faces looking along the object's z, as the board's pieces are built). Coins use it.
class CylinderCollider : public Collider {
public:
    void Read(const ComponentData& data) override;

    float radius() const { return mRadius; }
    void SetRadius(float radius);
    float height() const { return mHeight; }
    void SetHeight(float height);
    // 1 = y, 2 = z.
    int axis() const { return mAxis; }
    void SetAxis(int axis);

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;

private:
    float mRadius = 0.5f;
    float mHeight = 1.0f;
    int mAxis = 1;
};
