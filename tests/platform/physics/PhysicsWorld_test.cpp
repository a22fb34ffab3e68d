#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsTestContext.h"
#include "platform/engine/Quaternion.h"

namespace {

using PhysicsWorldTest = PhysicsTestContext;

TEST_F(PhysicsWorldTest, AStackOfFiveCoinsStaysAStackForTenSeconds) {
    Table();
    std::vector<GameObject*> coins;
    // The extra 0.001 per coin leaves a 1 mm gap under each one: coin 0 starts at y 0.026 with its
    // underside at 0.001, coin 1 at 0.077 with its underside at 0.052 over a top at 0.051. The
    // pile thus starts without overlaps that the solver would push apart.
    for (int i = 0; i < 5; ++i)
        coins.push_back(Coin(
            {0.0f, kCoinHeight * (0.5f + static_cast<float>(i)) + 0.001f * static_cast<float>(i + 1), 0.0f}));

    // Runs all 600 steps instead of stopping at the first rest as Settle does, so a slow creep has
    // time to show.
    Simulate(10.0f);

    // Starts on the axis the pile was built on, so the bottom coin is measured against that; later
    // passes hold the coin underneath.
    Vector3 below{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        Vector3 p = coins[static_cast<std::size_t>(i)]->transform()->position();
        SCOPED_TRACE(i);
        // Each coin still covers the one below (a fifth of the radius out at most) and the pile stands
        // where it was built.
        EXPECT_LT(std::hypot(p.x - below.x, p.z - below.z), 0.2f * kCoinRadius);
        // Small shifts between neighbours could add up over the pile, so the distance from the
        // axis has its own limit: 0.045 m, against 0.03 m from one coin to the next.
        EXPECT_LT(std::hypot(p.x, p.z), 0.3f * kCoinRadius);
        // Resting on the one below: never sunk into it or into the table.
        EXPECT_NEAR(p.y, kCoinHeight * (0.5f + static_cast<float>(i)), 0.004f);
        // Still lying flat.
        EXPECT_GT((coins[static_cast<std::size_t>(i)]->transform()->up()).y, 0.999f);
        below = p;
    }
    EXPECT_EQ(world->awakeCount(), 0) << "the stack came to rest";
}

TEST_F(PhysicsWorldTest, ACoinDroppedFromHalfAMetreLandsAndSleeps) {
    Table();
    GameObject* coin = Coin({0.2f, 0.5f, -0.1f});

    Simulate(0.1f);
    EXPECT_LT(coin->transform()->position().y, 0.5f) << "it falls";

    EXPECT_TRUE(Settle());
    EXPECT_TRUE(Body(coin)->IsSleeping());
    // A flat coin rests with its centre half its thickness above the table, at y 0.025.
    EXPECT_NEAR(coin->transform()->position().y, kCoinHeight * 0.5f, 0.003f);
    EXPECT_NEAR(coin->transform()->position().x, 0.2f, 0.05f);
}

// The board is shifted and turned by 90 degrees, so a world pose stored as a local one would put
// the coin metres away from its local (0.5, 0.3, 0.2).
TEST_F(PhysicsWorldTest, PiecesBelowABoardRootKeepLocalPosesRelativeToIt) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetLocalPosition({5.0f, 2.0f, -3.0f});
    board->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Table(0.0f, {4.0f, 0.2f, 4.0f}, board->transform());
    GameObject* coin = Coin({0.5f, 0.3f, 0.2f}, "Coin", board->transform());

    Simulate(3.0f);

    Vector3 local = coin->transform()->localPosition();
    EXPECT_NEAR(local.y, kCoinHeight * 0.5f, 0.003f);
    EXPECT_NEAR(local.x, 0.5f, 0.02f);
    EXPECT_NEAR(local.z, 0.2f, 0.02f);
    // The table's top is at local y 0, which is world y 2 under this board, so the coin's centre
    // comes to rest at 2.025.
    EXPECT_NEAR(coin->transform()->position().y, 2.0f + kCoinHeight * 0.5f, 0.003f);
}

