#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/CompoundPart.h"

// A collider made of several boxes, cylinders and spheres: "children" is a list of
// { "shape": "box" | "cylinder" | "sphere", "size", "radius", "height", "center", "rotation" (degrees) }.
// Under a non-uniform scale, rotated parts are scaled along their own axes (close enough for props).
class CompoundCollider : public Collider {
public:
    void Read(const ComponentData& data) override;

    const std::vector<CompoundPart>& parts() const { return mParts; }
    void SetParts(std::vector<CompoundPart> parts);

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;

private:
    std::vector<CompoundPart> mParts;
};
