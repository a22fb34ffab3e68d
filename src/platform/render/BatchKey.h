#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/MeshKey.h"

// What decides whether two pieces can share one instanced draw: the mesh and every material setting
// the shader takes per draw. Colour and glow travel per instance, so tinted pieces still share a draw;
// see-through pieces are drawn apart, after the solid ones.
struct BatchKey {
    MeshKey mesh;
    std::string texture;
    float shininess = 24.0f;
    float metallic = 0.0f;
    Vector2 tiling{1.0f, 1.0f};
    bool castShadows = true;
    bool receiveShadows = true;
    bool transparent = false;

    static BatchKey From(const MeshKey& mesh, const Material& material);
    bool operator==(const BatchKey&) const = default;
    std::size_t Hash() const;
};