// A pose written to the Transform has to reach the body and wake it. Otherwise the sleeping body
// would leave the coin hanging at y 0.6 or drag it back to its old place.
TEST_F(PhysicsWorldTest, MovingASleepingCoinInGameCodeTeleportsItsBody) {
    Table();
    GameObject* coin = Coin({0.0f, kCoinHeight * 0.5f, 0.0f});
    ASSERT_TRUE(Settle());

    coin->transform()->SetPosition({1.0f, 0.6f, 1.0f});
    // Three steps only: enough for the fall to begin, while the coin is still in the air and so
    // cannot have gone back to sleep.
    Simulate(0.05f);

    EXPECT_FALSE(Body(coin)->IsSleeping());
    EXPECT_NEAR(coin->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_LT(coin->transform()->position().y, 0.6f) << "it falls from its new place";
    Simulate(3.0f);
    EXPECT_NEAR(coin->transform()->position().y, kCoinHeight * 0.5f, 0.003f);
}

TEST_F(PhysicsWorldTest, ScalingACoinRebuildsItsShape) {
    Table();
    GameObject* coin = Coin({0.0f, 0.3f, 0.0f});
    coin->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});

    Simulate(3.0f);

    // At twice the scale the coin is 0.1 thick, so its centre rests at 0.05, which happens to
    // equal kCoinHeight. A shape left at its old size would rest at 0.025.
    EXPECT_NEAR(coin->transform()->position().y, kCoinHeight, 0.004f);
}

TEST_F(PhysicsWorldTest, WakeAllLetsAForceMoveSleepingCoins) {
    Table();
    std::vector<GameObject*> coins{Coin({-0.5f, 0.03f, 0.0f}), Coin({0.5f, 0.03f, 0.0f})};
    ASSERT_TRUE(Settle());

    // The sleep check below comes before AddForce, because a force wakes a coin by itself and
    // would hide a WakeAll that did nothing.
    world->WakeAll();
    for (GameObject* coin : coins) {
        EXPECT_FALSE(Body(coin)->IsSleeping());
        Body(coin)->AddForce({0.0f, 0.0f, 200.0f});
    }
    Simulate(0.5f);

    for (GameObject* coin : coins)
        EXPECT_GT(coin->transform()->position().z, 0.05f);
}

TEST_F(PhysicsWorldTest, WakeInRadiusWakesOnlyTheCoinsNearby) {
    Table();
    GameObject* near = Coin({0.5f, 0.03f, 0.0f}, "Near");
    GameObject* far = Coin({-1.0f, 0.03f, 0.0f}, "Far");
    ASSERT_TRUE(Settle());

    // Near lies about 0.1 m from this centre and Far about 1.6 m, on either side of the 0.5 m
    // radius. No step follows, so the checks see only what the call itself did.
    world->WakeInRadius({0.6f, 0.0f, 0.0f}, 0.5f);

    EXPECT_FALSE(Body(near)->IsSleeping());
    EXPECT_TRUE(Body(far)->IsSleeping());
}

// Unlike the WakeAll test, nothing here wakes the coin first: each call has to do so itself, or
// the coin would stay at z -1.
TEST_F(PhysicsWorldTest, ForcesAndImpulsesWakeASleepingCoinThemselves) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)(Rigidbody&);
    };
    const Case cases[] = {
        {"force",
         [](Rigidbody& rb) {
             rb.AddForce({0.0f, 0.0f, 200.0f});
         }},
        {"impulse",
         [](Rigidbody& rb) {
             rb.AddImpulse({0.0f, 0.0f, 3.0f});
         }},
        {"velocity",
         [](Rigidbody& rb) {
             rb.SetVelocity({0.0f, 0.0f, 3.0f});
         }},
    };
    Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* coin = Coin({0.0f, 0.03f, -1.0f});
        ASSERT_TRUE(Settle());
        c.apply(*Body(coin));
        Simulate(0.5f);
        EXPECT_GT(coin->transform()->position().z, -0.95f);
        // Clears the starting spot, since the next case drops its coin in the same place.
        Object::DestroyImmediate(coin);
    }
}

