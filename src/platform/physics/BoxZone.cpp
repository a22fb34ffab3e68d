/*
 * Tests points against a box in the object's local frame, without a Bullet shape.
 */
#include "platform/physics/BoxZone.h"

#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Transform.h"

void BoxZone::Read(const ComponentData& data) {
    Collider::Read(data);
    mSize = data.GetVector3("size", mSize);
}

bool BoxZone::Contains(Vector3 worldPoint) const {
    const Transform* t = transform();
    return t && ContainsLocal(t->InverseTransformPoint(worldPoint));
}

bool BoxZone::ContainsLocal(Vector3 p) const {
    Vector3 d = p - center();
    // Doubling the distance avoids halving the size: with size.x 2, an offset of 1 gives 2 <= 2,
    // so the faces count as inside.
    return std::fabs(d.x) * 2.0f <= std::fabs(mSize.x) && std::fabs(d.y) * 2.0f <= std::fabs(mSize.y) &&
           std::fabs(d.z) * 2.0f <= std::fabs(mSize.z);
}

btCollisionShape* BoxZone::CreateShape(ColliderShape&, Vector3) const {
    return nullptr;
}
