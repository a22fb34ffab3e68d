#pragma once

#include <memory>
#include <utility>
#include <vector>

class btCollisionShape;

// The Bullet shape of one collider together with the parts a compound is made of, owned as one so no
// compound ever outlives its children.
class ColliderShape {
public:
    ColliderShape() = default;
    ~ColliderShape();
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;

    // Keeps the part alive as long as this shape; returns it for further set-up.
    template <class T>
    T* Own(std::unique_ptr<T> part) {
        T* raw = part.get();
        mParts.push_back(std::move(part));
        return raw;
    }

    btCollisionShape* root() const { return mRoot; }
    void SetRoot(btCollisionShape* root) { mRoot = root; }
    void Clear();

private:
    std::vector<std::unique_ptr<btCollisionShape>> mParts;
    btCollisionShape* mRoot = nullptr;
};
