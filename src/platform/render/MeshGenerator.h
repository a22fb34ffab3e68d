#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/MeshKey.h"

// Makes the mesh a key names, in its unit size: coins of radius 1 (a raised rim round a sunken face,
// bevelled edges), a unit box, bill and plane, a sphere and cylinder of diameter 1, capsules of
// radius 1 and a key of length 1 lying flat.
class MeshGenerator {
public:
    static constexpr int kCoinSegments = 24;
    static constexpr int kShadowCoinSegments = 12;
    static constexpr int kRoundSegments = 24;

    static MeshData Generate(const MeshKey& key);
    // What the key's mesh looks like from the sun: the same, or for coins a plain low prism (no face,
    // rim or bevel detail a shadow could show).
    static MeshData GenerateShadowCaster(const MeshKey& key);

    static MeshData Coin(float thickness, float bevel);
    static MeshData Box();
    static MeshData Bill();
    static MeshData Plane();
    static MeshData Sphere();
    static MeshData Capsule(float height);
    static MeshData Cylinder();
    static MeshData Key();
};
