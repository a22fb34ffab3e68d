#pragma once

#include "platform/engine/Vector3.h"

// A half-line in world space: where a tap starts and the way it goes into the board.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
