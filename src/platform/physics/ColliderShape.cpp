#include "platform/physics/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

ColliderShape::~ColliderShape() {
    Clear();
}

void ColliderShape::Clear() {
    mRoot = nullptr;
    // Compounds are made after their children: free them first.
    while (!mParts.empty())
        mParts.pop_back();
}
