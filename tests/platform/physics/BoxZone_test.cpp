/*
 * Puts one set of trigger rules to two kinds of trigger, a box collider flagged as one and a
 * BoxZone of equal size and place, then checks the zone's point test by itself. A typical test
 * builds a small scene, hangs a recorder on the trigger, lets a coin fall through or sweeps the
 * trigger over it, and compares the logged enter and exit events. The bool parameter chooses the
 * kind, and a test body looks at it only where the two are set up or behave differently.
 */
#include "platform/physics/BoxZone.h"

#include <gtest/gtest.h>

#include "PhysicsTestContext.h"

namespace {

// The same trigger rules hold for a Bullet trigger box and for a BoxZone.
class TriggerTest : public PhysicsTestContext, public ::testing::WithParamInterface<bool> {
protected:
    bool zone() const { return GetParam(); }

    // A trigger box from y = 0.4 to 0.8 above the table.
    GameObject* Trigger() {
        // The name matters: the coin's recorder logs this object as "TriggerEnter:Zone".
        GameObject* trigger = GameObject::Create("Zone");
        trigger->transform()->SetPosition({0.0f, 0.6f, 0.0f});
        if (zone()) {
            trigger->AddComponent<BoxZone>()->SetSize({1.0f, 0.4f, 1.0f});
        } else {
            auto* box = trigger->AddComponent<BoxCollider>();
            box->SetSize({1.0f, 0.4f, 1.0f});
            box->SetTrigger(true);
        }
        return trigger;
    }
};

TEST_P(TriggerTest, EntersOncePerPassAndExitsAfterLeaving) {
    Table();
    auto* zoneLog = Trigger()->AddComponent<ContactRecorder>();
    GameObject* coin = Coin({0.0f, 1.2f, 0.0f});
    auto* coinLog = coin->AddComponent<ContactRecorder>();

    Simulate(2.0f);
    // The whole list is compared, so a second enter, a swapped order or an event from the table
    // would fail here too.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Coin", "TriggerExit:Coin"}));
    EXPECT_EQ(coinLog->Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(coinLog->Count("TriggerExit:Zone"), 1);
    EXPECT_NEAR(coin->transform()->position().y, kCoinHeight * 0.5f, 0.003f) << "a trigger stops nothing";

    // The logs are not cleared, so this second pass of the same coin has to raise each count from
    // 1 to 2.
    coin->transform()->SetPosition({0.0f, 1.2f, 0.0f});
    Simulate(2.0f);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Coin"), 2);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Coin"), 2);
}

TEST_P(TriggerTest, APieceRestingInsideStaysInside) {
    GameObject* shelf = Table(0.5f, {1.0f, 0.05f, 1.0f});
    ASSERT_NE(shelf, nullptr);
    auto* zoneLog = Trigger()->AddComponent<ContactRecorder>();
    GameObject* coin = Coin({0.0f, 0.6f, 0.0f});

    Simulate(4.0f);

    // Without this the check below might only cover a coin that is still moving; falling asleep
    // must not look like leaving.
    ASSERT_TRUE(Body(coin)->IsSleeping());
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"TriggerEnter:Coin"});
}

// Destroys the piece that enters, as a loss zone does.
class Destroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        ++entered;
        Object::Destroy(other.gameObject());
    }
    int entered = 0;
};

TEST_P(TriggerTest, DestroyingThePieceFromTheEventIsSafe) {
    Table();
    auto* destroyer = Trigger()->AddComponent<Destroyer>();
    // Handles instead of raw pointers, since the coins are destroyed during the run: a handle
    // tests false once its object is gone.
    std::vector<Handle<GameObject>> coins;
    for (int i = 0; i < 5; ++i)
        coins.emplace_back(
            Coin({-0.4f + 0.2f * static_cast<float>(i), 1.0f + 0.1f * static_cast<float>(i), 0.0f}));

    Simulate(2.0f);

    EXPECT_EQ(destroyer->entered, 5);
    for (const auto& coin : coins)
        EXPECT_FALSE(coin);
    // The same two bodies count for either kind of trigger, so none of the five coins has left one
    // behind.
    EXPECT_EQ(world->bodyCount(), 2);
}

TEST_P(TriggerTest, LayersThatDoNotMeetDoNotTrigger) {
    world->SetLayerCollision(0, 5, false);
    GameObject* trigger = Trigger();
    trigger->SetLayer(5);
    auto* zoneLog = trigger->AddComponent<ContactRecorder>();
    Coin({0.0f, 1.2f, 0.0f});

    // With no table the coin falls about 4.9 m in this second, right through the box, so an empty
    // log can't come from a coin that stopped short.
    Simulate(1.0f);

    EXPECT_TRUE(zoneLog->events.empty());
}

TEST_P(TriggerTest, AMovingZoneSweepsOverSleepingPiecesWithoutWakingThem) {
    Table();
    GameObject* coin = Coin({0.0f, 0.03f, 0.0f});
    // The coin has to be asleep before the trigger exists, or the last check would prove nothing.
    ASSERT_TRUE(Settle());
    // A collector box travelling across the board: kinematic, so Bullet tests it against sleeping pieces.
    GameObject* box = Trigger();
    if (!zone()) box->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* boxLog = box->AddComponent<ContactRecorder>();
    // From x = -2 the 120 moves of 1/30 m end at x = 2, so the box passes the coin completely. At
    // y = 0.1 it spans -0.1 to 0.3 and cuts both the coin and the table's top.
    box->transform()->SetPosition({-2.0f, 0.1f, 0.0f});

    for (int frame = 0; frame < 120; ++frame) {
        box->transform()->Translate({4.0f / 120.0f, 0.0f, 0.0f});
        engine.Step(kFrame);
    }

    EXPECT_EQ(boxLog->Count("TriggerEnter:Coin"), 1);
    EXPECT_EQ(boxLog->Count("TriggerExit:Coin"), 1);
    // A moving Bullet trigger also meets static colliders (the table here); a zone sees pieces only.
    EXPECT_EQ(boxLog->Count("TriggerEnter:Table"), zone() ? 0 : 1);
    EXPECT_TRUE(Body(coin)->IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(BulletTriggerAndBoxZone, TriggerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BoxZone" : "BulletTrigger"; });

using BoxZoneTest = PhysicsTestContext;

// In local space the zone spans x -1 to 1, y 0 to 1 (the centre is lifted by 0.5) and z -0.25 to
// 0.25. The parent's quarter turn lays the long x side along the world's z, so a test along world
// axes would reject the first point, 0.9 along x, though it is inside.
TEST_F(BoxZoneTest, TestsPointsInItsOwnFrame) {
    GameObject* parent = GameObject::Create("Board");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    parent->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    GameObject* object = GameObject::Create("Zone", parent->transform());
    auto* zone = object->AddComponent<BoxZone>();
    zone->SetSize({2.0f, 1.0f, 0.5f});
    zone->SetCenter({0.0f, 0.5f, 0.0f});

    struct Case {
        Vector3 local;
        bool inside;
    };
    for (Case c :
         {Case{{0.9f, 0.5f, 0.2f}, true}, Case{{1.1f, 0.5f, 0.0f}, false}, Case{{0.0f, -0.1f, 0.0f}, false},
          Case{{0.0f, 0.9f, -0.24f}, true}, Case{{0.0f, 0.5f, 0.3f}, false}}) {
        Vector3 world = object->transform()->TransformPoint(c.local);
        EXPECT_EQ(zone->Contains(world), c.inside) << c.local.x << "," << c.local.y << "," << c.local.z;
    }
}

}  // namespace
