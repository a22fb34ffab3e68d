#include "platform/physics/CylinderCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/physics/ShapeFactory.h"

void CylinderCollider::Read(const ComponentData& data) {
    Collider::Read(data);
    mRadius = data.GetFloat("radius", mRadius);
    mHeight = data.GetFloat("height", mHeight);
}

void CylinderCollider::SetRadius(float radius) {
    if (mRadius == radius) return;
    mRadius = radius;
    Changed();
}

void CylinderCollider::SetHeight(float height) {
    if (mHeight == height) return;
    mHeight = height;
    Changed();
}

btCollisionShape* CylinderCollider::CreateShape(ColliderShape& out, Vector3 scale) const {
    // The round section follows the larger horizontal scale.
    float horizontal = std::max(std::fabs(scale.x), std::fabs(scale.z));
    return ShapeFactory::Cylinder(out, mRadius * horizontal, mHeight * scale.y * 0.5f);
}
