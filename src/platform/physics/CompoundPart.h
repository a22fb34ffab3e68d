#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

// One simple shape inside a CompoundCollider, placed in the collider's local frame.
struct CompoundPart {
    enum class Shape { Box, Cylinder, Sphere };

    Shape shape = Shape::Box;
    Vector3 size = Vector3::One();  // box edge lengths
    float radius = 0.5f;            // cylinder and sphere
    float height = 1.0f;            // cylinder, along the part's y
    Vector3 center;
    Quaternion rotation;
};
