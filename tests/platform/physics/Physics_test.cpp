/*
 * Checks ray queries against boxes, balls and coins: what is hit, where, how far away and in which
 * order. The scenes are small enough to work the answers out by hand. Most queries go through the
 * static Physics functions, which find nothing once the fixture's world is gone; the trigger
 * checks call the world directly, since that call takes a flag for triggers.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "PhysicsTestContext.h"
#include "platform/physics/SphereCollider.h"

namespace {

using PhysicsTest = PhysicsTestContext;

// The box is centred at y 0.5 and 1 high, so its top is at 1 and a ray from y 5 travels 4. The ray
// runs off centre, so reporting the box's position instead of the hit point would fail.
TEST_F(PhysicsTest, ARayDownHitsTheTopOfABox) {
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({1.0f, 0.5f, -2.0f});
    box->AddComponent<BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.3f, 5.0f, -1.8f}, {0.0f, -1.0f, 0.0f}, 10.0f, Physics::kAllLayers, hit));

    EXPECT_EQ(hit.gameObject(), box);
    EXPECT_NEAR(hit.point.x, 1.3f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, -1.8f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, RaysMissWhatIsOutOfReachOrOffTheirLayers) {
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    box->SetLayer(4);
    RaycastHit hit;
    const Vector3 down{0.0f, -1.0f, 0.0f};

    // The default box reaches up to y 0.5, so the hit lies 4.5 below the origin and a reach of 4
    // falls short.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, down, 4.0f, Physics::kAllLayers, hit)) << "too short";
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, down, 10.0f, ~(1u << 4), hit)) << "layer masked out";
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0}, 10.0f, Physics::kAllLayers, hit)) << "no direction";
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, down, 10.0f, Physics::kAllLayers, hit)) << "beside it";
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, down * 3.0f, 10.0f, 1u << 4, hit))
        << "direction length is ignored";
    // Still measured in world units: dividing by the direction's length of 3 would give 1.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    box->GetComponent<BoxCollider>()->SetTrigger(true);
    EXPECT_FALSE(world->Raycast({0, 5, 0}, down, 10.0f, Physics::kAllLayers, hit, false))
        << "triggers skipped";
    EXPECT_TRUE(world->Raycast({0, 5, 0}, down, 10.0f, Physics::kAllLayers, hit, true));
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
    for (int i = 0; i < 3; ++i) {
        GameObject* ball = GameObject::Create("Ball" + std::to_string(i));
        // Ball0 ends up at z 6, Ball1 at 4 and Ball2 at 2, so creation order is the reverse of the
        // expected order and only sorting by distance passes.
        ball->transform()->SetPosition({0.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(2 - i)});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }

    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f);

    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "Ball2");
    EXPECT_EQ(hits[1].gameObject()->name(), "Ball1");
    EXPECT_EQ(hits[2].gameObject()->name(), "Ball0");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-3f);
}

TEST_F(PhysicsTest, RaysFollowBodiesThatMoved) {
    Table();
    GameObject* coin = Coin({0.5f, 0.4f, 0.0f});
    Simulate(2.0f);
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({0.5f, 3.0f, 0.0f}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject(), coin);
    EXPECT_NEAR(hit.point.y, kCoinHeight, 0.004f);

    // No step follows, so the coin has to vanish from queries at once and let the ray through to
    // the table.
    coin->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0.5f, 3.0f, 0.0f}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Table");
}

TEST_F(PhysicsTest, QueriesWithoutAWorldFindNothing) {
    // The box stands in the ray's path, so a miss can only come from the absent world.
    GameObject::Create("Box")->AddComponent<BoxCollider>();
    world.reset();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_TRUE(Physics::RaycastAll({0, 5, 0}, {0, -1, 0}, 10.0f).empty());
}

}  // namespace
