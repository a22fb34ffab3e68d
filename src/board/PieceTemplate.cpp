#include "board/PieceTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/render/MeshShape.h"

namespace {

// The mesh extent along the object's z: a shape facing along z turns its own up axis onto it.
float ExtentAlongZ(const MeshShape& shape, bool alongZ) {
    switch (shape.kind) {
        case MeshKind::Coin:
            return alongZ ? shape.thickness : 2.0f * shape.radius;
        case MeshKind::Box:
        case MeshKind::Bill:
        case MeshKind::Plane:
            return alongZ ? shape.size.y : shape.size.z;
        case MeshKind::Cylinder:
        case MeshKind::Capsule:
            return alongZ ? shape.height : 2.0f * shape.radius;
        case MeshKind::Sphere:
            return 2.0f * shape.radius;
        case MeshKind::Key:
            // The generated key is a flat bow and shaft about a tenth of its length thick, its bow about
            // a quarter of its length across.
            return shape.length * (alongZ ? 0.1f : 0.26f);
    }
    return 0.0f;
}

}  // namespace

std::optional<PieceTemplate> PieceTemplate::Load(std::string_view prefabName) {
    Engine* engine = Engine::Current();
    if (!engine) return std::nullopt;
    ObjectBuilder builder(*engine, "piece template '" + std::string(prefabName) + "'");
    const std::optional<nlohmann::json> desc = builder.ExpandPrefab(prefabName);
    if (!desc) return std::nullopt;

    const ComponentData fields(*desc, nullptr, "prefab '" + std::string(prefabName) + "'");
    PieceTemplate piece;
    piece.scale = fields.GetVector3("scale", Vector3::One());
    if (auto components = desc->find("components"); components != desc->end() && components->is_array()) {
        for (const nlohmann::json& entry : *components) {
            if (!entry.is_object() || entry.value("type", std::string()) != "MeshRenderer") continue;
            const ComponentData mesh(entry, nullptr, "prefab '" + std::string(prefabName) + "'");
            piece.meshHeightZ = ExtentAlongZ(MeshShape::FromData(mesh), mesh.GetString("axis", "y") == "z");
            break;
        }
    }
    return piece;
}
