#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/MeshData.h"

// Puts generated geometry together: vertices, triangles, axis-aligned boxes and surfaces of
// revolution around the y axis.
class MeshBuilder {
public:
    // A point of a revolved profile: distance from the axis, height, and the profile's normal there
    // (outward distance, up).
    struct ProfilePoint {
        float r = 0.0f;
        float y = 0.0f;
        Vector2 normal;
    };
    // A smooth run of profile points, from the top of the shape round its outside to the bottom;
    // separate surfaces meet at a sharp edge.
    using Surface = std::vector<ProfilePoint>;
    // Planar maps x, z onto the texture as seen from above (mirrored below, so a coin face reads the
    // right way from both sides); Wrap runs u round the axis and v down the profile.
    enum class UvMode { Planar, Wrap };

    std::uint16_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv);
    void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    // A face from its centre and half-extent axes (image right and up as seen from outside).
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Vector3 normal);
    // A box centred at center; each face maps the whole texture, upright.
    void AddBox(Vector3 center, Vector3 size);
    // Revolves the surface round the y axis in the given number of segments, moved by offset.
    // planarRadius is the radius that maps to the texture's edge in Planar mode.
    void AddLathe(const Surface& surface, int segments, UvMode mode, float planarRadius = 1.0f,
                  Vector3 offset = {});

    std::size_t vertexCount() const { return mMesh.vertices.size(); }
    // The finished mesh with its bounds; the builder is left empty.
    MeshData Finish();

private:
    MeshData mMesh;
};
