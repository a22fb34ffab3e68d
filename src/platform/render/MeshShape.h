#pragma once

#include "platform/engine/Vector3.h"
#include "platform/render/MeshKey.h"

class ComponentData;

// The shape a MeshRenderer asks for, in scene units: its kind and sizes. It splits into the generated
// mesh (Key) and the scale drawn on top of it (Scale).
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    // Box and bill: full extents x, y (thickness), z. Plane: x and z.
    Vector3 size{1.0f, 1.0f, 1.0f};
    // Coin, sphere, capsule, cylinder.
    float radius = 0.5f;
    // Coin.
    float thickness = 0.1f;
    float bevel = 0.02f;
    // Capsule (end to end) and cylinder.
    float height = 1.0f;
    // Key: length from bow to tip.
    float length = 1.0f;

    // Reads "mesh" (kind) and the sizes that kind uses; a bad kind or size is reported and replaced.
    static MeshShape FromData(const ComponentData& data);

    MeshKey Key() const;
    Vector3 Scale() const;
    // Half the diagonal of the shape's box, for shadow bounds.
    float BoundingRadius() const;
};
