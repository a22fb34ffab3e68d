/*
 * Accumulates vertices and 16-bit indices in one mesh, which Finish hands over with its bounds.
 * Boxes are built from quads, and quads and lathes from single vertices and triangles, so a caller
 * can mix shapes freely before finishing. Each shape adds its own vertices and shares none with
 * earlier ones, which keeps the edges between shapes sharp.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

constexpr float kTwoPi = 6.28318530717958f;

}  // namespace

std::uint16_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    // Indices are 16-bit; the assertion lets the last vertex have index 65534.
    assert(mMesh.vertices.size() < std::numeric_limits<std::uint16_t>::max() && "mesh too large");
    // Normals are brought to unit length here, so callers may pass them at any length but zero.
    mMesh.vertices.push_back({position, normal.Normalized(), uv});
    return static_cast<std::uint16_t>(mMesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    mMesh.indices.insert(mMesh.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
    // Corners bottom left, bottom right, top right, top left as the face is seen from outside.
    const std::uint16_t a = AddVertex(center - right - up, normal, {0.0f, 1.0f});
    const std::uint16_t b = AddVertex(center + right - up, normal, {1.0f, 1.0f});
    const std::uint16_t c = AddVertex(center + right + up, normal, {1.0f, 0.0f});
    const std::uint16_t d = AddVertex(center - right + up, normal, {0.0f, 0.0f});
    // Picks the winding whose geometric normal agrees with the given one. For a box's top, right
    // is x and up is z; their cross product is -y, against the normal, so the corners go a, c, b
    // and a, d, c.
    if (Vector3::Dot(Vector3::Cross(right, up), normal) >= 0.0f) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    } else {
        AddTriangle(a, c, b);
        AddTriangle(a, d, c);
    }
}

void MeshBuilder::AddBox(Vector3 center, Vector3 size) {
    const Vector3 h = size * 0.5f;
    const Vector3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
    // Image right and up of each face as a viewer outside it sees them (x right, y up, z ahead).
    AddQuad(center + y, x, z, Vector3::Up());
    AddQuad(center - y, x, -z, -Vector3::Up());
    AddQuad(center + x, z, y, Vector3::Right());
    AddQuad(center - x, -z, y, -Vector3::Right());
    AddQuad(center + z, -x, y, Vector3::Forward());
    AddQuad(center - z, x, y, -Vector3::Forward());
}

void MeshBuilder::AddLathe(const Surface& surface, int segments, UvMode mode, float planarRadius,
                           Vector3 offset) {
    // A band needs two rings and a closed shape three segments; with less, nothing is added.
    if (surface.size() < 2 || segments < 3) return;
    // Running length down the profile, so that v in Wrap mode advances evenly with distance even
    // when the points are unevenly spaced.
    std::vector<float> along(surface.size(), 0.0f);
    for (std::size_t i = 1; i < surface.size(); ++i)
        along[i] =
            along[i - 1] + std::hypot(surface[i].r - surface[i - 1].r, surface[i].y - surface[i - 1].y);
    // The floor avoids a division by zero when all the profile points coincide.
    const float total = std::max(along.back(), 1e-6f);

    // Ring indices count from here, because the mesh may already hold other shapes.
    const std::uint16_t first = static_cast<std::uint16_t>(mMesh.vertices.size());
    const int columns = segments + 1;  // the seam column repeats so Wrap can run u from 0 to 1
    for (std::size_t i = 0; i < surface.size(); ++i) {
        const ProfilePoint& p = surface[i];
        for (int k = 0; k < columns; ++k) {
            const float angle = kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            const Vector3 position{p.r * c, p.y, p.r * s};
            const Vector3 normal{p.normal.x * c, p.normal.y, p.normal.x * s};
            Vector2 uv;
            if (mode == UvMode::Wrap) {
                uv = {static_cast<float>(k) / static_cast<float>(segments), along[i] / total};
            } else {
                const float u = 0.5f * position.x / planarRadius;
                const float v = 0.5f * position.z / planarRadius;
                // Points whose normal faces down get u mirrored. With planarRadius 1, the point x
                // = 1, z = 0 maps to (1, 0.5) on top and (0, 0.5) below. The small threshold keeps
                // upright walls, whose normal y is 0, on the top mapping.
                uv = p.normal.y < -0.01f ? Vector2{0.5f - u, 0.5f - v} : Vector2{0.5f + u, 0.5f - v};
            }
            // The offset comes after the texture coordinates are worked out, so moving a shape
            // does not shift its texture.
            AddVertex(position + offset, normal, uv);
        }
    }
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
        // At radius 0 all columns of a ring share one point, and the triangle with two corners on
        // that ring would have no area.
        const bool topOnAxis = surface[i].r <= 0.0f;
        const bool bottomOnAxis = surface[i + 1].r <= 0.0f;
        for (int k = 0; k < segments; ++k) {
            const auto at = [&](std::size_t ring, int column) {
                // Rings lie one after another, each of segments + 1 vertices: with 32 segments,
                // ring 1 starts 33 after first.
                return static_cast<std::uint16_t>(first + ring * columns + column);
            };
            const std::uint16_t a0 = at(i, k), a1 = at(i, k + 1), b0 = at(i + 1, k), b1 = at(i + 1, k + 1);
            // A ring on the axis collapses its half of the quad.
            if (!bottomOnAxis) AddTriangle(a0, b1, b0);
            // The winding faces outwards only if the profile runs from the top round the outside
            // to the bottom; a reversed profile would turn the surface inside out.
            if (!topOnAxis) AddTriangle(a0, a1, b1);
        }
    }
}

MeshData MeshBuilder::Finish() {
    MeshData mesh = std::move(mMesh);
    mMesh = {};
    if (!mesh.vertices.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds of a mesh that does not
        // contain it. A mesh without vertices keeps its default bounds.
        mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
        for (const MeshVertex& v : mesh.vertices) {
            mesh.boundsMin = {std::min(mesh.boundsMin.x, v.position.x),
                              std::min(mesh.boundsMin.y, v.position.y),
                              std::min(mesh.boundsMin.z, v.position.z)};
            mesh.boundsMax = {std::max(mesh.boundsMax.x, v.position.x),
                              std::max(mesh.boundsMax.y, v.position.y),
                              std::max(mesh.boundsMax.z, v.position.z)};
        }
    }
    return mesh;
}
