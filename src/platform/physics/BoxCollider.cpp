/*
 * Keeps a box's full edge lengths and rebuilds its shape when they change.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/ComponentData.h"
#include "platform/physics/ShapeFactory.h"

void BoxCollider::Read(const ComponentData& data) {
    Collider::Read(data);
    mSize = data.GetVector3("size", mSize);
}

void BoxCollider::SetSize(Vector3 size) {
    if (mSize == size) return;
    mSize = size;
    Changed();
}

btCollisionShape* BoxCollider::CreateShape(ColliderShape& out, Vector3 scale) const {
    // Half extents: size (2, 1, 4) at scale 1 gives (1, 0.5, 2).
    return ShapeFactory::Box(out, Vector3::Scale(mSize, scale) * 0.5f);
}
