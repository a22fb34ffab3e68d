/*
 * Checks how pointer events travel from the queue to handlers. Input::Queue() only stores an
 * event; the next Step() offers it to handlers from the highest priority down until one returns
 * true. The fixture's handlers write "name:pointerId" into a shared list, which shows both the
 * order and how far an event got.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestContext.h"

namespace {

class InputTest : public EngineTestContext {
protected:
    int Add(std::string name, int priority, bool consume) {
        return Input::AddPointerHandler(
            [this, name, consume](const PointerEvent& e) {
                seen.push_back(name + ":" + std::to_string(e.pointerId));
                return consume;
            },
            priority);
    }
    std::vector<std::string> seen;
};

PointerEvent Down(int id) {
    return {PointerEvent::Type::Down, {10, 20}, id};
}

}  // namespace

TEST_F(InputTest, HighestPriorityFirstUntilOneConsumes) {
    Add("world", -10, true);
    // At equal priority the handler registered first goes first, so "widgets" precedes "overlay".
    // The latter consumes the event, and "world" at -10 never sees it.
    Add("widgets", 100, false);
    Add("overlay", 100, true);
    Input::Queue(Down(1));
    EXPECT_TRUE(seen.empty());  // nothing happens before the frame's input phase
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"widgets:1", "overlay:1"}));
}

TEST_F(InputTest, EventsAreHandedOutOnceAndReadableDuringTheFrame) {
    Add("world", 0, false);
    Input::Queue(Down(1));
    Input::Queue({PointerEvent::Type::Up, {10, 20}, 1});
    Step();
    ASSERT_EQ(Input::FrameEvents().size(), 2u);
    EXPECT_EQ(Input::FrameEvents()[1].type, PointerEvent::Type::Up);
    Step();
    EXPECT_TRUE(Input::FrameEvents().empty());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(InputTest, HandlersChangedDuringDispatchApplyToLaterEvents) {
    int late = 0;
    // Captured by reference because the id is assigned only after registration returns, while the
    // handler needs it later to remove itself.
    int id = 0;
    id = Input::AddPointerHandler([&](const PointerEvent&) {
        Input::RemovePointerHandler(id);
        // The new handler misses events 1 and 2, which share a frame, and first runs for event 3.
        Input::AddPointerHandler([&late](const PointerEvent&) { return ++late > 0; }, 5);
        return false;
    });
    Input::Queue(Down(1));
    Input::Queue(Down(2));
    Step();
    EXPECT_EQ(late, 0);
    Input::Queue(Down(3));
    Step();
    EXPECT_EQ(late, 1);
}
