/*
 * Turns scene settings into a shape, then splits the shape into the proportions its mesh is
 * generated with and the scale that brings that mesh to size. FromData fills in only the sizes its
 * kind uses and leaves the others at their defaults. Key and Scale have to agree for each kind: a
 * size missing from both is lost, and one in both counts twice.
 */
#include "platform/render/MeshShape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ComponentData.h"

namespace {

float PositiveSize(const ComponentData& data, const char* key, float fallback) {
    const float value = data.GetFloat(key, fallback);
    if (std::isfinite(value) && value > 0.0f) return value;
    data.ReportError(key, "a size must be above 0, got " + std::to_string(value));
    return fallback;
}

// One bad number drops the whole vector: {2, 0, 1} gives the fallback, not a mix of the two.
Vector3 PositiveSize3(const ComponentData& data, const char* key, Vector3 fallback) {
    const Vector3 value = data.GetVector3(key, fallback);
    const auto ok = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (ok(value.x) && ok(value.y) && ok(value.z)) return value;
    data.ReportError(key, "every size must be above 0");
    return fallback;
}

}  // namespace

MeshShape MeshShape::FromData(const ComponentData& data) {
    MeshShape shape;
    const std::string kindName = data.GetString("mesh", "box");
    if (std::optional<MeshKind> kind = ParseMeshKind(kindName)) {
        shape.kind = *kind;
    } else {
        // The kind keeps its default, Box, so the switch below goes on to read a box's size.
        data.ReportError("mesh", "unknown mesh kind '" + kindName + "'; drawn as a box");
    }
    switch (shape.kind) {
        case MeshKind::Coin:
            shape.radius = PositiveSize(data, "radius", shape.radius);
            shape.thickness = PositiveSize(data, "thickness", shape.thickness);
            // A negative bevel becomes 0 without a report; the upper limit is applied in Key,
            // where the thickness is known too.
            shape.bevel = std::max(data.GetFloat("bevel", shape.bevel), 0.0f);
            break;
        case MeshKind::Box:
            shape.size = PositiveSize3(data, "size", shape.size);
            break;
        case MeshKind::Bill:
            shape.size = PositiveSize3(data, "size", {0.9f, 0.02f, 0.45f});
            break;
        case MeshKind::Plane: {
            const Vector2 size = data.GetVector2("size", {10.0f, 10.0f});
            // The setting's second number goes to z. Each number falls back on its own, without a
            // report, and y stays 1 because a plane has no thickness to scale.
            shape.size = {size.x > 0.0f ? size.x : 10.0f, 1.0f, size.y > 0.0f ? size.y : 10.0f};
            break;
        }
        case MeshKind::Sphere:
            shape.radius = PositiveSize(data, "radius", shape.radius);
            break;
        case MeshKind::Capsule:
            shape.radius = PositiveSize(data, "radius", shape.radius);
            // The member's default height of 1 would, at the default radius 0.5, give only a
            // sphere, so capsules start from 2.
            shape.height = PositiveSize(data, "height", 2.0f);
            break;
        case MeshKind::Cylinder:
            shape.radius = PositiveSize(data, "radius", shape.radius);
            shape.height = PositiveSize(data, "height", shape.height);
            break;
        case MeshKind::Key:
            shape.length = PositiveSize(data, "length", shape.length);
            break;
    }
    return shape;
}

MeshKey MeshShape::Key() const {
    MeshKey key;
    key.kind = kind;
    if (kind == MeshKind::Coin) {
        // Needs a radius above 0. Radius 0.5, thickness 0.1 and bevel 0.02 give t = 0.2 and b =
        // 0.04; a bevel of 0.1 would give 0.2 and be cut to 0.2 * 0.45 = 0.09.
        const float t = thickness / radius;
        // The bevel never eats more than most of the half thickness or the radius.
        const float b = std::min(bevel / radius, std::min(t * 0.45f, 0.45f));
        key.proportions = {t, b, 0.0f};
    } else if (kind == MeshKind::Capsule) {
        // Shorter than its two caps is a sphere.
        key.proportions = {std::max(height / radius, 2.0f), 0.0f, 0.0f};
    }
    return key;
}

Vector3 MeshShape::Scale() const {
    switch (kind) {
        case MeshKind::Coin:
        case MeshKind::Capsule:
            // Thickness and height are already in the key as multiples of the radius, so one
            // uniform scale restores them.
            return {radius, radius, radius};
        case MeshKind::Sphere:
            return Vector3::One() * (radius * 2.0f);
        case MeshKind::Cylinder:
            return {radius * 2.0f, height, radius * 2.0f};
        case MeshKind::Key:
            return Vector3::One() * length;
        case MeshKind::Box:
        case MeshKind::Bill:
        case MeshKind::Plane:
            return size;
    }
    return Vector3::One();
}

float MeshShape::BoundingRadius() const {
    switch (kind) {
        case MeshKind::Coin:
            return std::sqrt(radius * radius + thickness * thickness * 0.25f);
        case MeshKind::Sphere:
            return radius;
        case MeshKind::Capsule:
            // A height below two radii is drawn as a sphere, so the radius is the least this may
            // return.
            return std::max(radius, height * 0.5f);
        case MeshKind::Cylinder:
            return std::sqrt(radius * radius + height * height * 0.25f);
        case MeshKind::Key:
            return length * 0.55f;
        case MeshKind::Box:
        case MeshKind::Bill:
            return size.Magnitude() * 0.5f;
        case MeshKind::Plane:
            // The y of a plane is only a placeholder 1 and would inflate the result.
            return std::sqrt(size.x * size.x + size.z * size.z) * 0.5f;
    }
    return 1.0f;
}
