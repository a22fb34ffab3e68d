#pragma once

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

// The matrices between the board world (y up, z forward, x right) and GL clip space. A view looks down
// its own +z; GL looks down -z, so every view matrix flips z on the way.
struct ViewMath {
    // Vertical field of view in degrees, aspect = width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // An orthographic box around the view axis, in view units.
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);
    // World to view for an eye at position with rotation (scale ignored).
    static Matrix4x4 View(Vector3 position, Quaternion rotation);
    // The rotation whose forward is the given direction (up kept as close to world up as it can).
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
};
