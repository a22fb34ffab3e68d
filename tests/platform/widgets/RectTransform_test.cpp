#include "platform/widgets/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "WidgetTestContext.h"
#include "platform/engine/Transform.h"

namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct ScreenCase {
    int width;
    int height;
    Vector2 canvasSize;
    // Screen rects (top-left origin) of a top-left badge, a bottom bar and a centred box.
    Rect badge;
    Rect bar;
    Rect box;
};

class AnchoringTest : public WidgetTestContext, public ::testing::WithParamInterface<ScreenCase> {};

}  // namespace

TEST_P(AnchoringTest, WidgetsFollowTheirAnchorsAtEveryScreenSize) {
    const ScreenCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    GameObject* canvas = MakeCanvas();
    // 200 × 100 badge 20 in and 30 down from the top-left corner.
    GameObject* badge = MakeWidget("Badge", canvas, {0, 1}, {0, 1}, {200, 100}, {20, -30}, {0, 1});
    // A bar across the bottom, 20 in from each side, 10 up, 150 high.
    GameObject* bar = MakeWidget("Bar", canvas, {0, 0}, {1, 0}, {-40, 150}, {0, 10}, {0.5f, 0});
    GameObject* box = MakeBox("Box", canvas, 300);

    const Vector2 size = canvas->GetComponent<Canvas>()->size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);
    ExpectRect(badge->GetComponent<RectTransform>()->ScreenRect(), c.badge);
    ExpectRect(bar->GetComponent<RectTransform>()->ScreenRect(), c.bar);
    ExpectRect(box->GetComponent<RectTransform>()->ScreenRect(), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    TwoPhones, AnchoringTest,
    ::testing::Values(
        // Half the reference: everything at half size, the canvas is exactly the reference.
        ScreenCase{540, 960, {1080, 1920}, {10, 15, 100, 50}, {10, 880, 520, 75}, {195, 405, 150, 150}},
        // A taller phone: scale 1, the canvas grows to 2400 high; top stays top, bottom stays bottom.
        ScreenCase{
            1080, 2400, {1080, 2400}, {20, 30, 200, 100}, {20, 2240, 1040, 150}, {390, 1050, 300, 300}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(CanvasScale, FitsTheWholeReferenceAndGrowsAlongTheLongerSide) {
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({540, 960}), 0.5f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({1080, 2400}), 1.0f);
    // A 4:3 tablet is limited by its height; the canvas gets wider than the reference.
    const float tablet = Canvas::ScaleFor({1536, 2048});
    EXPECT_NEAR(tablet, 2048.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(1536.0f / tablet, 1440.0f, 0.01f);
}

class RectTransformTest : public WidgetTestContext {};

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    GameObject* canvas = MakeCanvas();
    GameObject* area = MakeWidget("Scroll", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* rt = area->GetComponent<RectTransform>();
    rt->SetOffsetMin({0, 230});
    rt->SetOffsetMax({0, -192.8f});
    ExpectRect(rt->CanvasRect(), {0, 230, 1080, 1920 - 230 - 192.8f});
    rt->SetOffsetMin({0, 50});
    EXPECT_NEAR(rt->offsetMax().y, -192.8f, 1e-3f);
    ExpectRect(rt->CanvasRect(), {0, 50, 1080, 1920 - 50 - 192.8f});
}

TEST_F(RectTransformTest, ScaleAndRotationOfParentsCarryToChildrenAndBack) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeBox("Panel", canvas, 200);
    panel->GetComponent<RectTransform>()->SetLocalScale({2, 2});
    GameObject* child = MakeWidget("Fill", panel, {0, 0}, {1, 1}, {0, 0});
    // Scale 2 on a 200 box: 400 canvas units, 200 screen pixels at half scale.
    ExpectRect(child->GetComponent<RectTransform>()->ScreenRect(), {170, 380, 200, 200});

    panel->GetComponent<RectTransform>()->SetRotation(90.0f);
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->rotation(), 90.0f, 1e-3f);
    // The child's local +x now points up the screen.
    const RectTransform* rt = child->GetComponent<RectTransform>();
    const Vector2 centre = rt->ScreenRect().center();
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocal(centre + Vector2{0, -50}, local));
    EXPECT_NEAR(local.x, 50.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchingAnchors) {
    GameObject* canvas = MakeCanvas();
    GameObject* half = MakeWidget("Half", canvas, {0, 0}, {0.5f, 1}, {0, 0});
    RectTransform* rt = half->GetComponent<RectTransform>();
    rt->SetSize({600, 100});
    EXPECT_NEAR(rt->rect().width, 600.0f, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 100.0f, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta.x, 60.0f, 1e-3f);
}

TEST_F(RectTransformTest, AWidgetOffEveryCanvasHasNoScreenPoint) {
    GameObject* loose = GameObject::Create("Loose");
    RectTransform* rt = loose->AddComponent<RectTransform>();
    Vector2 local;
    EXPECT_FALSE(rt->ScreenPointToLocal({10, 10}, local));
    EXPECT_EQ(rt->canvas(), nullptr);
}
