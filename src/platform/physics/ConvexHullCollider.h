#pragma once

#include <vector>

#include "platform/physics/Collider.h"

// A convex hull around "points" ([[x, y, z], ...] in local units, shifted by "center"). Flat pieces
// rest on whole faces, which keeps tall stacks steadier than round shapes do.
class ConvexHullCollider : public Collider {
public:
    void Read(const ComponentData& data) override;

    const std::vector<Vector3>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector3> points);

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;

private:
    std::vector<Vector3> mPoints;
};
