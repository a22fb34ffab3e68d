/*
 * Drives the tracker with presses, moves and releases and compares the events it sends to its
 * callback. The fixture collects them in a list, so order, pointer ids and positions can all be
 * checked. A press lasts from Down to Up or CancelAll, and a Click follows the Up only if the
 * pointer stayed close to where it went down.
 */
#include "platform/render/PointerTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Type = PointerEvent::Type;

class PointerTrackerTest : public ::testing::Test {
protected:
    std::vector<PointerEvent> events;
    // The second argument is how many pixels a pointer may stray and still click. The events list
    // is declared first, so it exists before the callback that fills it.
    PointerTracker tracker{[this](const PointerEvent& e) { events.push_back(e); }, 10.0f};

    std::vector<Type> Types() const {
        std::vector<Type> types;
        for (const PointerEvent& e : events)
            types.push_back(e.type);
        return types;
    }
};

TEST_F(PointerTrackerTest, AReleaseCloseToItsPressIsAClick) {
    struct Case {
        Vector2 release;
        bool click;
    };
    // A release at (106, 107) is sqrt(36 + 49) = 9.2 pixels away, within the limit of 10; (111,
    // 100) is 11 away and past it.
    for (const Case& c : {Case{{100, 100}, true}, Case{{106, 107}, true}, Case{{111, 100}, false}}) {
        events.clear();
        tracker.Down(0, {100, 100});
        tracker.Up(0, c.release);
        const std::vector<Type> expected = c.click ? std::vector<Type>{Type::Down, Type::Up, Type::Click}
                                                   : std::vector<Type>{Type::Down, Type::Up};
        EXPECT_EQ(Types(), expected) << c.release.x << "," << c.release.y;
        EXPECT_EQ(events.back().screenPos, c.release);
    }
}

TEST_F(PointerTrackerTest, ADragThatComesBackIsNoClickAndMovesOnlyCountWhilePressed) {
    // Nothing is pressed yet, so this leaves no event.
    tracker.Move(0, {5, 5});
    tracker.Down(0, {100, 100});
    tracker.Move(0, {100, 100});  // no change, no event
    // 60 pixels from the press: the click is lost for good, although the release comes within 1
    // pixel of it.
    tracker.Move(0, {160, 100});
    tracker.Move(0, {101, 100});
    tracker.Up(0, {101, 100});
    EXPECT_EQ(Types(), (std::vector<Type>{Type::Down, Type::Move, Type::Move, Type::Up}));
}

TEST_F(PointerTrackerTest, FingersAreTrackedApart) {
    tracker.Down(1, {10, 10});
    tracker.Down(2, {500, 500});
    tracker.Move(2, {600, 500});
    tracker.Up(1, {12, 10});
    tracker.Up(2, {600, 500});
    ASSERT_EQ(events.size(), 6u);
    // Pointer 1 moved 2 pixels and clicks, even though pointer 2 was dragged 100 pixels meanwhile.
    // The first three events are the two presses and that move.
    EXPECT_EQ(events[3].type, Type::Up);
    EXPECT_EQ(events[4].type, Type::Click);
    EXPECT_EQ(events[4].pointerId, 1);
    EXPECT_EQ(events[5].type, Type::Up);
    EXPECT_EQ(events[5].pointerId, 2);
    EXPECT_FALSE(tracker.pressed(1) || tracker.pressed(2));
}

TEST_F(PointerTrackerTest, LostReleasesEndPressesWithoutClicks) {
    tracker.Down(0, {10, 10});
    tracker.Down(0, {20, 20});  // the release of the first press never came
    tracker.Down(3, {30, 30});
    tracker.Move(3, {35, 30});
    tracker.CancelAll();
    EXPECT_EQ(Types(), (std::vector<Type>{Type::Down, Type::Up, Type::Down, Type::Down, Type::Move, Type::Up,
                                          Type::Up}));
    // The release that was made up for the first press carries that press's last known position,
    // not the place of the new one.
    EXPECT_EQ(events[1].screenPos, (Vector2{10, 10}));
    tracker.Up(0, {20, 20});
    EXPECT_EQ(events.size(), 7u) << "a release after the cancel is ignored";
}

}  // namespace
