#pragma once

#include <array>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/render/BatchKey.h"

// One piece as the instanced draw reads it (96 bytes): the top three rows of its model matrix, its
// colour, its glow with 1 or 0 in w for whether shadows fall on it, and its surface: shininess,
// metallic, texture tiling u and v. Whatever travels here does not split a draw.
struct InstanceData {
    std::array<float, 12> modelRows;
    std::array<float, 4> color;
    std::array<float, 4> emissive;
    std::array<float, 4> surface;
};
static_assert(sizeof(InstanceData) == 96, "instance layout is uploaded as is");

// Everything one instanced draw covers: the key it shares and its pieces, with a box round them for
// the shadow's reach.
struct RenderBatch {
    BatchKey key;
    std::vector<InstanceData> instances;
    Vector3 boundsMin;
    Vector3 boundsMax;
};
