#pragma once

#include "platform/physics/Collider.h"

// A box collider: "size" (full edge lengths, default 1 × 1 × 1) around "center".
class BoxCollider : public Collider {
public:
    void Read(const ComponentData& data) override;

    Vector3 size() const { return mSize; }
    void SetSize(Vector3 size);

    btCollisionShape* CreateShape(ColliderShape& out, Vector3 scale) const override;

private:
    Vector3 mSize = Vector3::One();
};
