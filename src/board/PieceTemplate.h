#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Vector3.h"

// What the board needs to know of a piece template without building it: its own scale and how tall its
// mesh stands along the piece's local z (a coin's thickness when it faces along z).
struct PieceTemplate {
    Vector3 scale = Vector3::One();
    float meshHeightZ = 0.0f;

    // Reads prefab "prefabs/<name>.json" (with the prefabs it is based on); nullopt when it cannot be read.
    static std::optional<PieceTemplate> Load(std::string_view prefabName);
};