// A kinematic pusher on the table, driven from its Transform or through MovePosition.
class PusherTest : public PhysicsTestContext, public ::testing::WithParamInterface<bool> {
protected:
    // Both ways ask for the same world position, so the test's expectations hold for either
    // parameter. The height of 0.1 is half the pusher's, which keeps its underside level with the
    // table's top.
    void Drive(GameObject* pusher, float z) {
        if (GetParam()) {
            Body(pusher)->MovePosition({0.0f, 0.1f, z});
        } else {
            pusher->transform()->SetPosition({0.0f, 0.1f, z});
        }
    }
};

// The pusher's front face starts at z -0.9 and the coins' rear edges at -0.65. The face travels
// 0.8 m to -0.1, so it meets the coins after 0.25 m and must leave their centres near 0.05 or
// beyond.
TEST_P(PusherTest, AKinematicPusherCarriesRestingCoinsForwardAndWakesThem) {
    Table();
    GameObject* pusher = GameObject::Create("Pusher");
    // Far enough back that the coins can fall asleep: Bullet keeps awake whatever lies near a moving body.
    pusher->transform()->SetPosition({0.0f, 0.1f, -1.2f});
    pusher->AddComponent<BoxCollider>()->SetSize({2.0f, 0.2f, 0.6f});
    pusher->AddComponent<Rigidbody>()->SetKinematic(true);
    std::vector<GameObject*> coins;
    for (int i = 0; i < 3; ++i)
        coins.push_back(Coin({-0.5f + 0.5f * static_cast<float>(i), 0.03f, -0.5f}));
    // Settles although the pusher is awake throughout, because awakeCount leaves kinematic bodies
    // out.
    ASSERT_TRUE(Settle());

    // Two seconds forward by 0.8 m, two seconds back.
    float z = -1.2f;
    // 120 steps of 0.8 / 120 m make 0.4 m/s. Moving the pusher in one go would be a jump through
    // the coins instead of a push.
    for (int frame = 0; frame < 120; ++frame) {
        z += 0.8f / 120.0f;
        Drive(pusher, z);
        engine.Step(kFrame);
    }
    for (GameObject* coin : coins) {
        EXPECT_FALSE(Body(coin)->IsSleeping());
        EXPECT_GT(coin->transform()->position().z, -0.5f + 0.4f) << "carried in +z";
        EXPECT_LT(coin->transform()->position().y, 0.1f) << "pushed, not thrown";
    }
    // The pusher must arrive exactly where it was driven: contact with the coins may not hold back
    // a kinematic body.
    EXPECT_NEAR(pusher->transform()->position().z, -0.4f, 1e-4f);
    // Positions are noted before the pusher turns round, so the second half measures only what the
    // retreat does to the coins.
    std::vector<float> reached;
    for (GameObject* coin : coins)
        reached.push_back(coin->transform()->position().z);
    for (int frame = 0; frame < 120; ++frame) {
        z -= 0.8f / 120.0f;
        Drive(pusher, z);
        engine.Step(kFrame);
    }
    for (std::size_t i = 0; i < coins.size(); ++i)
        EXPECT_NEAR(coins[i]->transform()->position().z, reached[i], 0.05f) << "left behind on the way back";
}

// Bool() yields false and true, so the test runs once through the Transform and once through
// MovePosition.
INSTANTIATE_TEST_SUITE_P(ByTransformAndByMovePosition, PusherTest, ::testing::Bool());

