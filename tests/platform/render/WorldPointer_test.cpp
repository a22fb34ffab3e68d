#include "platform/render/WorldPointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderTestContext.h"
#include "platform/engine/Input.h"
#include "platform/engine/WorldPointerEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Screen.h"

namespace {

class TapRecorder : public Behaviour {
public:
    void OnPointerClick(const WorldPointerEvent& event) override { taps.push_back(event); }
    std::vector<WorldPointerEvent> taps;
};

// A camera 5 m above a 4 × 4 m table top at y = 0, looking straight down; taps come through the input
// queue as the windowed driver sends them.
class WorldPointerTest : public RenderTestContext {
protected:
    WorldPointerTest() : physics(PhysicsWorld::Attach(engine)) {
        Screen::SetSize(540, 960);
        Make<Camera>("Main Camera", {0, 5, 0}, {90, 0, 0}, {{"fieldOfView", 60}})
            ->gameObject()
            ->SetTag("MainCamera");
        table = Make<BoxCollider>("Table", {0, -0.05f, 0}, {0, 0, 0}, {{"size", {4, 0.1, 4}}})
                    ->gameObject()
                    ->AddComponent<TapRecorder>();
        WorldPointer::Install();
    }
    ~WorldPointerTest() override { physics.reset(); }

    void Tap(Vector2 screen) {
        Input::Queue(PointerEvent{PointerEvent::Type::Click, screen, 0});
        engine.Step(1.0f / 60.0f);
        engine.Step(1.0f / 60.0f);
    }

    std::unique_ptr<PhysicsWorld> physics;
    TapRecorder* table = nullptr;
};

TEST_F(WorldPointerTest, ATapOnTheTableReachesItWithTheWorldPoint) {
    Tap({270, 480});  // screen centre: straight below the camera
    ASSERT_EQ(table->taps.size(), 1u);
    EXPECT_NEAR(table->taps[0].worldPosition.x, 0.0f, 0.01f);
    EXPECT_NEAR(table->taps[0].worldPosition.y, 0.0f, 0.01f);
    EXPECT_NEAR(table->taps[0].worldPosition.z, 0.0f, 0.01f);
}

TEST_F(WorldPointerTest, TapsThatMissOrThatAWidgetTookNeverReachTheTable) {
    Tap({2, 2});  // far corner: the ray passes beside the 4 m table
    EXPECT_TRUE(table->taps.empty());

    Input::AddPointerHandler([](const PointerEvent&) { return true; }, 1000);  // a panel over the board
    Tap({270, 480});
    EXPECT_TRUE(table->taps.empty());
}

}  // namespace
