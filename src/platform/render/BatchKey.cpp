/*
 * Derives a batch key from a mesh and its material, and hashes the same four fields that equality
 * compares.
 */
#include "platform/render/BatchKey.h"

#include <functional>

BatchKey BatchKey::From(const MeshKey& mesh, const Material& material) {
    BatchKey key;
    key.mesh = mesh;
    key.texture = material.texture;
    key.castShadows = material.castShadows;
    // An alpha a rounding error below 1 still counts as solid.
    key.transparent = material.color.a < 0.999f;
    return key;
}

std::size_t BatchKey::Hash() const {
    std::size_t h = MeshKeyHash{}(mesh);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(texture));
    mix((castShadows ? 1u : 0u) | (transparent ? 2u : 0u));
    return h;
}