// The front face stands at z -0.2 and the coin's edge 2 mm in front of it. A kinematic neighbour
// that stays awake must not keep the coin awake while it stands still.
TEST_F(PhysicsWorldTest, AStandingPusherLetsTheCoinsAgainstItSleepAndWakesThemWhenItMoves) {
    Table();
    GameObject* pusher = GameObject::Create("Pusher");
    pusher->transform()->SetPosition({0.0f, 0.1f, -0.5f});
    pusher->AddComponent<BoxCollider>()->SetSize({2.0f, 0.2f, 0.6f});
    pusher->AddComponent<Rigidbody>()->SetKinematic(true);
    // Touching the pusher's front face.
    GameObject* coin = Coin({0.0f, 0.03f, -0.2f + kCoinRadius + 0.002f});
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Body(pusher)->IsSleeping());

    // 30 steps of 0.01 m carry the face from z -0.2 to 0.1, which puts a coin touching it at 0.25.
    // The check asks for more than 0.2, leaving 5 cm of slack.
    for (int frame = 0; frame < 30; ++frame) {
        pusher->transform()->Translate({0.0f, 0.0f, 0.01f});
        engine.Step(kFrame);
    }

    EXPECT_FALSE(Body(coin)->IsSleeping());
    EXPECT_GT(coin->transform()->position().z, -0.2f + kCoinRadius + 0.25f);
}

// A board's pile always touches something awake; a still piece in it must sleep anyway, stay where it
// lies while it sleeps, and wake when a neighbour hits it.
TEST_F(PhysicsWorldTest, AStillCoinSleepsBesideAnAwakeOneAndWakesWhenItIsHit) {
    // The two coins lie 1 mm apart, centre to centre 0.301 m, so they are close neighbours without
    // overlapping.
    Table();
    GameObject* awake = Coin({0.0f, 0.03f, 0.0f}, "Awake");
    GameObject* still = Coin({2.0f * kCoinRadius + 0.001f, 0.03f, 0.0f}, "Still");
    // Wakes the first coin again before each step, since a single WakeUp would let it doze off
    // during the run.
    auto keepAwake = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Body(awake)->WakeUp();
            engine.Step(kFrame);
        }
    };
    keepAwake(240);
    ASSERT_FALSE(Body(awake)->IsSleeping());
    EXPECT_TRUE(Body(still)->IsSleeping());
    // Taken once the coin is asleep; the further two seconds beside the awake neighbour may then
    // shift it by less than 1 mm.
    const Vector3 resting = still->transform()->position();
    keepAwake(120);
    EXPECT_LT(Vector3::Distance(still->transform()->position(), resting), 0.001f);

    // Aims the awake coin along +x at its neighbour. The still coin gets no call of its own, so
    // whatever moves it comes from the hit.
    Body(awake)->SetVelocity({3.0f, 0.0f, 0.0f});
    Simulate(0.3f);

    EXPECT_GT(still->transform()->position().x, resting.x + 0.1f);
}

// In a pile the pusher keeps every piece shuffling a little: a sleeper is woken by what it rests on
// drifting, not by a neighbour drifting along its rim, which holds none of its weight.
TEST_F(PhysicsWorldTest, ASleeperStaysAsleepWhileANeighbourDriftsAlongItsRim) {
    Table();
    GameObject* sleeper = Coin({0.0f, 0.5f * kCoinHeight, 0.0f}, "Sleeper");
    GameObject* neighbour = Coin({2.0f * kCoinRadius + 0.001f, 0.5f * kCoinHeight, 0.0f}, "Neighbour");
    ASSERT_TRUE(Settle(4.0f));
    const Vector3 resting = sleeper->transform()->position();
    bool woke = false;
    for (int frame = 0; frame < 120; ++frame) {
        // One millimetre a step along the rim, too slow to knock anything awake.
        neighbour->transform()->Translate({0.0f, 0.0f, 0.001f});
        engine.Step(kFrame);
        woke = woke || !Body(sleeper)->IsSleeping();
    }
    EXPECT_FALSE(woke);
    EXPECT_LT(Vector3::Distance(sleeper->transform()->position(), resting), 0.001f);
}

