#include <gtest/gtest.h>

#include "board/TableGuard.h"
#include "platform/physics/PhysicsTestContext.h"

namespace {

class TableGuardTest : public PhysicsTestContext {
protected:
    TableGuardTest() {
        Table(0.0f, {4.0f, 0.2f, 4.0f});
        field = GameObject::Create("CoinPlayField");
        guard = GameObject::Create("TableGuard")->AddComponent<TableGuard>();
        guard->coinPlayField = field;
    }

    GameObject* field = nullptr;
    TableGuard* guard = nullptr;
};

// A coin pressed into the table with its middle under the top comes back onto it within the step, also
// where its rim reaches past an edge; one whose middle hangs over an edge is left to fall.
TEST_F(TableGuardTest, APieceWithItsMiddleInTheTableIsPutBackOnTop) {
    struct Case {
        const char* name;
        Vector3 at;
        bool lifted;
    };
    const Case cases[] = {
        {"in the middle", {0.0f, -0.02f, 0.0f}, true},
        {"near the side", {0.0f, -0.02f, 1.2f}, true},
        // Its rim reaches past the front edge, but its middle lies well inside: it is in the table.
        {"reaching past the front edge", {-1.5f, -0.02f, 0.0f}, true},
        {"reaching past the side", {0.3f, -0.02f, -1.42f}, true},
        {"over the front edge", {-1.58f, -0.02f, 0.0f}, false},
        {"resting normally", {0.5f, kCoinHeight * 0.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* coin = Coin(c.at, "Coin", field->transform());
        engine.Step(kFrame);
        const float y = coin->transform()->position().y;
        if (c.lifted) {
            EXPECT_GE(y, kCoinHeight * 0.5f - 0.002f);
            EXPECT_GE(Body(coin)->velocity().y, 0.0f);
        } else {
            EXPECT_LT(y, kCoinHeight * 0.5f + 0.002f);
            if (c.at.y < 0.0f) {
                EXPECT_LT(y, 0.0f);
            }
        }
        Object::DestroyImmediate(coin);
    }
}

}  // namespace
