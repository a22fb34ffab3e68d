/*
 * Turns a mesh key into geometry by describing each shape as lathe profiles, boxes or quads and
 * letting a MeshBuilder assemble them. Generate chooses the shape by kind, and
 * GenerateShadowCaster swaps in a plainer coin but otherwise returns the same mesh. Profiles run
 * from the top round the outside to the bottom, as the builder's winding needs. Where an edge
 * should look sharp, the profile is split into separate surfaces, so that the normals are not
 * shared across it.
 */
#include "platform/render/MeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace {

using Surface = MeshBuilder::Surface;
using UvMode = MeshBuilder::UvMode;

constexpr float kPi = 3.14159265358979f;
// Two steps give a bevel three rings, at 0, 45 and 90 degrees.
constexpr int kBevelSteps = 2;

Vector2 ProfileNormal(float dr, float dy) {
    // Turns the profile's direction a quarter turn to its outer side: going outwards (1, 0) gives
    // up (0, 1), and going down (0, -1) gives outwards (1, 0).
    return Vector2{-dy, dr}.Normalized();
}

// A quarter circle of radius b round (cr, cy), from angle start to start + pi/2 (0 = straight up).
void AddArc(Surface& surface, float cr, float cy, float b, float start, bool skipFirst) {
    // skipFirst leaves out the starting point, for an arc that continues from a point already in
    // the surface.
    for (int j = skipFirst ? 1 : 0; j <= kBevelSteps; ++j) {
        const float phi = start + 0.5f * kPi * static_cast<float>(j) / kBevelSteps;
        surface.push_back({cr + b * std::sin(phi), cy + b * std::cos(phi), {std::sin(phi), std::cos(phi)}});
    }
}

}  // namespace

MeshData MeshGenerator::Generate(const MeshKey& key) {
    switch (key.kind) {
        case MeshKind::Coin:
            return Coin(key.proportions[0], key.proportions[1]);
        case MeshKind::Box:
            return Box();
        case MeshKind::Bill:
            return Bill();
        case MeshKind::Plane:
            return Plane();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::Capsule:
            return Capsule(key.proportions[0]);
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Key:
            return Key();
    }
    // Reached only by a kind outside the cases above, which then gets the unit box.
    return Box();
}

MeshData MeshGenerator::GenerateShadowCaster(const MeshKey& key) {
    if (key.kind != MeshKind::Coin) return Generate(key);
    // A plain disc of radius 1 with the coin's thickness, held to the same minimum as in Coin.
    // Bevel and rim are left out, so coins that differ only in bevel get identical casters.
    const float top = std::max(key.proportions[0], 0.01f) * 0.5f;
    const Vector2 up{0.0f, 1.0f}, down{0.0f, -1.0f}, out{1.0f, 0.0f};
    MeshBuilder builder;
    builder.AddLathe({{0.0f, top, up}, {1.0f, top, up}}, kShadowCoinSegments, UvMode::Planar);
    builder.AddLathe({{1.0f, top, out}, {1.0f, -top, out}}, kShadowCoinSegments, UvMode::Planar);
    builder.AddLathe({{1.0f, -top, down}, {0.0f, -top, down}}, kShadowCoinSegments, UvMode::Planar);
    return builder.Finish();
}

