#include "platform/render/BatchKey.h"

#include <functional>

BatchKey BatchKey::From(const MeshKey& mesh, const Material& material) {
    BatchKey key;
    key.mesh = mesh;
    key.texture = material.texture;
    key.shininess = material.shininess;
    key.metallic = material.metallic;
    key.tiling = material.tiling;
    key.castShadows = material.castShadows;
    key.receiveShadows = material.receiveShadows;
    key.transparent = material.color.a < 0.999f;
    return key;
}

std::size_t BatchKey::Hash() const {
    std::size_t h = MeshKeyHash{}(mesh);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(texture));
    mix(std::hash<float>{}(shininess));
    mix(std::hash<float>{}(metallic));
    mix(std::hash<float>{}(tiling.x));
    mix(std::hash<float>{}(tiling.y));
    mix((castShadows ? 1u : 0u) | (receiveShadows ? 2u : 0u) | (transparent ? 4u : 0u));
    return h;
}
