#pragma once

#include <array>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/render/BatchKey.h"

// One piece as the instanced draw reads it: the top three rows of its model matrix, its colour and
// its glow (80 bytes).
struct InstanceData {
    std::array<float, 12> modelRows;
    std::array<float, 4> color;
    std::array<float, 4> emissive;
};
static_assert(sizeof(InstanceData) == 80, "instance layout is uploaded as is");

// Everything one instanced draw covers: the key it shares and its pieces, with a box round them for
// the shadow's reach.
struct RenderBatch {
    BatchKey key;
    std::vector<InstanceData> instances;
    Vector3 boundsMin;
    Vector3 boundsMax;
};