MeshData MeshGenerator::Coin(float thickness, float bevel) {
    const float t = std::max(thickness, 0.01f);
    const float top = t * 0.5f;
    // The bevel stays below half the thickness, so that a strip of upright side is left between
    // the two arcs. At thickness 0.2 the half is 0.1 and the bevel at most 0.09.
    const float b = std::clamp(bevel, 0.0f, std::min(top * 0.9f, 0.45f));
    // The face sits a little below a raised rim, which is what makes a coin catch the light as one.
    const float sink = std::min(t * 0.2f, top * 0.5f);
    // The raised ring starts at 0.84, or further in when a wide bevel needs room, leaving at least
    // 0.04 of flat ring before the bevel. Bevel 0.05 keeps 0.84; bevel 0.2 gives 0.76.
    const float ringInner = std::min(0.84f, 1.0f - b - 0.04f);
    const float faceEdge = ringInner - 0.04f;
    const Vector2 up{0.0f, 1.0f}, down{0.0f, -1.0f};

    MeshBuilder builder;
    // A planar radius of 1.04 keeps the rim, at radius 1, slightly inside the texture's edge: u
    // reaches about 0.98.
    const auto lathe = [&](const Surface& s) { builder.AddLathe(s, kCoinSegments, UvMode::Planar, 1.04f); };
    lathe({{0.0f, top - sink, up}, {faceEdge, top - sink, up}});
    // The step up from face to ring leans towards the axis. At thickness 0.2 it rises 0.04 over a
    // width of 0.04, so its normal is about (-0.71, 0.71).
    const Vector2 upperWall = ProfileNormal(ringInner - faceEdge, sink);
    lathe({{faceEdge, top - sink, upperWall}, {ringInner, top, upperWall}});

    Surface edge{{ringInner, top, up}};
    if (b > 0.0f) {
        AddArc(edge, 1.0f - b, top - b, b, 0.0f, false);
        // The second arc starts at a quarter turn, facing outwards just as the first one ends, so
        // the side between them is shaded as upright and the whole edge is one smooth surface.
        AddArc(edge, 1.0f - b, -(top - b), b, 0.5f * kPi, false);
        edge.push_back({ringInner, -top, down});
        lathe(edge);
    } else {
        // Without a bevel, ring, side and lower ring are separate surfaces, which keeps both
        // corners sharp.
        edge.push_back({1.0f, top, up});
        lathe(edge);
        lathe({{1.0f, top, {1.0f, 0.0f}}, {1.0f, -top, {1.0f, 0.0f}}});
        lathe({{1.0f, -top, down}, {ringInner, -top, down}});
    }

    // On the underside the profile runs inwards and back up, so the same formula gives a normal
    // pointing down and towards the axis.
    const Vector2 lowerWall = ProfileNormal(faceEdge - ringInner, sink);
    lathe({{ringInner, -top, lowerWall}, {faceEdge, -(top - sink), lowerWall}});
    lathe({{faceEdge, -(top - sink), down}, {0.0f, -(top - sink), down}});
    return builder.Finish();
}

MeshData MeshGenerator::Box() {
    MeshBuilder builder;
    builder.AddBox({}, Vector3::One());
    return builder.Finish();
}

MeshData MeshGenerator::Bill() {
    MeshBuilder builder;
    builder.AddBox({}, Vector3::One());
    MeshData mesh = builder.Finish();
    // The note's print is on its faces; the cut edges take the colour of its border.
    for (MeshVertex& v : mesh.vertices) {
        // Top and bottom normals have a y of 1 or -1 and keep their coordinates. The four sides
        // have 0, and all their vertices collapse to one point of the texture.
        if (std::fabs(v.normal.y) < 0.5f) v.uv = {0.5f, 0.02f};
    }
    return mesh;
}

MeshData MeshGenerator::Plane() {
    MeshBuilder builder;
    // A unit square in x and z with only an upward front face, as it has no thickness.
    builder.AddQuad({}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, Vector3::Up());
    return builder.Finish();
}

MeshData MeshGenerator::Sphere() {
    constexpr int kRings = 12;
    Surface s;
    for (int j = 0; j <= kRings; ++j) {
        const float phi = kPi * static_cast<float>(j) / kRings;
        s.push_back({0.5f * std::sin(phi), 0.5f * std::cos(phi), {std::sin(phi), std::cos(phi)}});
    }
    // The sine of pi need not come out as exactly zero in floats. AddLathe tests the radius
    // against zero to leave out the collapsed triangles at the poles.
    s.front().r = s.back().r = 0.0f;
    MeshBuilder builder;
    builder.AddLathe(s, kRoundSegments, UvMode::Wrap);
    return builder.Finish();
}

