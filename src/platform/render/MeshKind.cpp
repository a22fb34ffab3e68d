/*
 * Translates between mesh kinds and their scene spellings by scanning one small table in either
 * direction, so parsing a kind's name gives that kind back.
 */
#include "platform/render/MeshKind.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<MeshKind, std::string_view>, 8> kNames{{
    {MeshKind::Coin, "coin"},
    {MeshKind::Box, "box"},
    {MeshKind::Sphere, "sphere"},
    {MeshKind::Capsule, "capsule"},
    {MeshKind::Cylinder, "cylinder"},
    {MeshKind::Key, "key"},
    {MeshKind::Bill, "bill"},
    {MeshKind::Plane, "plane"},
}};

}  // namespace

// The match is exact and case-sensitive: "Box" finds nothing and gives nullopt.
std::optional<MeshKind> ParseMeshKind(std::string_view name) {
    for (const auto& [kind, text] : kNames) {
        if (text == name) return kind;
    }
    return std::nullopt;
}

std::string_view MeshKindName(MeshKind kind) {
    for (const auto& [k, text] : kNames) {
        if (k == kind) return text;
    }
    return "?";
}
