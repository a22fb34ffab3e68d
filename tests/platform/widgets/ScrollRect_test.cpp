#include "platform/widgets/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTestContext.h"

namespace {

// A 600-high vertical list whose 2000-high content hangs from its top edge.
class ScrollRectTest : public WidgetTestContext {
protected:
    ScrollRectTest() {
        GameObject* canvas = MakeCanvas();
        GameObject* viewport = MakeBox("List", canvas, 600);
        viewport->AddComponent<Image>();
        GameObject* contentObject =
            MakeWidget("Content", viewport, {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
        content = contentObject->GetComponent<RectTransform>();
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->content = Handle<RectTransform>(content);
        scroll->horizontal = false;
        Step();
    }

    // Drags the list by a screen distance over a few frames and lets go.
    void Fling(float dy, int frames) {
        const Vector2 start = CenterOf(scroll->gameObject());
        Queue(PointerEvent::Type::Down, start);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Queue(PointerEvent::Type::Move, start + Vector2{0, dy * i / frames});
            Step();
        }
        Queue(PointerEvent::Type::Up, start + Vector2{0, dy});
        Step();
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTheBottomToTheTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The content's bottom on the viewport's bottom: moved up by 2000 - 600.
    EXPECT_NEAR(scroll->contentOffset().y, 1400.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->contentOffset().y, 700.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Dragging down at the top would pull the content's top into the viewport.
    Fling(200, 4);
    EXPECT_NEAR(scroll->contentOffset().y, 0.0f, 0.01f);
    scroll->SetContentOffset({0, 5000});
    Step();
    EXPECT_NEAR(scroll->contentOffset().y, 1400.0f, 0.01f);
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndSlowsToAStop) {
    scroll->SetContentOffset({0, 200});
    Fling(-60, 3);
    const float released = scroll->contentOffset().y;
    float speed = scroll->velocity.y;
    ASSERT_GT(speed, 100.0f);
    float previous = released;
    int frames = 0;
    while (scroll->velocity.y != 0.0f && frames < 600) {
        Step();
        ++frames;
        EXPECT_LE(scroll->velocity.y, speed);
        EXPECT_GE(scroll->contentOffset().y, previous);
        speed = scroll->velocity.y;
        previous = scroll->contentOffset().y;
    }
    EXPECT_LT(frames, 600) << "the glide never stopped";
    EXPECT_GT(previous, released + 10.0f);
    // After one second of gliding the speed is a good deal lower (deceleration 0.135 per second).
    EXPECT_GT(frames, 60);
}

TEST_F(ScrollRectTest, PulledPastTheTopItSpringsBack) {
    Fling(150, 3);
    const float pulled = scroll->contentOffset().y;
    EXPECT_LT(pulled, 0.0f);
    // Resistance: 300 canvas units of pull move it less.
    EXPECT_GT(pulled, -300.0f);
    Step(60);
    EXPECT_NEAR(scroll->contentOffset().y, 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity.y, 0.0f);
}

TEST_F(ScrollRectTest, AnAxisThatIsOffDoesNotMove) {
    const Vector2 start = CenterOf(scroll->gameObject());
    Queue(PointerEvent::Type::Down, start);
    Queue(PointerEvent::Type::Move, start + Vector2{80, -40});
    Queue(PointerEvent::Type::Up, start + Vector2{80, -40});
    Step();
    EXPECT_EQ(scroll->contentOffset().x, 0.0f);
    EXPECT_GT(scroll->contentOffset().y, 0.0f);
}
