#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the parent/children links.
// World values are cached and recomputed only after a change above them (a dirty flag per transform).
class Transform {
public:
    explicit Transform(GameObject& owner) : mGameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return mGameObject; }

    Vector3 localPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const { return mLocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, approximate under rotated non-uniform parents.
    Vector3 lossyScale() const;
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    Transform* parent() const { return mParent; }
    // With worldPositionStays the object keeps its world position, rotation and scale; otherwise its
    // local values. Refused (logged) when it would make a cycle or touches an object being destroyed.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    // True for this transform and for any transform below other.
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return mChildren; }
    // The child at a "A/B/C" path below this transform, or nullptr.
    Transform* Find(std::string_view path) const;

    // Order among the siblings (roots are ordered among the roots of the world).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

private:
    friend class GameObject;
    friend class ObjectWorld;

    void MarkDirty();
    void Clean() const;

    GameObject* mGameObject;
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::One();
    mutable Matrix4x4 mWorld;
    mutable Matrix4x4 mWorldInverse;
    mutable Quaternion mWorldRotation;
    mutable bool mDirty = true;
    mutable bool mInverseValid = false;
};
