/*
 * Turns a stored radius and a per-axis scale into one Bullet sphere, and reports a change when the
 * radius set differs.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/physics/ShapeFactory.h"

void SphereCollider::Read(const ComponentData& data) {
    Collider::Read(data);
    mRadius = data.GetFloat("radius", mRadius);
}

void SphereCollider::SetRadius(float radius) {
    if (mRadius == radius) return;
    mRadius = radius;
    Changed();
}

btCollisionShape* SphereCollider::CreateShape(ColliderShape& out, Vector3 scale) const {
    // A mirrored axis counts by its size: scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ShapeFactory::Sphere(out, mRadius * largest);
}
