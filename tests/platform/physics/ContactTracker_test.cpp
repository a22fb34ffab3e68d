/*
 * Checks when collision events are sent and what they carry, using coins that land on a table,
 * rest, get lifted off or vanish. Recorders on the objects collect enters, exits, speeds and
 * normals, and each test compares the counts after a stretch of simulated time. The last test lets
 * a handler remove objects while the events of a step are still being handed out, and then makes
 * sure that no body is left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestContext.h"

namespace {

using ContactTrackerTest = PhysicsTestContext;

TEST_F(ContactTrackerTest, FirstContactReportsTheImpactSpeed) {
    GameObject* table = Table();
    table->SetTag("Floor");
    auto* tableLog = table->AddComponent<ContactRecorder>();
    for (float height : {0.1f, 0.5f, 1.5f}) {
        SCOPED_TRACE(height);
        // Half the coin's height is added so that its underside, not its centre, falls by the
        // given height.
        GameObject* coin = Coin({0.0f, kCoinHeight * 0.5f + height, 0.0f});
        auto* coinLog = coin->AddComponent<ContactRecorder>();
        // The table lives through all three rounds while each coin brings a new log, so only the
        // table's speeds have to be emptied.
        tableLog->speeds.clear();

        Simulate(2.0f);

        // Speed of a free fall, v = sqrt(2gh): about 1.40, 3.13 and 5.42 m/s for the three
        // heights. The check allows a fifth either way.
        const float impact = std::sqrt(2.0f * 9.81f * height);
        // Must stop the test on failure, as front() below needs at least one entry.
        ASSERT_EQ(coinLog->Count("CollisionEnter:Table"), 1);
        EXPECT_NEAR(coinLog->speeds.front(), impact, 0.2f * impact);
        EXPECT_GT(coinLog->normals.front().y, 0.9f) << "the normal points from the table up to the coin";
        ASSERT_EQ(tableLog->speeds.size(), 1u) << "both sides hear of it";
        EXPECT_EQ(tableLog->speeds.front(), coinLog->speeds.front());
        Object::DestroyImmediate(coin);
    }
}

TEST_F(ContactTrackerTest, RestingCoinsDoNotRestartTheirContacts) {
    Table();
    GameObject* bottom = Coin({0.0f, 0.03f, 0.0f}, "Bottom");
    GameObject* top = Coin({0.02f, 0.2f, 0.0f}, "Top");
    // Both recorders are in place before the first step, so the very first contacts are counted;
    // five seconds of lying still may add nothing to them.
    auto* bottomLog = bottom->AddComponent<ContactRecorder>();
    auto* topLog = top->AddComponent<ContactRecorder>();

    Simulate(5.0f);

    EXPECT_EQ(bottomLog->Count("CollisionEnter:Table"), 1);
    EXPECT_EQ(bottomLog->Count("CollisionEnter:Top"), 1);
    EXPECT_EQ(topLog->Count("CollisionEnter:Bottom"), 1);
    EXPECT_EQ(bottomLog->Count("CollisionExit:Table"), 0);
    EXPECT_EQ(topLog->Count("CollisionExit:Bottom"), 0);
}

TEST_F(ContactTrackerTest, LiftingACoinOffEndsItsContactOnce) {
    Table();
    GameObject* coin = Coin({0.0f, 0.03f, 0.0f});
    auto* coinLog = coin->AddComponent<ContactRecorder>();
    Simulate(2.0f);
    ASSERT_EQ(coinLog->Count("CollisionEnter:Table"), 1);

    coin->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    // Falling back from 1 m takes about 0.45 s, so after 0.1 s the coin is still in the air and
    // only the exit can have come.
    Simulate(0.1f);
    EXPECT_EQ(coinLog->Count("CollisionExit:Table"), 1);
    Simulate(2.0f);
    EXPECT_EQ(coinLog->Count("CollisionEnter:Table"), 2) << "landing again is a new contact";
    EXPECT_EQ(coinLog->Count("CollisionExit:Table"), 1);
}

TEST_F(ContactTrackerTest, ADestroyedCoinEndsItsContactsWithoutAnExit) {
    GameObject* table = Table();
    auto* tableLog = table->AddComponent<ContactRecorder>();
    GameObject* coin = Coin({0.0f, 0.03f, 0.0f});
    Simulate(1.0f);
    ASSERT_EQ(tableLog->Count("CollisionEnter:Coin"), 1);

    Object::DestroyImmediate(coin);
    Simulate(0.2f);

    EXPECT_EQ(tableLog->Count("CollisionExit:Coin"), 0);
    // The pair itself is dropped as well, not just its exit event.
    EXPECT_EQ(world->contactPairCount(), 0u);
}

// Destroys or disables the other object of every contact it hears of.
class Remover : public Behaviour {
public:
    // The first two act on the object that was hit, DestroySelf on the one that carries this
    // component.
    enum class How { Destroy, Deactivate, DestroySelf };
    void OnCollisionEnter(Collision& c) override {
        ++*heard;
        GameObject* other = c.gameObject();
        ASSERT_NE(other, nullptr);
        if (how == How::Destroy) Object::Destroy(other);
        if (how == How::Deactivate) other->SetActive(false);
        if (how == How::DestroySelf) Object::Destroy(gameObject());
    }
    How how = How::Destroy;
    // Points to a counter owned by the test, so the count can still be read after DestroySelf has
    // taken this component away. It has to be set before the first contact, since the handler
    // writes through it unchecked.
    int* heard = nullptr;
};

TEST_F(ContactTrackerTest, HandlersMayRemoveEitherSideOfTheContact) {
    for (Remover::How how : {Remover::How::Destroy, Remover::How::Deactivate, Remover::How::DestroySelf}) {
        SCOPED_TRACE(static_cast<int>(how));
        Handle<GameObject> table(Table());
        int heard = 0;
        auto* remover = table->AddComponent<Remover>();
        remover->how = how;
        remover->heard = &heard;
        std::vector<Handle<GameObject>> coins;
        for (int i = 0; i < 4; ++i)
            coins.emplace_back(Coin({-0.6f + 0.4f * static_cast<float>(i), 0.2f, 0.0f}));

        // All four land in the same step; the later events of that step still arrive.
        for (int frame = 0; frame < 60 && heard == 0; ++frame)
            engine.Step(kFrame);
        // Four even with DestroySelf: the table asks for its own end in the first call and still
        // hears of the other three coins.
        EXPECT_EQ(heard, 4);
        engine.Step(kFrame);
        for (const auto& coin : coins) {
            if (how == Remover::How::Destroy) {
                EXPECT_FALSE(coin);
            } else if (how == Remover::How::Deactivate) {
                EXPECT_FALSE(coin->activeSelf());
            }
        }
        EXPECT_EQ(static_cast<bool>(table), how != Remover::How::DestroySelf);
        // Wakes whatever is left and steps on, so the world has to run with the removed objects
        // gone.
        world->WakeAll();
        Simulate(0.2f);
        for (const auto& coin : coins) {
            if (coin) Object::DestroyImmediate(coin.Get());
        }
        if (table) Object::DestroyImmediate(table.Get());
        // Also gives the next round an empty world to start from.
        EXPECT_EQ(world->bodyCount(), 0);
    }
}

}  // namespace