MeshData MeshGenerator::Capsule(float height) {
    constexpr int kCapSteps = 6;
    // The radius is 1 and height counts both caps, so half is half the straight part: height 4
    // gives 1, and the capsule reaches from -2 to 2. Heights below 2 are raised to 2, which leaves
    // a sphere.
    const float half = std::max(height, 2.0f) * 0.5f - 1.0f;
    Surface s;
    for (int j = 0; j <= kCapSteps; ++j) {
        const float phi = 0.5f * kPi * static_cast<float>(j) / kCapSteps;
        s.push_back({std::sin(phi), half + std::cos(phi), {std::sin(phi), std::cos(phi)}});
    }
    // The lower cap repeats the ring at the equator, shifted down; the band between the two equal
    // rings forms the straight wall.
    for (int j = 0; j <= kCapSteps; ++j) {
        const float phi = 0.5f * kPi * (1.0f + static_cast<float>(j) / kCapSteps);
        s.push_back({std::sin(phi), -half + std::cos(phi), {std::sin(phi), std::cos(phi)}});
    }
    s.front().r = s.back().r = 0.0f;
    MeshBuilder builder;
    builder.AddLathe(s, kRoundSegments, UvMode::Wrap);
    return builder.Finish();
}

MeshData MeshGenerator::Cylinder() {
    const Vector2 up{0.0f, 1.0f}, down{0.0f, -1.0f}, out{1.0f, 0.0f};
    MeshBuilder builder;
    // Cap and side are separate surfaces for a sharp rim. The planar radius equals the cap's, so
    // the texture's edge meets the rim.
    builder.AddLathe({{0.0f, 0.5f, up}, {0.5f, 0.5f, up}}, kRoundSegments, UvMode::Planar, 0.5f);
    builder.AddLathe({{0.5f, 0.5f, out}, {0.5f, -0.5f, out}}, kRoundSegments, UvMode::Wrap);
    builder.AddLathe({{0.5f, -0.5f, down}, {0.0f, -0.5f, down}}, kRoundSegments, UvMode::Planar, 0.5f);
    return builder.Finish();
}

MeshData MeshGenerator::Key() {
    // Lying flat along x: a ring bow, a collar, the shaft and two teeth.
    constexpr int kTubeSteps = 12;
    constexpr float kBowRadius = 0.13f, kTube = 0.045f;
    Surface bow;
    for (int j = 0; j <= kTubeSteps; ++j) {
        // The angle falls from straight up through outwards to down and back round the inside,
        // which keeps the tube's faces outward. The last ring repeats the first, so v can run from
        // 0 to 1.
        const float a = 0.5f * kPi - 2.0f * kPi * static_cast<float>(j) / kTubeSteps;
        bow.push_back({kBowRadius + kTube * std::cos(a), kTube * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    MeshBuilder builder;
    builder.AddLathe(bow, 20, UvMode::Wrap, 1.0f, {-0.32f, 0.0f, 0.0f});
    builder.AddBox({-0.12f, 0.0f, 0.0f}, {0.03f, 0.08f, 0.1f});
    // The parts overlap rather than join. The shaft runs from x = -0.23, within the bow's tube
    // (-0.235 to -0.145), to 0.39.
    builder.AddBox({0.08f, 0.0f, 0.0f}, {0.62f, 0.06f, 0.07f});
    // Both teeth start inside the shaft, whose side is at z = -0.035, and reach out to -0.11 and
    // -0.09.
    builder.AddBox({0.28f, 0.0f, -0.07f}, {0.05f, 0.06f, 0.08f});
    builder.AddBox({0.37f, 0.0f, -0.06f}, {0.05f, 0.06f, 0.06f});
    return builder.Finish();
}
