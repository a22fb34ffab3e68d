#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// One vertex as the GPU reads it: 32 bytes, position, unit normal and texture coordinate.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};
static_assert(sizeof(MeshVertex) == 32, "vertex layout is uploaded as is");

// A generated mesh in its own space: an indexed triangle list, front faces counter-clockwise seen
// from outside (the geometric normal agrees with the vertex normals).
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    Vector3 boundsMin;
    Vector3 boundsMax;

    std::size_t triangleCount() const { return indices.size() / 3; }
};
