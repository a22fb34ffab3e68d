#include "platform/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"

namespace {

constexpr float kDefaultMargin = 0.04f;
// Below this a shape is a data mistake; keeping it this size keeps Bullet's arithmetic sane.
constexpr float kSmallestExtent = 1e-4f;
constexpr float kHullMargin = 0.001f;

}  // namespace

namespace ShapeFactory {

float MarginFor(float smallestHalfExtent) {
    return std::clamp(0.1f * smallestHalfExtent, kSmallestExtent, kDefaultMargin);
}

btCollisionShape* Box(ColliderShape& out, Vector3 halfExtents) {
    Vector3 half{std::max(std::fabs(halfExtents.x), kSmallestExtent),
                 std::max(std::fabs(halfExtents.y), kSmallestExtent),
                 std::max(std::fabs(halfExtents.z), kSmallestExtent)};
    auto* box = out.Own(std::make_unique<btBoxShape>(BulletMath::ToBt(half)));
    box->setMargin(MarginFor(std::min({half.x, half.y, half.z})));
    // Face data: hull pieces resting on a box get all their contact points in one step.
    box->initializePolyhedralFeatures();
    return box;
}

btCollisionShape* Cylinder(ColliderShape& out, float radius, float halfHeight, int axis) {
    radius = std::max(std::fabs(radius), kSmallestExtent);
    halfHeight = std::max(std::fabs(halfHeight), kSmallestExtent);
    btCylinderShape* cylinder = nullptr;
    if (axis == 2) {
        cylinder = out.Own(std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, halfHeight)));
    } else {
        cylinder = out.Own(std::make_unique<btCylinderShape>(btVector3(radius, halfHeight, radius)));
    }
    cylinder->setMargin(MarginFor(std::min(radius, halfHeight)));
    return cylinder;
}

btCollisionShape* Sphere(ColliderShape& out, float radius) {
    return out.Own(std::make_unique<btSphereShape>(std::max(std::fabs(radius), kSmallestExtent)));
}

btCollisionShape* Hull(ColliderShape& out, const std::vector<Vector3>& points) {
    if (points.empty()) return nullptr;
    auto* hull = out.Own(std::make_unique<btConvexHullShape>());
    for (Vector3 p : points)
        hull->addPoint(BulletMath::ToBt(p), false);
    hull->recalcLocalAabb();
    // A hull's margin lies outside its points, and face clipping against boxes and other hulls ignores
    // it: keep it thin so both ways of meeting agree on the piece's size.
    hull->setMargin(kHullMargin);
    // Face data lets Bullet clip whole faces against each other: flat pieces rest on several points at once.
    hull->initializePolyhedralFeatures();
    return hull;
}

}  // namespace ShapeFactory
