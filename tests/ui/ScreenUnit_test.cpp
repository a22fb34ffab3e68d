/*
 * Checks how the camera's view and the canvas width are fitted to a screen's shape. The static
 * calculations are tested directly with sizes and expected results, the field of view through a
 * parameter table. The last test runs the component inside an engine, where it reads the current
 * screen size and changes the camera on its own object.
 */
#include "ui/ScreenUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Screen.h"
#include "support/ScopedLogCapture.h"

namespace {

// One screen size with the field of view set in the scene and the one expected after fitting, both
// in degrees.
struct FovCase {
    int width;
    int height;
    float sceneFov;
    float expected;
};

class ScreenUnitFov : public ::testing::TestWithParam<FovCase> {};

}  // namespace

TEST_P(ScreenUnitFov, FitsTheViewToTheScreenShape) {
    const FovCase& c = GetParam();
    EXPECT_NEAR(ScreenUnit::AdjustedFieldOfView(c.sceneFov, c.width, c.height), c.expected, 1e-3f)
        << c.width << " x " << c.height;
}

// The factor is the width a 1920-high screen of the same shape would have, over 1080: 1536 x 2048
// gives 1440 / 1080, so 30 becomes 40. In the last row 18 becomes 24, which is under 24.5 and so
// shows that the minimum is left out there.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenUnitFov,
    ::testing::Values(
        // The framing screen keeps its view.
        FovCase{1080, 1920, 30.0f, 30.0f},
        // A tall phone (2.22): 864 of 1080 would narrow 30 to 24, but the view stays at least 24.5 ...
        FovCase{1080, 2400, 30.0f, 24.5f},
        // ... while a wide view narrows only as far as that.
        FovCase{1080, 2400, 40.0f, 32.0f},
        // A 4:3 tablet (1.33) widens by 1440 / 1080.
        FovCase{1536, 2048, 30.0f, 40.0f},
        // Even the minimum does not apply below 16:9.
        FovCase{1200, 1600, 18.0f, 18.0f * 1440.0f / 1080.0f}),
    [](const ::testing::TestParamInfo<FovCase>& info) {
        // The view is part of the name because 1080 x 2400 occurs twice and test names must be
        // unique. The cast to int drops the decimal point, which is not allowed in them.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_fov" +
               std::to_string(static_cast<int>(info.param.sceneFov));
    });

TEST(ScreenUnit, TheReferenceWidthRoundsHalvesToEven) {
    // 1920 / 1280 × 853 = 1279.5 and 1920 / 1280 × 855 = 1282.5.
    EXPECT_EQ(ScreenUnit::ReferenceWidth(853, 1280), 1280.0f);
    EXPECT_EQ(ScreenUnit::ReferenceWidth(855, 1280), 1282.0f);
    // A result with no half to round: 1920 / 960 × 540 is exactly 1080.
    EXPECT_EQ(ScreenUnit::ReferenceWidth(540, 960), 1080.0f);
}

TEST(ScreenUnit, StartAdjustsTheCameraOnItsObject) {
    ScopedLogCapture log;
    Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"});
    // Must be set before the step, since the component fits the camera when it starts.
    Screen::SetSize(1536, 2048);
    GameObject* board = GameObject::Create("BoardCamera");
    Camera* camera = board->AddComponent<Camera>();
    camera->SetFieldOfView(30.0f);
    board->AddComponent<ScreenUnit>();
    GameObject* bare = GameObject::Create("NoCamera");
    bare->AddComponent<ScreenUnit>();
    engine.Step(1.0f / 60.0f);
    // Restored ahead of the checks; the camera already holds its new view.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f, 1e-3f);
    EXPECT_TRUE(log.Contains("NoCamera"));
}
