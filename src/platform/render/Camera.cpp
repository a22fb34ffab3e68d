/*
 * Holds a perspective camera's settings and converts between screen pixels and world space. The
 * setters replace bad input with usable values, and scene data goes through them too, so the maths
 * can rely on a sane angle and ordered planes. ScreenPointToRay and WorldToScreenPoint undo each
 * other using the same half-angle tangent and aspect; their short forms take the size from Screen.
 * Position and rotation are read from the transform on each call, so no matrix is cached here.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/ViewMath.h"
#include "platform/widgets/Screen.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Depth-first search, parent before children. An inactive object ends the search of its whole
// subtree, while an object whose camera is disabled still has its children searched.
Camera* FirstActiveCamera(const Transform& t) {
    if (!t.gameObject()->activeInHierarchy()) return nullptr;
    for (const auto& component : t.gameObject()->components()) {
        auto* camera = dynamic_cast<Camera*>(component.get());
        if (camera && camera->isActiveAndEnabled()) return camera;
    }
    for (const Transform* child : t.children()) {
        if (Camera* found = FirstActiveCamera(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void Camera::Read(const ComponentData& data) {
    SetFieldOfView(data.GetFloat("fieldOfView", mFieldOfView));
    SetClipPlanes(data.GetFloat("near", mNear), data.GetFloat("far", mFar));
    mClearColor = data.GetColor("clearColor", mClearColor);
}

Camera* Camera::main() {
    // A tagged object counts only if its own camera is active and enabled; otherwise the search
    // goes on to the next tag and then to the world's roots in order.
    for (GameObject* tagged : GameObject::FindGameObjectsWithTag("MainCamera")) {
        Camera* camera = tagged->GetComponent<Camera>();
        if (camera && camera->isActiveAndEnabled()) return camera;
    }
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (const GameObject* root : engine->world().roots()) {
        if (Camera* found = FirstActiveCamera(*root->transform())) return found;
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // std::clamp would let NaN through, so non-finite input becomes 60 instead.
    mFieldOfView = std::isfinite(degrees) ? std::clamp(degrees, 1.0f, 179.0f) : 60.0f;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    mNear = std::isfinite(nearPlane) && nearPlane > 0.0f ? nearPlane : 0.1f;
    // Near is settled first because far is checked against it: SetClipPlanes(0.5, 0.2) keeps near
    // 0.5 and replaces far with 500.
    mFar = std::isfinite(farPlane) && farPlane > mNear ? farPlane : mNear * 1000.0f;
}

Ray Camera::ScreenPointToRay(Vector2 screenPos) const {
    return ScreenPointToRay(screenPos, ScreenSize());
}

Ray Camera::ScreenPointToRay(Vector2 screenPos, Vector2 screenSize) const {
    const float w = std::max(screenSize.x, 1.0f);
    const float h = std::max(screenSize.y, 1.0f);
    const float ndcX = 2.0f * screenPos.x / w - 1.0f;
    // Screen y grows downwards and view y upwards, hence the flip: on an 800 by 600 screen the
    // point (400, 0) gives ndcX 0 and ndcY 1, the middle of the top edge.
    const float ndcY = 1.0f - 2.0f * screenPos.y / h;
    const float tanHalf = std::tan(mFieldOfView * kDegToRad * 0.5f);
    // The point on the near plane, in the camera's own frame (+z ahead).
    const Vector3 nearPoint{ndcX * tanHalf * (w / h) * mNear, ndcY * tanHalf * mNear, mNear};
    const Quaternion rotation = transform()->rotation();
    return {transform()->position() + rotation * nearPoint, (rotation * nearPoint).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenPoint(world, ScreenSize());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const float w = std::max(screenSize.x, 1.0f);
    const float h = std::max(screenSize.y, 1.0f);
    const Vector3 local = transform()->rotation().Inverse() * (world - transform()->position());
    const float tanHalf = std::tan(mFieldOfView * kDegToRad * 0.5f);
    // A point on the eye plane has no screen position; keep it finite and far off screen.
    const float depth = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
    const float ndcX = local.x / (depth * tanHalf * (w / h));
    const float ndcY = local.y / (depth * tanHalf);
    // The division keeps the sign of the depth, so a point behind the camera still gets a screen
    // position, mirrored through the centre. Check z before using x and y.
    return {(ndcX + 1.0f) * 0.5f * w, (1.0f - ndcY) * 0.5f * h, local.z};
}

Matrix4x4 Camera::ViewMatrix() const {
    return ViewMath::View(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    return ViewMath::Perspective(mFieldOfView, aspect > 0.0f ? aspect : 1.0f, mNear, mFar);
}
