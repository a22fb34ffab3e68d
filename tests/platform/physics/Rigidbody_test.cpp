/*
 * Checks the Rigidbody component: how it reads its settings from scene data, and how constraints,
 * gravity, kinematic mode and MovePosition shape its motion. The loading tests build an object
 * from JSON and inspect it without stepping. The others create objects in code, set them up
 * through the Rigidbody, step the engine and compare the resulting pose or velocity.
 */
#include <gtest/gtest.h>

#include "PhysicsTestContext.h"

namespace {

using RigidbodyTest = PhysicsTestContext;

TEST_F(RigidbodyTest, ReadsItsSceneSettings) {
    GameObject* piece = Build({{"name", "Piece"},
                               {"components",
                                {{{"type", "CylinderCollider"}, {"radius", 0.15}, {"height", 0.05}},
                                 {{"type", "Rigidbody"},
                                  {"mass", 2.5},
                                  {"drag", 0.3},
                                  {"useGravity", false},
                                  {"constraints", {"FreezePositionY", "FreezeRotation"}}}}}});
    ASSERT_NE(piece, nullptr);
    Rigidbody* rb = Body(piece);
    ASSERT_NE(rb, nullptr);

    EXPECT_EQ(rb->mass(), 2.5f);
    EXPECT_EQ(rb->drag(), 0.3f);
    EXPECT_FALSE(rb->useGravity());
    // The listed names combine as bit flags, so their order in the scene data does not matter.
    EXPECT_EQ(rb->constraints(),
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(piece->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
}

// Bad values must not stop the object from being built: a negative mass becomes 1 and an unknown
// constraint is left out. The log has to name the object, the field and the bad word, so that the
// scene's author can find them.
TEST_F(RigidbodyTest, BadSettingsAreReportedAndReplaced) {
    GameObject* piece =
        Build({{"name", "Piece"},
               {"components",
                {{{"type", "BoxCollider"}},
                 {{"type", "Rigidbody"}, {"mass", -3}, {"constraints", {"FreezeSideways"}}}}}});
    Rigidbody* rb = Body(piece);

    EXPECT_EQ(rb->mass(), 1.0f);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::None);
    EXPECT_TRUE(log.Contains("Piece"));
    EXPECT_TRUE(log.Contains("mass"));
    EXPECT_TRUE(log.Contains("FreezeSideways"));
}

// Gravity stays on and the spin about z would tip the coin, so both freezes have something to
// resist. The free x axis must still cover at least 0.8 of the ideal 1 m.
TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
    GameObject* piece = Coin({0.0f, 1.0f, 0.0f});
    Body(piece)->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    Body(piece)->SetVelocity({1.0f, 0.0f, 0.0f});
    Body(piece)->SetAngularVelocity({0.0f, 0.0f, 5.0f});

    Simulate(1.0f);

    EXPECT_NEAR(piece->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_GT(piece->transform()->position().x, 0.8f);
    EXPECT_GT(piece->transform()->up().y, 0.9999f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyFloats) {
    GameObject* piece = Coin({0.0f, 1.0f, 0.0f});
    Body(piece)->SetUseGravity(false);
    Simulate(1.0f);
    EXPECT_NEAR(piece->transform()->position().y, 1.0f, 1e-5f);
    // The body has hung still for a second by now, so this call has to set it moving even if it
    // has fallen asleep.
    Body(piece)->SetUseGravity(true);
    Simulate(0.5f);
    EXPECT_LT(piece->transform()->position().y, 0.9f);
}

TEST_F(RigidbodyTest, AKinematicBodyStaysWhereItsTransformIs) {
    GameObject* piece = Coin({0.0f, 1.0f, 0.0f});
    Body(piece)->SetKinematic(true);
    // Pushes upwards on a kinematic body, which must ignore it: the height is compared exactly
    // after 60 steps.
    Body(piece)->AddForce({0.0f, 100.0f, 0.0f});
    Simulate(1.0f);
    EXPECT_EQ(piece->transform()->position().y, 1.0f);
    EXPECT_FALSE(Body(piece)->IsSleeping()) << "kinematic bodies never sleep";

    Body(piece)->SetKinematic(false);
    Simulate(0.5f);
    EXPECT_LT(piece->transform()->position().y, 0.9f);
}

// For a dynamic body the move is a jump, not a motion. Treated as motion, 3 m in one step would
// mean 180 m/s along x; instead only the 1 m/s along z goes on, adding 1/60 m.
TEST_F(RigidbodyTest, MovePositionPlacesADynamicBodyKeepingItsVelocity) {
    GameObject* piece = Coin({0.0f, 1.0f, 0.0f});
    Body(piece)->SetUseGravity(false);
    Body(piece)->SetVelocity({0.0f, 0.0f, 1.0f});
    Body(piece)->MovePosition({3.0f, 1.0f, 0.0f});

    engine.Step(kFrame);

    EXPECT_NEAR(piece->transform()->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(piece->transform()->position().z, kFrame, 1e-3f);
    EXPECT_NEAR(Body(piece)->velocity().z, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, AKinematicBodyMovedSidewaysPushesAtItsOwnSpeed) {
    Table();
    GameObject* paddle = GameObject::Create("Paddle");
    paddle->transform()->SetPosition({-1.0f, 0.1f, 0.0f});
    paddle->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 1.0f});
    paddle->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* coin = Coin({-0.6f, 0.03f, 0.0f});
    Simulate(1.0f);

    for (int frame = 0; frame < 60; ++frame) {
        // Each target builds on the position read back, so a step that failed to bring the
        // Transform to its target would leave the paddle short of the full 1 m.
        Body(paddle)->MovePosition(paddle->transform()->position() + Vector3{1.0f / 60.0f, 0.0f, 0.0f});
        engine.Step(kFrame);
    }

    EXPECT_NEAR(paddle->transform()->position().x, 0.0f, 1e-4f);
    // Nobody sets this velocity; it has to follow from moving 1/60 m in each 1/60 s step.
    EXPECT_NEAR(Body(paddle)->velocity().x, 1.0f, 0.01f);
    EXPECT_GT(coin->transform()->position().x, 0.1f) << "pushed ahead of the paddle";
}

}  // namespace
