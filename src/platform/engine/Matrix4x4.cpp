/*
 * Builds, multiplies and inverts column-major matrices that act on column vectors, so in a * b the
 * right-hand matrix applies first. TRS yields affine matrices, for which MultiplyAffine and
 * AffineInverse can skip the bottom row.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

// The rotation must be a unit quaternion, or the result is not a pure rotation with scale. Values
// are listed column by column, and each scale factor multiplies a whole column, so scaling happens
// before rotation.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m = {(1 - 2 * (yy + zz)) * s.x,
           2 * (xy + wz) * s.x,
           2 * (xz - wy) * s.x,
           0,
           2 * (xy - wz) * s.y,
           (1 - 2 * (xx + zz)) * s.y,
           2 * (yz + wx) * s.y,
           0,
           2 * (xz + wy) * s.z,
           2 * (yz - wx) * s.z,
           (1 - 2 * (xx + yy)) * s.z,
           0,
           p.x,
           p.y,
           p.z,
           1};
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 3; ++row) {
            float sum = a.At(row, 0) * b.At(0, c) + a.At(row, 1) * b.At(1, c) + a.At(row, 2) * b.At(2, c);
            // Only b's last column has a 1 in its bottom row, so only there does a's translation
            // join in: moves of 2 and 3 along x give 3 + 2 = 5. Row 3 keeps the identity's values.
            r.At(row, c) = c == 3 ? sum + a.At(row, 3) : sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation that MultiplyPoint adds, as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::AffineInverse() const {
    float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Very small scales count as singular too: a uniform 0.00001 has a determinant near 1e-15 and
    // gives the identity.
    if (std::fabs(det) < 1e-12f) return Identity();
    float k = 1.0f / det;
    Matrix4x4 r;
    r.At(0, 0) = (e * i - f * h) * k;
    r.At(0, 1) = (c * h - b * i) * k;
    r.At(0, 2) = (b * f - c * e) * k;
    r.At(1, 0) = (f * g - d * i) * k;
    r.At(1, 1) = (a * i - c * g) * k;
    r.At(1, 2) = (c * d - a * f) * k;
    r.At(2, 0) = (d * h - e * g) * k;
    r.At(2, 1) = (b * g - a * h) * k;
    r.At(2, 2) = (a * e - b * d) * k;
    Vector3 t = Translation();
    // The inverse of 2x + 6 is 0.5x - 3, so the translation goes through the inverted 3x3 part and
    // is then negated.
    Vector3 inv = r.MultiplyVector(t);
    r.At(0, 3) = -inv.x;
    r.At(1, 3) = -inv.y;
    r.At(2, 3) = -inv.z;
    return r;
}
