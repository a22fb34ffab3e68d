/*
 * Holds a cylinder's radius, full height and axis, and turns them into a Bullet shape under the
 * object's scale. The setters call Changed only when a value really differs.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/physics/ShapeFactory.h"

void CylinderCollider::Read(const ComponentData& data) {
    Collider::Read(data);
    mRadius = data.GetFloat("radius", mRadius);
    mHeight = data.GetFloat("height", mHeight);
    const std::string axis = data.GetString("axis", "y");
    if (axis == "z") {
        mAxis = 2;
    } else if (axis != "y") {
        // An unknown name is reported and the current axis stays.
        data.ReportError("axis", "must be \"y\" or \"z\"");
    }
}

void CylinderCollider::SetAxis(int axis) {
    // Anything but 2 becomes 1 before the comparison, so mAxis only ever holds 1 or 2.
    axis = axis == 2 ? 2 : 1;
    if (mAxis == axis) return;
    mAxis = axis;
    Changed();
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
    // The round section follows the larger of the two scales across the axis.
    if (mAxis == 2) {
        float across = std::max(std::fabs(scale.x), std::fabs(scale.y));
        return ShapeFactory::Cylinder(out, mRadius * across, mHeight * scale.z * 0.5f, 2);
    }
    // The factory takes half the height. At scale (2, 3, 1) the default radius 0.5 and height 1
    // become radius 1 and half height 1.5.
    float horizontal = std::max(std::fabs(scale.x), std::fabs(scale.z));
    return ShapeFactory::Cylinder(out, mRadius * horizontal, mHeight * scale.y * 0.5f);
}
