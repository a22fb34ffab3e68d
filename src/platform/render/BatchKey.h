#pragma once

#include <cstddef>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/MeshKey.h"

// What decides whether two pieces can share one instanced draw: the mesh, the texture bound for it,
// whether it goes into the shadow map and whether it is blended. Colour, glow, shininess, metallic,
// tiling and shadow receiving travel per instance, so pieces that differ only there still share a
// draw; see-through pieces are drawn apart, after the solid ones.
struct BatchKey {
    MeshKey mesh;
    std::string texture;
    bool castShadows = true;
    bool transparent = false;

    static BatchKey From(const MeshKey& mesh, const Material& material);
    bool operator==(const BatchKey&) const = default;
    std::size_t Hash() const;
};
