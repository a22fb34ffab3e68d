#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The shapes the board's pieces and furniture are made of; each is generated in code.
enum class MeshKind : std::uint8_t { Coin, Box, Sphere, Capsule, Cylinder, Key, Bill, Plane };

// "coin", "box", "sphere", "capsule", "cylinder", "key", "bill", "plane".
std::optional<MeshKind> ParseMeshKind(std::string_view name);
std::string_view MeshKindName(MeshKind kind);
