/*
 * Checks which pointer events a PointerListener reports, and in what order, for a stroke and for a
 * tap. The fixture subscribes one recorder to each event of the listener. Every call adds one
 * entry to both seen and positions, so the same index in the two vectors describes the same event.
 */
#include "platform/widgets/PointerListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestContext.h"

namespace {

// A rub-off card: a picture with a listener that records what the finger does on it.
class PointerListenerTest : public WidgetTestContext {
protected:
    PointerListenerTest() {
        GameObject* canvas = MakeCanvas();
        card = MakeBox("Card", canvas, 400);
        card->AddComponent<Image>();
        PointerListener* listener = card->AddComponent<PointerListener>();
        // Makes a listener for one label. The label is kept as a bare pointer, which works because
        // the callers pass string literals.
        auto record = [this](const char* what) {
            return [this, what](const PointerEventData& e) {
                seen.push_back(what);
                positions.push_back(e.position);
            };
        };
        listener->onDown.AddListener(record("down"));
        listener->onUp.AddListener(record("up"));
        listener->onClick.AddListener(record("click"));
        listener->onBeginDrag.AddListener(record("begin"));
        listener->onDrag.AddListener(record("drag"));
        listener->onEndDrag.AddListener(record("end"));
    }

    GameObject* card = nullptr;
    std::vector<std::string> seen;
    std::vector<Vector2> positions;
};

}  // namespace

TEST_F(PointerListenerTest, AStrokeIsADragWithEveryPointAndNoClick) {
    const Vector2 start = CenterOf(card);
    Queue(PointerEvent::Type::Down, start);
    Queue(PointerEvent::Type::Move, start + Vector2{2, 0});
    Queue(PointerEvent::Type::Move, start + Vector2{30, 10});
    Queue(PointerEvent::Type::Move, start + Vector2{60, 20});
    Queue(PointerEvent::Type::Up, start + Vector2{60, 20});
    Step();
    // The first small move stays under the drag threshold.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
    // Begin and the first drag come from the same move, so index 2 is that drag, still at (30,
    // 10).
    EXPECT_EQ(positions[2], start + Vector2(30, 10));
    EXPECT_EQ(positions[3], start + Vector2(60, 20));
}

TEST_F(PointerListenerTest, ATapIsDownUpAndClick) {
    Tap(CenterOf(card));
    // The click follows the up, and without movement there are no drag events.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}
