/*
 * Keeps local values as the truth and derives the world matrix and rotation from them on demand.
 * Setters change the local values and mark the transform and everything below it dirty; world
 * getters first clean the chain of parents up to the nearest clean one. World setters convert into
 * the parent's space and store the result as local values. Changes to the hierarchy and to the
 * order of roots go through the engine's object world.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"

void Transform::SetLocalPosition(Vector3 value) {
    mLocalPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion value) {
    mLocalRotation = value;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 value) {
    mLocalScale = value;
    MarkDirty();
}

Vector3 Transform::position() const {
    return localToWorldMatrix().Translation();
}

void Transform::SetPosition(Vector3 world) {
    mLocalPosition = mParent ? mParent->InverseTransformPoint(world) : world;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    Clean();
    return mWorldRotation;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse on the left gives the local
    // part. Normalizing keeps rounding errors from building up over repeated calls.
    mLocalRotation = mParent ? (mParent->rotation().Inverse() * world).Normalized() : world;
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    if (mParent) {
        mLocalPosition = mParent->InverseTransformPoint(world);
        mLocalRotation = (mParent->rotation().Inverse() * worldRotation).Normalized();
    } else {
        mLocalPosition = world;
        mLocalRotation = worldRotation;
    }
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = mLocalScale;
    // Multiplies the scales axis by axis up to the root and ignores rotation. It reads local
    // values only, so no cached matrix is needed.
    for (const Transform* p = mParent; p; p = p->mParent)
        scale = Vector3::Scale(p->mLocalScale, scale);
    return scale;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Clean();
    return mWorld;
}

void Transform::MarkDirty() {
    // A dirty transform always has dirty children, so the walk stops at the first dirty one.
    if (mDirty) return;
    // Set before the children are visited, and cleared only after the parent is clean. Clearing it
    // under a dirty parent would make a later walk stop too early and leave stale world values
    // below.
    mDirty = true;
    for (Transform* child : mChildren)
        child->MarkDirty();
}

void Transform::Clean() const {
    if (!mDirty) return;
    Matrix4x4 local = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    if (mParent) {
        // The parent's cached matrix and rotation are read directly in the next lines, so it has
        // to be up to date first.
        mParent->Clean();
        mWorld = Matrix4x4::MultiplyAffine(mParent->mWorld, local);
        mWorldRotation = mParent->mWorldRotation * mLocalRotation;
    } else {
        mWorld = local;
        mWorldRotation = mLocalRotation;
    }
    mDirty = false;
    // The inverse belongs to the old world matrix; it is recomputed only when asked for.
    mInverseValid = false;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    Clean();
    if (!mInverseValid) {
        // Kept until the next change: children placed in world space ask for it once per child.
        mWorldInverse = mWorld.AffineInverse();
        mInverseValid = true;
    }
    return mWorldInverse;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    // A transform counts as a child of itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("cannot put '" + mGameObject->name() + "' below itself or its own child");
        return;
    }
    if (mGameObject->mDestroying || (newParent && newParent->mGameObject->mDestroying)) {
        Debug::LogError("cannot re-parent '" + mGameObject->name() +
                        "' while it or its new parent is destroyed");
        return;
    }
    Engine* engine = Engine::Current();
    if (!engine) return;
    // World values and the old root's keep flag must be read before the relink, which changes the
    // parent they depend on.
    Vector3 worldPosition = worldPositionStays ? position() : Vector3{};
    Quaternion worldRotation = worldPositionStays ? rotation() : Quaternion{};
    Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3{};
    bool rootKept = root()->mGameObject->mDontDestroyOnLoad;

    engine->world().Relink(*this, newParent);
    // Scene membership follows the hierarchy: a new root stays where its old root was.
    mGameObject->mDontDestroyOnLoad = newParent ? false : rootKept;

    if (worldPositionStays) {
        if (newParent) {
            Vector3 parentScale = newParent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local scale of 3. On an axis
            // where the parent's scale is 0 no quotient exists, so the world value is taken as it
            // is.
            auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
            mLocalPosition = newParent->InverseTransformPoint(worldPosition);
            mLocalRotation = (newParent->rotation().Inverse() * worldRotation).Normalized();
            mLocalScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                           safeDiv(worldScale.z, parentScale.z)};
        } else {
            mLocalPosition = worldPosition;
            mLocalRotation = worldRotation;
            mLocalScale = worldScale;
        }
    }
    // Needed even when the local values stayed the same, because the world values now follow
    // another parent.
    MarkDirty();
    engine->world().RefreshHierarchy(*mGameObject);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->mParent)
        t = t->mParent;
    // The cast lets const methods hand out a transform the caller may change; nothing is modified
    // here.
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->mParent) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return mChildren[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Once the last part is taken the rest is empty and the loop ends. "A/" therefore finds
        // the same child as "A".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        // Among children with the same name the first in sibling order wins.
        for (const Transform* child : current->mChildren) {
            if (child->mGameObject->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (mParent) {
        // A linear search, so asking each child of a large parent for its index takes quadratic
        // time.
        auto it = std::find(mParent->mChildren.begin(), mParent->mChildren.end(), this);
        return static_cast<int>(it - mParent->mChildren.begin());
    }
    Engine* engine = Engine::Current();
    return engine ? engine->world().RootIndex(*mGameObject) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent) {
        if (Engine* engine = Engine::Current()) engine->world().MoveRoot(*mGameObject, index);
        return;
    }
    auto& siblings = mParent->mChildren;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after the removal, so it is the final one: moving A to 1 in A, B,
    // C leaves B, C and then gives B, A, C. Values out of range go to the nearest end, which is
    // how a huge index means last.
    std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}
