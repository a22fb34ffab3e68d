/*
 * Checks that a GameObjContainer hands out the objects its scene data names by path, and null for
 * an index outside the list. The fixture builds one row with three children from JSON, and the
 * tests query the container found on that row. A copy of the row must refer to its own children,
 * so destroying a part of the first row leaves the copy's part alone.
 */
#include "ui/GameObjContainer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectBuilder.h"
#include "support/ScopedLogCapture.h"
#include "ui/UiComponents.h"

namespace {

class GameObjContainerTest : public ::testing::Test {
protected:
    GameObjContainerTest() : engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"}) {
        // Registered before BuildScene, because the JSON below names the component by its type
        // string.
        RegisterUiComponents(engine.registry());
        const nlohmann::json row = nlohmann::json::parse(R"([{
            "name": "Row",
            "components": [{"type": "GameObjContainer", "GameObjList": ["Row/Mark", "Row/Name", "Row/Price"]}],
            "children": [{"name": "Mark"}, {"name": "Name"}, {"name": "Price"}]
        }])");
        ObjectBuilder(engine, "test").BuildScene(row);
        container = engine.world().FindPath("Row")->GetComponent<GameObjContainer>();
    }

    // Members are destroyed in reverse order, so the capture declared first is still there while
    // the engine shuts down.
    ScopedLogCapture log;
    Engine engine;
    GameObjContainer* container = nullptr;
};

}  // namespace

TEST_F(GameObjContainerTest, GivesThePartAtAnIndexAndNoneOutsideTheList) {
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->GetGameObj(0), nullptr);
    EXPECT_EQ(container->GetGameObj(0)->name(), "Mark");
    EXPECT_EQ(container->GetGameObj(2)->name(), "Price");
    // The overload with a string goes by the index alone here, also for -1 below.
    EXPECT_EQ(container->GetGameObj(1, "ignored key"), container->GetGameObj(1));
    EXPECT_EQ(container->GetGameObj(-1), nullptr);
    EXPECT_EQ(container->GetGameObj(3), nullptr);
    EXPECT_EQ(container->GetGameObj(-1, "k"), nullptr);
}

TEST_F(GameObjContainerTest, ACopyOfTheRowHoldsItsOwnParts) {
    GameObject* copy = Object::Instantiate(*container->gameObject());
    GameObjContainer* copied = copy->GetComponent<GameObjContainer>();
    ASSERT_NE(copied->GetGameObj(1), nullptr);
    EXPECT_TRUE(copied->GetGameObj(1)->transform()->IsChildOf(copy->transform()));
    // A part that is gone reads as none.
    Object::DestroyImmediate(container->GetGameObj(1));
    EXPECT_EQ(container->GetGameObj(1), nullptr);
    EXPECT_NE(copied->GetGameObj(1), nullptr);
}
