/*
 * Builds colliders from scene data and from direct calls and judges them by their effect in the
 * world: the height at which a piece comes to rest, or what a ray cast straight down hits. Broken
 * data is judged by the messages it logs and by the parts that still get built. The later tests
 * change a size, a scale or a position on a live collider and cast the ray again, which shows when
 * the body takes the change over.
 */
#include <gtest/gtest.h>

#include "PhysicsTestContext.h"
#include "platform/physics/CompoundCollider.h"
#include "platform/physics/ConvexHullCollider.h"

namespace {

using ColliderTest = PhysicsTestContext;

// A 0.4 m high, 0.3 m wide prism's corners.
nlohmann::json PrismPoints() {
    // Gives eight points as [x, y, z] arrays, the form the hull's "points" entry takes: four
    // corners at y = -0.2, then the same four at y = 0.2.
    nlohmann::json points = nlohmann::json::array();
    for (float y : {-0.2f, 0.2f}) {
        for (auto [x, z] : {std::pair{-0.15f, -0.15f}, {0.15f, -0.15f}, {0.15f, 0.15f}, {-0.15f, 0.15f}})
            points.push_back({x, y, z});
    }
    return points;
}

TEST_F(ColliderTest, EachShapeFromSceneDataRestsAtItsHeight) {
    struct Case {
        const char* name;
        nlohmann::json collider;
        // Height of the object's origin, not of the shape's middle. The box with center has its
        // underside at 0.3 - 0.1 = 0.2 above the origin, so the origin ends at -0.2; the
        // compound's lowest part starts right at the origin, which gives 0.
        float restingY;
    };
    const Case cases[] = {
        {"box", {{"type", "BoxCollider"}, {"size", {0.4, 0.2, 0.4}}}, 0.1f},
        {"box with center",
         {{"type", "BoxCollider"}, {"size", {0.4, 0.2, 0.4}}, {"center", {0, 0.3, 0}}},
         -0.2f},
        {"cylinder", {{"type", "CylinderCollider"}, {"radius", 0.15}, {"height", 0.05}}, 0.025f},
        // On edge: its faces look along z, so it stands 0.3 tall.
        {"cylinder along z",
         {{"type", "CylinderCollider"}, {"radius", 0.15}, {"height", 0.05}, {"axis", "z"}},
         0.15f},
        {"sphere", {{"type", "SphereCollider"}, {"radius", 0.1}}, 0.1f},
        {"hull", {{"type", "ConvexHullCollider"}, {"points", PrismPoints()}}, 0.2f},
        {"compound", nlohmann::json::parse(R"({"type": "CompoundCollider", "children": [
             {"shape": "box", "size": [0.6, 0.1, 0.6], "center": [0, 0.05, 0]},
             {"shape": "cylinder", "radius": 0.1, "height": 0.4, "center": [0, 0.3, 0]}]})"),
         0.0f},
    };
    Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* piece = Build({{"name", "Piece"},
                                   {"position", {0, 0.6, 0}},
                                   {"components", {c.collider, {{"type", "Rigidbody"}}}}});
        ASSERT_NE(piece, nullptr);
        Simulate(3.0f);
        EXPECT_NEAR(piece->transform()->position().y, c.restingY, 0.006f);
        // Gone at once, because the next piece is dropped at the same spot and would land on this
        // one.
        Object::DestroyImmediate(piece);
    }
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
    EXPECT_EQ(log.Count(Debug::Level::Warning), 0);
}

TEST_F(ColliderTest, BrokenShapeDataIsReportedAndTheRestIsBuilt) {
    // Neither entry gives a point: the first has two numbers instead of three, the second is a
    // string.
    GameObject* hull = Build(
        {{"name", "Hull"}, {"components", {{{"type", "ConvexHullCollider"}, {"points", {{0, 0}, "x"}}}}}});
    GameObject* compound = Build(nlohmann::json::parse(R"({"name": "Compound", "components": [
        {"type": "CompoundCollider", "children": [
            {"shape": "cone", "size": [1, 1, 1]}, 7, {"shape": "sphere", "radius": "big"}]}]})"));

    ASSERT_NE(hull, nullptr);
    ASSERT_NE(compound, nullptr);
    EXPECT_TRUE(hull->GetComponent<ConvexHullCollider>()->points().empty());
    EXPECT_TRUE(log.Contains("no usable point"));
    EXPECT_TRUE(log.Contains("cone"));
    EXPECT_TRUE(log.Contains("part 1 is not an object"));
    EXPECT_TRUE(log.Contains("\"radius\" is not a number"));
    // Only the bare number is dropped. The unknown "cone" stays as a box, and the sphere stays in
    // spite of its unreadable radius.
    ASSERT_EQ(compound->GetComponent<CompoundCollider>()->parts().size(), 2u);
    EXPECT_EQ(compound->GetComponent<CompoundCollider>()->parts()[0].shape, CompoundPart::Shape::Box);

    Simulate(0.1f);
    EXPECT_TRUE(log.Contains("'Hull' has no usable collision shape"));
    RaycastHit hit;
    // Both objects sit at the origin, so hitting the compound shows that the shapeless hull
    // doesn't get in the way. The mask ~0u lets the ray meet every layer.
    EXPECT_TRUE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, ~0u, hit));
    EXPECT_EQ(hit.gameObject(), compound);
}

// A new box is 1 high, so its top is at 0.5. A height of 3 puts it at 1.5, and a scale of 2 on top
// of that at 3. The ray sees the new size without a step in between, while the scale is given one
// step first.
TEST_F(ColliderTest, ChangingASizeReshapesTheBody) {
    GameObject* box = GameObject::Create("Box");
    auto* collider = box->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, ~0u, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);

    collider->SetSize({1.0f, 3.0f, 1.0f});
    ASSERT_TRUE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, ~0u, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);

    box->transform()->SetLocalScale({1.0f, 2.0f, 1.0f});
    Simulate(kFrame);
    ASSERT_TRUE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, ~0u, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
}

TEST_F(ColliderTest, AStaticColliderFollowsItsTransform) {
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    // A step at the old place first, so that the move has to carry along a body the world has
    // already stepped.
    engine.Step(kFrame);
    box->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    engine.Step(kFrame);

    RaycastHit hit;
    EXPECT_FALSE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, ~0u, hit));
    EXPECT_TRUE(world->Raycast({4, 5, 0}, {0, -1, 0}, 10.0f, ~0u, hit));
}

}  // namespace
