/*
 * Checks vector, quaternion and matrix arithmetic against hand-computed values and against
 * identities such as an inverse undoing its transform. Rotations are mostly compared by what they
 * do to a vector, since different angles or quaternions can describe the same rotation.
 */
#include "platform/engine/Math.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(VectorTest, ProductsAndLengths) {
    // These two are evaluated at compile time, so they also require the functions to stay
    // constexpr. The dot product is 4 + 10 + 18 = 32.
    static_assert(Vector3::Cross({1, 0, 0}, {0, 1, 0}) == Vector3{0, 0, 1});
    static_assert(Vector3::Dot({1, 2, 3}, {4, 5, 6}) == 32.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    ExpectNear(Vector3(0, 0, 9).Normalized(), {0, 0, 1});
    EXPECT_EQ(Vector3().Normalized(), Vector3());  // no division by zero
    // A quarter of the way along each axis: 10 gives 2.5, -2 gives -0.5 and 4 gives 1.
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, -2, 4}, 0.25f), {2.5f, -0.5f, 1});
    EXPECT_FLOAT_EQ(Vector2(6, 8).Normalized().Magnitude(), 1.0f);
}

TEST(QuaternionTest, RotatesVectorsAboutTheAxes) {
    // Turning right about y takes forward to right; pitching down about x takes forward to down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), -Vector3::Up());
    // A positive turn about z takes right to up, which fixes the sign of the third angle.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::AngleAxis(90, {0, 1, 0}) * Vector3::Forward(), Vector3::Right());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion combined = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts on the vector first, so this turns 50 degrees about z, then 30
    // about x, then 40 about y. Swapping factors would give another rotation.
    Quaternion stepwise =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    Vector3 v{0.3f, -1.2f, 2.0f};
    ExpectNear(combined * v, stepwise * v);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // The x angles 90 and 270 are the gimbal-lock cases, where y and z turn about the same line
    // and cannot be recovered separately. The others cover zero, wrapped pitches such as 350, and
    // half turns.
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},  {350, 10, 200}, {80, 270, 45},
                             {300, 135, 0}, {0, 180, 179}, {90, 30, 0},    {270, 0, 15}};
    for (Vector3 angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        Quaternion q = Quaternion::Euler(angles);
        Vector3 back = q.EulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            // The range is half open: a full turn must come back as 0, not 360.
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Angles may differ (gimbal lock, equivalent triples) but must describe the same rotation.
        Vector3 probe{0.5f, 1.5f, -2.0f};
        ExpectNear(Quaternion::Euler(back) * probe, q * probe, 1e-3f);
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(12, 250, -40);
    Vector3 v{1, 2, 3};
    ExpectNear(q.Inverse() * (q * v), v);
    // Near zero, small rounding errors in the product can grow into a noticeably larger angle,
    // which the wider tolerance absorbs.
    EXPECT_NEAR(Quaternion::Angle(q * q.Inverse(), Quaternion::Identity()), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 0.01f);
}

TEST(MatrixTest, AffineInverseUndoesTRS) {
    Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(20, 70, -10), {2, 0.5f, 3});
    Vector3 p{4, 5, -6};
    ExpectNear(m.AffineInverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    // A zero x scale flattens space, so no true inverse exists. The result is then expected to
    // leave the point unchanged instead of producing infinities.
    ExpectNear(Matrix4x4::TRS({0, 0, 0}, Quaternion::Identity(), {0, 1, 1}).AffineInverse().MultiplyPoint(p),
               p);
}

TEST(MatrixTest, AffineProductMatchesTheFullProduct) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {1, 2, 3});
    Matrix4x4 b = Matrix4x4::TRS({-4, 0, 2}, Quaternion::Euler(5, -20, 45), {0.5f, 0.5f, 2});
    // Affine matrices share a fixed last row, so a shorter product can equal the full one. Unequal
    // scales and rotations in both inputs make a swapped or missed term show up.
    Matrix4x4 fast = Matrix4x4::MultiplyAffine(a, b);
    Matrix4x4 full = a * b;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(fast.m[static_cast<std::size_t>(i)], full.m[static_cast<std::size_t>(i)], 1e-5f);
}
