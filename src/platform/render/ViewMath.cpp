/*
 * Builds camera matrices for column vectors and GL clip space, where depth runs from -1 to 1, and
 * turns a viewing direction into a rotation. View makes points ahead of the eye negative in z,
 * which is the side both projections expect.
 */
#include "platform/render/ViewMath.h"

#include <cmath>

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

Matrix4x4 ViewMath::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovDegrees * kDegToRad * 0.5f);
    Matrix4x4 p;
    // Cleared first because the bottom right element must be 0, so that w becomes -z. With near 1
    // and far 3 the depth terms are -2 and -3: z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 =
    // 1.
    p.m = {};
    p.At(0, 0) = f / aspect;
    p.At(1, 1) = f;
    p.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    p.At(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    p.At(3, 2) = -1.0f;
    return p;
}

Matrix4x4 ViewMath::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                 float farPlane) {
    Matrix4x4 o;
    o.At(0, 0) = 2.0f / (right - left);
    o.At(1, 1) = 2.0f / (top - bottom);
    o.At(2, 2) = -2.0f / (farPlane - nearPlane);
    // Moves the middle of the range to 0: for left 0 and right 800, x = 0 maps to -1 and x = 800
    // to 1.
    o.At(0, 3) = -(right + left) / (right - left);
    o.At(1, 3) = -(top + bottom) / (top - bottom);
    o.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return o;
}

Matrix4x4 ViewMath::View(Vector3 position, Quaternion rotation) {
    Matrix4x4 eye = Matrix4x4::TRS(position, rotation, Vector3::One()).AffineInverse();
    // Negate the z row: in front of the eye becomes -z as GL expects.
    for (int c = 0; c < 4; ++c)
        eye.At(2, c) = -eye.At(2, c);
    return eye;
}

Quaternion ViewMath::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Quaternion::Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // An up vector parallel to forward gives no right axis, so the world's forward replaces it,
    // and a fixed right axis serves if that is parallel too.
    if (r.SqrMagnitude() == 0.0f) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    if (r.SqrMagnitude() == 0.0f) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f are the rotated x, y and z axes.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by the largest quaternion component, keeping s well away from zero. A
    // half turn about y has trace -1 and takes the u.y branch, where s = 4 and y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}
