/*
 * Reads a list of simple parts from component data and builds one Bullet compound shape from them.
 * Read turns each entry of "children" into a CompoundPart, reporting bad fields without giving up
 * on the rest. CreateShape later scales every part, makes its child shape through ShapeFactory and
 * places it in the compound. SetParts replaces the list from code and marks the body for
 * rebuilding.
 */
#include "platform/physics/CompoundCollider.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ComponentData.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeJson.h"

namespace {

// Reads one part; problems are reported on "children" and the field keeps its default.
CompoundPart ReadPart(const ComponentData& data, const nlohmann::json& entry, std::size_t index) {
    CompoundPart part;
    const std::string where = "part " + std::to_string(index) + ": ";
    std::string shape = "box";
    // A missing or null "shape" quietly means a box; a value of another kind is reported and also
    // read as a box.
    if (auto it = entry.find("shape"); it != entry.end() && !it->is_null()) {
        if (it->is_string()) {
            shape = it->get<std::string>();
        } else {
            data.ReportError("children", where + "\"shape\" is not a text");
        }
    }
    if (shape == "box") {
        part.shape = CompoundPart::Shape::Box;
    } else if (shape == "cylinder") {
        part.shape = CompoundPart::Shape::Cylinder;
    } else if (shape == "sphere") {
        part.shape = CompoundPart::Shape::Sphere;
    } else {
        data.ReportError("children", where + "unknown shape '" + shape + "', read as a box");
    }
    auto vector = [&](const char* key, Vector3& out) {
        // A missing key is normal and goes unreported. The test also has to come first, because
        // operator[] on a const JSON object must not be given an absent key.
        if (!entry.contains(key)) return;
        if (auto v = ShapeJson::ReadVector3(entry[key])) {
            out = *v;
        } else {
            data.ReportError("children", where + "\"" + key + "\" is not [x, y, z]");
        }
    };
    auto number = [&](const char* key, float& out) {
        if (!entry.contains(key)) return;
        if (entry[key].is_number()) {
            out = entry[key].get<float>();
        } else {
            data.ReportError("children", where + "\"" + key + "\" is not a number");
        }
    };
    Vector3 euler;
    vector("size", part.size);
    vector("center", part.center);
    vector("rotation", euler);
    number("radius", part.radius);
    number("height", part.height);
    part.rotation = Quaternion::Euler(euler);
    return part;
}

}  // namespace

void CompoundCollider::Read(const ComponentData& data) {
    Collider::Read(data);
    // Data without "children", or with something other than a list there, leaves the current parts
    // untouched.
    if (!data.Has("children")) return;
    const nlohmann::json& list = data.Json()["children"];
    if (!list.is_array()) {
        data.ReportError("children", "expected a list of parts");
        return;
    }
    mParts.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) {
            data.ReportError("children", "part " + std::to_string(i) + " is not an object; skipped");
            continue;
        }
        // The index is the position in the list, not in mParts, so messages still point at the
        // right entry after a skipped one.
        mParts.push_back(ReadPart(data, list[i], i));
    }
}

void CompoundCollider::SetParts(std::vector<CompoundPart> parts) {
    mParts = std::move(parts);
    Changed();
}

btCollisionShape* CompoundCollider::CreateShape(ColliderShape& out, Vector3 scale) const {
    // With no parts there is no shape, so callers have to expect nullptr.
    if (mParts.empty()) return nullptr;
    // true turns on Bullet's bounding-box tree over the children; the count reserves room for
    // them.
    auto* compound = out.Own(std::make_unique<btCompoundShape>(true, static_cast<int>(mParts.size())));
    for (const CompoundPart& part : mParts) {
        btCollisionShape* child = nullptr;
        switch (part.shape) {
            case CompoundPart::Shape::Box:
                child = ShapeFactory::Box(out, Vector3::Scale(part.size, scale) * 0.5f);
                break;
            case CompoundPart::Shape::Cylinder:
                // A cylinder has to stay round, so the larger of the x and z scales sets its
                // radius: radius 0.5 at scale (2, 1, 3) becomes 1.5. The height follows y alone
                // and is halved.
                child = ShapeFactory::Cylinder(out,
                                               part.radius * std::max(std::fabs(scale.x), std::fabs(scale.z)),
                                               part.height * scale.y * 0.5f);
                break;
            case CompoundPart::Shape::Sphere:
                // A sphere takes the largest of the three scales: radius 0.5 at scale (1, 4, 2)
                // becomes 2.
                child = ShapeFactory::Sphere(
                    out,
                    part.radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}));
                break;
        }
        // The centre is scaled like the sizes, so the parts keep their arrangement; the rotation
        // is used as it stands.
        compound->addChildShape(BulletMath::ToBt(Vector3::Scale(part.center, scale), part.rotation), child);
    }
    return compound;
}
