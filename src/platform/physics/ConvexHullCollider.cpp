/*
 * Keeps a list of local points, read from component data or set by code, and builds a Bullet hull
 * from a scaled copy of them.
 */
#include "platform/physics/ConvexHullCollider.h"

#include <string>
#include <utility>

#include "platform/engine/ComponentData.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeJson.h"

void ConvexHullCollider::Read(const ComponentData& data) {
    Collider::Read(data);
    // A missing or malformed list leaves the current points as they are.
    if (!data.Has("points")) return;
    const nlohmann::json& list = data.Json()["points"];
    if (!list.is_array()) {
        data.ReportError("points", "expected a list of [x, y, z] points");
        return;
    }
    mPoints.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto point = ShapeJson::ReadVector3(list[i])) {
            mPoints.push_back(*point);
        } else {
            // One bad entry doesn't discard the rest; the index reported counts from 0.
            data.ReportError("points", "entry " + std::to_string(i) + " is not [x, y, z]; skipped");
        }
    }
    if (mPoints.empty()) data.ReportError("points", "no usable point; the collider has no shape");
}

void ConvexHullCollider::SetPoints(std::vector<Vector3> points) {
    mPoints = std::move(points);
    Changed();
}

btCollisionShape* ConvexHullCollider::CreateShape(ColliderShape& out, Vector3 scale) const {
    std::vector<Vector3> scaled;
    scaled.reserve(mPoints.size());
    // Scale goes into the copy, so mPoints stays in local units and can be built again at another
    // scale.
    for (Vector3 p : mPoints)
        scaled.push_back(Vector3::Scale(p, scale));
    return ShapeFactory::Hull(out, scaled);
}
