/*
 * Feeds pointer strokes to the touch listener and checks its two outputs: single points through
 * OnTouch, and chains of points along a curve through OnTouchList. The fixture's tests call Track
 * by hand, once per frame, with flags for pressed, held and released, in that order. The curve
 * function is also tested alone, and the last test sends queued input through real engine frames
 * to show that the listener picks it up by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/UITouchListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace {

// A listener that records what it emits; strokes are fed to it frame by frame.
class TouchListenerTest : public ::testing::Test {
protected:
    TouchListenerTest() {
        // Checking the kind inside the callback covers each single point that the fixture's tests
        // produce.
        listener.OnTouch = [this](int x, int y, int kind) {
            points.push_back({static_cast<float>(x), static_cast<float>(y)});
            EXPECT_EQ(kind, 1);
        };
        listener.OnTouchList = [this](const std::vector<Vector2>& chain) { chains.push_back(chain); };
    }

    UITouchListener listener;
    std::vector<Vector2> points;
    std::vector<std::vector<Vector2>> chains;
};

TEST(BeizierTest, RunsFromTheLastPointToTheNewOneBendingTowardsTheOneBefore) {
    const Vector2 start{0, 0}, mid{10, 0}, end{10, 10};
    const std::vector<Vector2> curve = UITouchListener::Beizier(start, mid, end, 4);
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_EQ(curve.front(), mid);
    EXPECT_EQ(curve.back(), end);
    // t = 1/2: (1 - t)^2 mid + 2t(1 - t) start + t^2 end.
    EXPECT_FLOAT_EQ(curve[2].x, 0.25f * 10 + 0.5f * 0 + 0.25f * 10);
    // With start at the origin its term vanishes, and the middle point is (5, 2.5).
    EXPECT_FLOAT_EQ(curve[2].y, 0.25f * 0 + 0.5f * 0 + 0.25f * 10);

    // A single segment has only t = 0 and t = 1, where start has no weight, so just the two ends
    // remain.
    EXPECT_EQ(UITouchListener::Beizier(start, mid, end, 1), (std::vector<Vector2>{mid, end}));
}

TEST_F(TouchListenerTest, StillPointerEmitsSinglePointsOnly) {
    listener.Track(true, true, false, {50, 60});
    for (int frame = 0; frame < 10; ++frame)
        listener.Track(false, true, false, {50.3f, 60.2f});  // under half a pixel away
    // The held flag is still set in the release frame, which is why this one call adds two points.
    listener.Track(false, true, true, {50.3f, 60.2f});

    EXPECT_TRUE(chains.empty());
    EXPECT_EQ(points.size(), 14u);  // down (2), held frames (10), release frame (held + up)
    // Both flags must be down after a release, so that the next stroke starts afresh.
    EXPECT_FALSE(listener.startDraw);
    EXPECT_FALSE(listener.twoPoints);
}

TEST_F(TouchListenerTest, DragEmitsChainsSpacedBySixthOfTheScratchRadius) {
    listener.scratchR = 90;  // chain points 15 px apart
    listener.Track(true, true, false, {0, 0});
    listener.Track(false, true, false, {100, 0});
    listener.Track(false, true, false, {100, 100});

    EXPECT_FLOAT_EQ(listener.radius, 15.0f);
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].size(), 7u);  // trunc(100 / 15) = 6 segments
    EXPECT_EQ(chains[0].front(), (Vector2{0, 0}));
    // Six steps of 15 px would reach only 90, but the spacing merely sets the number of segments;
    // the chain still ends exactly at the pointer.
    EXPECT_EQ(chains[0].back(), (Vector2{100, 0}));
    EXPECT_EQ(chains[1].front(), (Vector2{100, 0}));
    EXPECT_EQ(chains[1].back(), (Vector2{100, 100}));
    // The second chain bends towards the point before the last, so it starts heading back along x.
    EXPECT_LT(chains[1][1].x, 100.0f);
    // The next chain would start from here, which keeps a stroke free of gaps.
    EXPECT_EQ(listener.lastPos, (Vector2{100, 100}));
}

TEST_F(TouchListenerTest, ShortMoveStillMakesAOneSegmentChain) {
    listener.Track(true, true, false, {0, 0});
    // When a move is shorter than the spacing, the division truncates to 0 segments. At least one
    // is made, so the stroke does not lose the move.
    listener.Track(false, true, false, {3, 0});
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].size(), 2u);
}

TEST(TouchListenerInputTest, ReadsThePrimaryPointerFromTheFrameInput) {
    Engine engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
    auto* listener = GameObject::Create("Scratch")->AddComponent<UITouchListener>();
    std::vector<Vector2> points;
    int chains = 0;
    listener->OnTouch = [&](int x, int y, int) {
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    };
    listener->OnTouchList = [&](const std::vector<Vector2>&) { ++chains; };

    // Each event gets a frame of its own, so press, move and release are seen one after the other.
    Input::Queue({PointerEvent::Type::Down, {10, 20}, 0});
    engine.Step(1.0f / 60);
    Input::Queue({PointerEvent::Type::Move, {60, 20}, 0});
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);  // held still
    Input::Queue({PointerEvent::Type::Up, {60, 20}, 0});
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);  // released: nothing more

    EXPECT_EQ(chains, 1);
    // The move frame emits its chain and no single point, so the sum is 2 + 0 + 1 + 2 = 5.
    ASSERT_EQ(points.size(), 5u);  // down (2), still frame, release (held + up)
    EXPECT_EQ(points.front(), (Vector2{10, 20}));
    EXPECT_EQ(points.back(), (Vector2{60, 20}));
}

}  // namespace
