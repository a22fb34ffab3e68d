#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Vector3.h"

// Small readers for the shape lists inside collider settings (hull points, compound parts).
namespace ShapeJson {

// [x, y, z] of numbers, or nullopt.
inline std::optional<Vector3> ReadVector3(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    for (const auto& v : value) {
        if (!v.is_number()) return std::nullopt;
    }
    return Vector3{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

}  // namespace ShapeJson
