#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

class btCollisionShape;
class ColliderShape;

// Builds the Bullet shapes the colliders are made of, with sizes already scaled to the world. Margins
// (Bullet's rounding of edges) of boxes and cylinders are its usual 4 cm but never more than a tenth of
// a shape's thinnest half extent, so thin coins and plates keep their true thickness; hulls keep 1 mm.
namespace ShapeFactory {

float MarginFor(float smallestHalfExtent);

btCollisionShape* Box(ColliderShape& out, Vector3 halfExtents);
// Axis along y.
// axis 1 = along y (upright), 2 = along z (a coin whose faces look along z).
btCollisionShape* Cylinder(ColliderShape& out, float radius, float halfHeight, int axis = 1);
btCollisionShape* Sphere(ColliderShape& out, float radius);
// nullptr when there are no points.
btCollisionShape* Hull(ColliderShape& out, const std::vector<Vector3>& points);

}  // namespace ShapeFactory
