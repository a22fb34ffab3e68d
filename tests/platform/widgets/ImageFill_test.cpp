/*
 * Checks the polygon that ImageFill::Build makes for a partly filled picture. Each table row gives
 * a method, origin, amount and direction, and the test compares the area and bounding box of the
 * resulting fan with known values. The two measures work together: the area shows how much is
 * visible and the box shows where. A separate test covers amounts at and beyond the limits and the
 * texture coordinates.
 */
#include "platform/widgets/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Method = ImageFill::Method;

// Area of a triangle fan.
float FanArea(const std::vector<ImageFill::Point>& fan) {
    float area = 0.0f;
    // Each triangle joins the first point to two neighbours, and half its cross product is its
    // area. The absolute value makes the winding irrelevant. Writing i + 1 < size() also keeps an
    // empty fan from underflowing, so it has area 0.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i].position - fan[0].position;
        const Vector2 b = fan[i + 1].position - fan[0].position;
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// Reads the first point straight away, so the fan must not be empty.
Rect Bounds(const std::vector<ImageFill::Point>& fan) {
    Vector2 lo = fan[0].position;
    Vector2 hi = fan[0].position;
    for (const auto& p : fan) {
        lo = {std::fmin(lo.x, p.position.x), std::fmin(lo.y, p.position.y)};
        hi = {std::fmax(hi.x, p.position.x), std::fmax(hi.y, p.position.y)};
    }
    return Rect::MinMax(lo, hi);
}

struct FillCase {
    const char* name;
    Method method;
    // The meaning depends on the method: 0 is left for Horizontal but bottom for Vertical and
    // Radial360, where 2 is the top.
    int origin;
    float amount;
    bool clockwise;
    float area;  // of the 200 × 100 rect at (0, 0)
    Rect bounds;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

}  // namespace

TEST_P(FillTest, ShowsTheRightPartOfThePicture) {
    const FillCase& c = GetParam();
    std::vector<ImageFill::Point> fan;
    ImageFill::Build(Rect(0, 0, 200, 100), Rect(0, 0, 1, 1), c.method, c.origin, c.amount, c.clockwise, fan);
    // Stops the case here if the fan is too short, before Bounds reads its first point.
    ASSERT_GE(fan.size(), 3u) << c.name;
    EXPECT_NEAR(FanArea(fan), c.area, 0.05f) << c.name;
    const Rect b = Bounds(fan);
    EXPECT_NEAR(b.x, c.bounds.x, 0.01f) << c.name;
    EXPECT_NEAR(b.y, c.bounds.y, 0.01f) << c.name;
    EXPECT_NEAR(b.width, c.bounds.width, 0.01f) << c.name;
    EXPECT_NEAR(b.height, c.bounds.height, 0.01f) << c.name;
}

// Radial amounts follow the rect's corners rather than true angles. The eighth is the triangle
// (100, 50), (100, 100), (200, 100) with area 100 × 50 / 2 = 2500, whereas a real 45 degrees would
// stop at (150, 100).
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(
        FillCase{"bar from the left", Method::Horizontal, 0, 0.25f, true, 5000, {0, 0, 50, 100}},
        FillCase{"bar from the right", Method::Horizontal, 1, 0.25f, true, 5000, {150, 0, 50, 100}},
        FillCase{"rising from the bottom", Method::Vertical, 0, 0.3f, true, 6000, {0, 0, 200, 30}},
        FillCase{"falling from the top", Method::Vertical, 1, 0.3f, true, 6000, {0, 70, 200, 30}},
        // From the bottom clockwise: round through the left to the top.
        FillCase{"half turn", Method::Radial360, 0, 0.5f, true, 10000, {0, 0, 100, 100}},
        FillCase{"half turn the other way", Method::Radial360, 0, 0.5f, false, 10000, {100, 0, 100, 100}},
        // An eighth of a turn from the top ends on the top-right corner.
        FillCase{"eighth from the top", Method::Radial360, 2, 0.125f, true, 2500, {100, 50, 100, 50}},
        FillCase{"three quarters", Method::Radial360, 0, 0.75f, true, 15000, {0, 0, 200, 100}},
        FillCase{"full", Method::Radial360, 3, 1.0f, true, 20000, {0, 0, 200, 100}}),
    [](const ::testing::TestParamInfo<FillCase>& info) {
        // GoogleTest allows no spaces in parameter names, so "half turn" becomes "half_turn".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(ImageFill, NothingShowsAtZeroAndTheUvsFollowThePositions) {
    std::vector<ImageFill::Point> fan;
    ImageFill::Build(Rect(0, 0, 200, 100), Rect(0, 0, 1, 1), Method::Radial360, 0, 0.0f, true, fan);
    EXPECT_TRUE(fan.empty());
    // Amounts outside 0..1 clamp.
    ImageFill::Build(Rect(0, 0, 200, 100), Rect(0, 0, 1, 1), Method::Horizontal, 0, 1.7f, true, fan);
    EXPECT_NEAR(FanArea(fan), 20000.0f, 0.01f);

    ImageFill::Build(Rect(0, 0, 200, 100), Rect(0, 0, 1, 1), Method::Horizontal, 0, 0.5f, true, fan);
    // Half a bar ends at x = 100 with u = 0.5: the picture is cut off, not squeezed into the
    // smaller area.
    for (const auto& p : fan) {
        EXPECT_NEAR(p.uv.x, p.position.x / 200.0f, 1e-5f);
        // Sprite rows run top down, widget space bottom up.
        EXPECT_NEAR(p.uv.y, 1.0f - p.position.y / 100.0f, 1e-5f);
    }
}