TEST_F(PhysicsWorldTest, ACoinJoltedToAndFroWhereItLiesFallsAsleep) {
    // Landings nearby jolt a coin in a pile past the sleeping speed every few steps without moving it;
    // it sleeps once it has kept its place for half a second. Jolts that carry it along keep it awake.
    struct Case {
        const char* name;
        float forth, back;  // the jolt (m/s, along x) on even and on odd steps
        bool sleeps;
    };
    // At 1/60 s a step, 0.08 m/s is about 1.3 mm, which the next jolt takes back. The second case
    // moves 5 mm the same way each step, up to 0.45 m in 90 steps, well within the table's 2 m
    // half-width.
    const Case cases[] = {
        {"to and fro", 0.08f, -0.08f, true},
        {"carried along", 0.3f, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* table = Table();
        GameObject* coin = Coin({0.0f, 0.5f * kCoinHeight, 0.0f});
        ASSERT_TRUE(Settle(3.0f));
        const Vector3 start = coin->transform()->position();
        int frame = 0;
        // The coin is asleep after Settle, so the first jolt has to be given without asking; from
        // then on the loop ends as soon as it sleeps. 90 steps are 1.5 s, three times the half
        // second it needs to keep its place.
        for (; frame < 90 && (frame == 0 || !Body(coin)->IsSleeping()); ++frame) {
            Body(coin)->SetVelocity({frame % 2 ? c.back : c.forth, 0.0f, 0.0f});
            engine.Step(kFrame);
        }
        EXPECT_EQ(Body(coin)->IsSleeping(), c.sleeps) << "after " << frame << " steps";
        if (c.sleeps) {
            EXPECT_LT(Vector3::Distance(coin->transform()->position(), start), 0.003f);
        }
        Object::DestroyImmediate(coin);
        Object::DestroyImmediate(table);
    }
}

// A coin asleep on something must not stay in the air when that something goes: removed (won, lost,
// cleared), moved away by game code, or pushed out from under it too slowly to wake it by a knock.
TEST_F(PhysicsWorldTest, ASleepingCoinFallsWhenWhatItRestsOnGoes) {
    constexpr float kShelfTop = 0.5f;
    enum class Under { Shelf, Coin };
    struct Case {
        const char* name;
        Under under;
        bool destroys;  // the support is gone afterwards
        // What happens to the support on each frame after the pile slept; frame counts from 0.
        std::function<void(GameObject& support, int frame)> take;
        float fallsTo;  // the sleeper's highest resting place afterwards: the shelf, the table, a coin there
    };
    const auto once = [](auto action) {
        return [action](GameObject& support, int frame) {
            if (frame == 0) action(support);
        };
    };
    const auto destroy = once([](GameObject& s) { Object::DestroyImmediate(&s); });
    const Case cases[] = {
        {"the coin under it is destroyed", Under::Coin, true, destroy, kShelfTop + 0.5f * kCoinHeight},
        // Two millimetres a step, too slow to knock the sleeper awake and pressing nowhere into it.
        {"the coin under it slides out slowly", Under::Coin, false,
         [](GameObject& s, int frame) {
             if (frame < 200) s.transform()->Translate({0.002f, 0.0f, 0.0f});
         },
         kShelfTop + 0.5f * kCoinHeight},
        {"the shelf is destroyed", Under::Shelf, true, destroy, 0.5f * kCoinHeight},
        {"the shelf is moved away", Under::Shelf, false,
         once([](GameObject& s) { s.transform()->Translate({0.0f, 0.0f, 3.0f}); }), 0.5f * kCoinHeight},
        {"the shelf is switched off", Under::Shelf, false, once([](GameObject& s) { s.SetActive(false); }),
         0.5f * kCoinHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* table = Table();
        GameObject* shelf = GameObject::Create("Shelf");
        shelf->transform()->SetPosition({0.0f, kShelfTop - 0.05f, 0.0f});
        shelf->AddComponent<BoxCollider>()->SetSize({1.0f, 0.1f, 0.6f});
        GameObject* under = nullptr;
        if (c.under == Under::Coin) under = Coin({0.0f, kShelfTop + 0.5f * kCoinHeight, 0.0f}, "Under");
        const float above = kShelfTop + (under ? 1.5f : 0.5f) * kCoinHeight;
        GameObject* coin = Coin({0.0f, above + 0.001f, 0.0f}, "Sleeper");
        ASSERT_TRUE(Settle(4.0f));
        GameObject* support = under ? under : shelf;

        for (int frame = 0; frame < 300; ++frame) {
            c.take(*support, frame);
            engine.Step(kFrame);
        }

        // Fallen, not left at its old height, and lying on something, not in it.
        const float y = coin->transform()->position().y;
        EXPECT_LT(y, c.fallsTo + 0.01f);
        EXPECT_GT(y, 0.5f * kCoinHeight - 0.005f);
        if (c.destroys) (under ? under : shelf) = nullptr;
        for (GameObject* object : {coin, under, shelf, table})
            if (object) Object::DestroyImmediate(object);
        engine.Step(kFrame);
    }
}

// Covers both ways of destroying. DestroyImmediate must drop the count from 2 to 1 before any
// step, while Destroy is given one step to take effect. The table accounts for the body that
// remains.
TEST_F(PhysicsWorldTest, DestroyingAnObjectTakesItsBodyOutAtOnce) {
    Table();
    GameObject* coin = Coin({0.0f, 0.5f, 0.0f});
    Simulate(0.1f);
    ASSERT_EQ(world->bodyCount(), 2);

    Object::DestroyImmediate(coin);
    EXPECT_EQ(world->bodyCount(), 1);
    Simulate(0.1f);

    GameObject* deferred = Coin({0.0f, 0.5f, 0.0f});
    Simulate(0.1f);
    // The pointer must not be used after the step below, which carries out the destruction.
    Object::Destroy(deferred);
    engine.Step(kFrame);
    EXPECT_EQ(world->bodyCount(), 1);
}

TEST_F(PhysicsWorldTest, ADisabledCoinLeavesTheWorldAndComesBackWhereItIs) {
    Table();
    GameObject* coin = Coin({0.0f, 1.0f, 0.0f});
    Simulate(0.2f);
    coin->SetActive(false);
    EXPECT_EQ(world->bodyCount(), 1);
    // Compared exactly later on: with its body out of the world, nothing may write to this
    // Transform during the 30 steps.
    const float heldAt = coin->transform()->position().y;
    Simulate(0.5f);
    EXPECT_EQ(coin->transform()->position().y, heldAt);

    coin->SetActive(true);
    Simulate(0.1f);
    EXPECT_LT(coin->transform()->position().y, heldAt);
    Simulate(3.0f);
    EXPECT_NEAR(coin->transform()->position().y, kCoinHeight * 0.5f, 0.003f);

    // Disabling the collider alone does the same; disabling the Rigidbody leaves it static.
    coin->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(world->bodyCount(), 1);
    coin->GetComponent<Collider>()->SetEnabled(true);
    Body(coin)->SetEnabled(false);
    // No step lies between the switch and the check, so the collider's link to its Rigidbody has
    // to follow at once, both here and when it is enabled again.
    EXPECT_EQ(coin->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    Body(coin)->SetEnabled(true);
    EXPECT_EQ(coin->GetComponent<Collider>()->attachedRigidbody(), Body(coin));
}

TEST_F(PhysicsWorldTest, LayersThatDoNotMeetPassThroughEachOther) {
    struct Case {
        bool collide;
        // A resting height to be met within 3 mm when the layers collide, but an upper bound when
        // they do not, as the coin is then still falling.
        float expectedY;
    };
    for (Case c : {Case{true, kCoinHeight * 0.5f}, Case{false, -1.0f}}) {
        SCOPED_TRACE(c.collide);
        // Both rounds set the same pair, so the second one also shows that an earlier setting can
        // be switched off again.
        world->SetLayerCollision(8, 9, c.collide);
        GameObject* table = Table();
        table->SetLayer(9);
        GameObject* coin = Coin({0.0f, 0.3f, 0.0f});
        coin->SetLayer(8);
        Simulate(1.0f);
        if (c.collide) {
            EXPECT_NEAR(coin->transform()->position().y, c.expectedY, 0.003f);
        } else {
            EXPECT_LT(coin->transform()->position().y, c.expectedY);
        }
        Object::DestroyImmediate(table);
        Object::DestroyImmediate(coin);
    }
}

TEST_F(PhysicsWorldTest, ChangingTheMatrixAffectsBodiesAlreadyResting) {
    GameObject* table = Table();
    table->SetLayer(3);
    GameObject* coin = Coin({0.0f, 0.03f, 0.0f});
    ASSERT_TRUE(Settle());

    world->SetLayerCollision(0, 3, false);
    // The coin sleeps on a table it no longer collides with. A sleeping body is not moved by the
    // simulation, so it has to be woken before it can fall.
    world->WakeAll();
    Simulate(1.0f);

    EXPECT_LT(coin->transform()->position().y, -1.0f);
}

TEST_F(PhysicsWorldTest, TheSameSceneRunsTheSameTwice) {
    auto run = [this] {
        // A fresh world each time: Bullet's pair and tree order depend on everything it held before.
        world.reset();
        // The reset has to come first: Attach returns null while another world is attached, and
        // assigning that would leave the test with no world at all.
        world = PhysicsWorld::Attach(engine);
        std::vector<Vector3> result;
        GameObject* root = GameObject::Create("Root");
        Table(0.0f, {4.0f, 0.2f, 4.0f}, root->transform());
        std::vector<GameObject*> coins;
        // Lays the coins on a rising spiral of radius 0.4, about nine to a turn and 0.06 m apart
        // in height. That is more than a coin's thickness, so none overlap at first, yet they
        // tumble onto each other and produce many contacts.
        for (int i = 0; i < 30; ++i) {
            float a = static_cast<float>(i) * 0.7f;
            coins.push_back(
                Coin({0.4f * std::cos(a), 0.1f + 0.06f * static_cast<float>(i), 0.4f * std::sin(a)}, "Coin",
                     root->transform()));
        }
        Simulate(3.0f);
        for (GameObject* coin : coins)
            result.push_back(coin->transform()->position());
        // Takes the table and coins along as children, which is why the positions are copied out
        // beforehand.
        Object::DestroyImmediate(root);
        return result;
    };
    std::vector<Vector3> first = run();
    std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << "coin " << i;
}

TEST_F(PhysicsWorldTest, NoStepsRunWhileTheGameIsPaused) {
    Table();
    GameObject* coin = Coin({0.0f, 1.0f, 0.0f});
    // Simulate still calls engine.Step 60 times; at time scale 0 those frames must not advance the
    // physics at all, hence the exact comparison.
    engine.time().SetTimeScale(0.0f);
    Simulate(1.0f);
    EXPECT_EQ(coin->transform()->position().y, 1.0f);
    engine.time().SetTimeScale(1.0f);
    Simulate(0.2f);
    EXPECT_LT(coin->transform()->position().y, 1.0f);
}

TEST_F(PhysicsWorldTest, AWorldAttachedLateAdoptsTheCollidersAlreadyThere) {
    // Drops the fixture's own world, so the table and the coin are created while none is attached.
    world.reset();
    Table();
    GameObject* coin = Coin({0.0f, 0.3f, 0.0f});
    world = PhysicsWorld::Attach(engine);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->bodyCount(), 2);
    Simulate(2.0f);
    EXPECT_NEAR(coin->transform()->position().y, kCoinHeight * 0.5f, 0.003f);

    EXPECT_EQ(PhysicsWorld::Attach(engine), nullptr) << "one world at a time";
    EXPECT_TRUE(log.Contains("already attached"));
}

}  // namespace
