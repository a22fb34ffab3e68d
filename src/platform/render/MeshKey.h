#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "platform/render/MeshKind.h"

// Names one generated mesh: its kind and the proportions that change its geometry. Sizes that a scale
// can give are left out, so every box is the same unit box and every coin of a shape shares one mesh.
struct MeshKey {
    MeshKind kind = MeshKind::Box;
    std::array<float, 3> proportions{};

    bool operator==(const MeshKey&) const = default;
};

struct MeshKeyHash {
    std::size_t operator()(const MeshKey& key) const {
        std::size_t h = std::hash<int>{}(static_cast<int>(key.kind));
        for (float p : key.proportions)
            h = h * 1000003u ^ std::hash<float>{}(p);
        return h;
    }
};
