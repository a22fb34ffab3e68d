/*
 * Checks the camera's two directions of travel, screen point to ray and world point to pixel,
 * against geometry worked out by hand and against each other. The ray tests cut each ray with the
 * plane y = 0 and compare the hit or project it back; the matrix test takes world points through
 * projection and view itself. The rest covers the default screen size, the limiting of settings,
 * the choice of the main camera and ViewMath's look rotation. Screen points have their origin at
 * the top left, with y growing downwards.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestContext.h"
#include "platform/render/ViewMath.h"
#include "platform/widgets/Screen.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
const Vector2 kPortrait{1080.0f, 1920.0f};

// Where a ray meets the plane y = height.
Vector3 HitPlane(const Ray& ray, float height) {
    // The ray must not run level, as direction.y divides here. From origin y = 10 with direction y
    // = -0.5 to height 0, t is 20.
    const float t = (height - ray.origin.y) / ray.direction.y;
    return ray.GetPoint(t);
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public RenderTestContext {};

TEST_F(CameraTest, RaysFromACameraLookingStraightDownHitTheTableWhereTheScreenShowsIt) {
    // 10 above the origin looking down, screen top towards +z; a 60 degree view on a portrait screen.
    Camera* camera = Make<Camera>("Eye", {0, 10, 0}, {90, 0, 0}, {{"fieldOfView", 60}});
    // The field of view is the vertical one, so half of it, 30 degrees, gives 10 * tan(30) = 5.77
    // up and down, and the width follows from the aspect: 5.77 * 1080 / 1920 = 3.25.
    const float halfHeight = 10.0f * std::tan(30.0f * kDegToRad);
    const float halfWidth = halfHeight * kPortrait.x / kPortrait.y;
    struct Case {
        Vector2 screen;
        Vector3 world;
    };
    // Screen y grows downwards while the screen's top points to +z, so pixel row 0 lands on
    // +halfHeight. The last case lies halfway to the right and top edges and catches a mapping
    // that is right only at the centre and the edges.
    const Case cases[] = {
        {{540, 960}, {0, 0, 0}},
        {{1080, 960}, {halfWidth, 0, 0}},
        {{0, 960}, {-halfWidth, 0, 0}},
        {{540, 0}, {0, 0, halfHeight}},
        {{540, 1920}, {0, 0, -halfHeight}},
        {{810, 480}, {halfWidth * 0.5f, 0, halfHeight * 0.5f}},
    };
    for (const Case& c : cases) {
        const Ray ray = camera->ScreenPointToRay(c.screen, kPortrait);
        EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
        ExpectNear(HitPlane(ray, 0.0f), c.world, 1e-3f);
    }
}

TEST_F(CameraTest, ARayStartsOnTheNearPlaneAndLeadsBackToItsScreenPoint) {
    // The board's view: above the front edge, tilted down, a little turned.
    Camera* camera =
        Make<Camera>("Eye", {0.5f, 3.6f, -4.3f}, {38, 12, 0}, {{"fieldOfView", 52}, {"near", 0.3}});
    // Even the top edge of this view looks 38 - 26 = 12 degrees below the horizon, so these rays
    // all reach the plane y = 0. A tilt under 26 degrees would break the round trip for {0, 0}.
    for (const Vector2 screen : {Vector2{540, 960}, Vector2{100, 1700}, Vector2{1000, 200}, Vector2{0, 0}}) {
        const Ray ray = camera->ScreenPointToRay(screen, kPortrait);
        const Vector3 local = camera->transform()->InverseTransformPoint(ray.origin);
        EXPECT_NEAR(local.z, 0.3f, 1e-4f);
        const Vector3 hit = HitPlane(ray, 0.0f);
        const Vector3 back = camera->WorldToScreenPoint(hit, kPortrait);
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
        // The z that comes back is the depth along the camera's forward axis, not the distance
        // along the ray; the two differ away from the screen's centre.
        EXPECT_NEAR(back.z, camera->transform()->InverseTransformPoint(hit).z, 1e-3f);
    }
}

TEST_F(CameraTest, TheGpuMatricesPutAPointWhereWorldToScreenPointDoes) {
    Camera* camera = Make<Camera>("Eye", {0.5f, 3.6f, -4.3f}, {38, 12, 0}, {{"fieldOfView", 52}});
    // The view applies first, then the projection, so the product is written right to left.
    // Swapping the factors would change the result.
    const Matrix4x4 viewProjection =
        camera->ProjectionMatrix(kPortrait.x / kPortrait.y) * camera->ViewMatrix();
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{1.2f, 0.05f, 1.5f}, Vector3{-1, 0.5f, -2}}) {
        const auto& m = viewProjection;
        const float clip[4] = {
            m.At(0, 0) * world.x + m.At(0, 1) * world.y + m.At(0, 2) * world.z + m.At(0, 3),
            m.At(1, 0) * world.x + m.At(1, 1) * world.y + m.At(1, 2) * world.z + m.At(1, 3),
            m.At(2, 0) * world.x + m.At(2, 1) * world.y + m.At(2, 2) * world.z + m.At(2, 3),
            m.At(3, 0) * world.x + m.At(3, 1) * world.y + m.At(3, 2) * world.z + m.At(3, 3)};
        // Points behind the camera have w below zero and would be mirrored by the division, so the
        // test stops here before dividing.
        ASSERT_GT(clip[3], 0.0f);
        const float pixelX = (clip[0] / clip[3] + 1.0f) * 0.5f * kPortrait.x;
        // Clip y points up and pixel y down, hence 1 - y: a value of 1 gives row 0, and -1 gives
        // row 1920.
        const float pixelY = (1.0f - clip[1] / clip[3]) * 0.5f * kPortrait.y;
        const Vector3 expected = camera->WorldToScreenPoint(world, kPortrait);
        EXPECT_NEAR(pixelX, expected.x, 0.05f);
        EXPECT_NEAR(pixelY, expected.y, 0.05f);
        EXPECT_GT(clip[2] / clip[3], -1.0f);
        EXPECT_LT(clip[2] / clip[3], 1.0f);
    }
}

TEST_F(CameraTest, WithoutASizeTheScreensSizeIsUsed) {
    Camera* camera = Make<Camera>("Eye", {0, 10, 0}, {90, 0, 0});
    Screen::SetSize(540, 960);
    const Ray fromScreen = camera->ScreenPointToRay({540, 480});
    // The size is static and would outlive this test, so it is put back before the second ray,
    // which gets its size as an argument.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    const Ray explicitSize = camera->ScreenPointToRay({540, 480}, {540, 960});
    ExpectNear(fromScreen.direction, explicitSize.direction, 1e-6f);
}

TEST_F(CameraTest, SettingsOutOfRangeAreKeptUsable) {
    // All three values are unusable: 400 degrees is cut to 179, a near plane of -1 must become
    // positive, and the far plane must end up beyond the near one.
    Camera* camera = Make<Camera>("Eye", {}, {}, {{"fieldOfView", 400}, {"near", -1}, {"far", 0.01}});
    EXPECT_EQ(camera->fieldOfView(), 179.0f);
    EXPECT_GT(camera->nearClipPlane(), 0.0f);
    EXPECT_GT(camera->farClipPlane(), camera->nearClipPlane());
    camera->SetFieldOfView(24.5f);
    EXPECT_EQ(camera->fieldOfView(), 24.5f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
    Camera* first = Make<Camera>("First", {}, {});
    Camera* tagged = Make<Camera>("Tagged", {}, {});
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Either switch takes a camera out of the choice: an inactive object here, a disabled
    // component below. With both cameras out, main() returns null, so callers need to be ready for
    // that.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(ViewMathTest, LookRotationFacesTheDirectionWithUpKeptUp) {
    // The directions are not unit length, and {0, -1, 0} is parallel to the up axis, where the
    // usual cross product of up and forward is zero and gives no right axis.
    for (const Vector3 forward :
         {Vector3{0, 0, 1}, Vector3{1, -1, 0.5f}, Vector3{0, -1, 0}, Vector3{-0.3f, 0.2f, -1}}) {
        const Quaternion q = ViewMath::LookRotation(forward);
        const Vector3 f = q * Vector3::Forward();
        ExpectNear(f, forward.Normalized(), 1e-4f);
        EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-4f) << "the right axis stays level";
    }
}

}  // namespace
