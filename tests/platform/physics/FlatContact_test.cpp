#include <gtest/gtest.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsTestContext.h"
#include "platform/engine/Quaternion.h"
#include "platform/physics/PhysicsBody.h"

namespace {

// How a coin is modelled: its axis ("y", or "z" as the board's pieces, laid flat by a quarter turn
// about x) and its size code's scale.
struct CoinKind {
    const char* name;
    int axis;
    float scale;
};

const CoinKind kKinds[] = {
    {"axis y", 1, 1.0f},
    {"axis z", 2, 1.0f},
    {"axis z, size 2", 2, 2.0f},
    {"axis z, size 3", 2, 3.0f},
};

class FlatContactTest : public PhysicsTestContext {
protected:
    GameObject* Piece(const CoinKind& kind, Vector3 position, Quaternion tilt = Quaternion::Identity()) {
        GameObject* coin = Coin(position);
        coin->GetComponent<CylinderCollider>()->SetAxis(kind.axis);
        coin->transform()->SetLocalScale({kind.scale, kind.scale, kind.scale});
        const Quaternion flat = kind.axis == 2 ? Quaternion::Euler(90.0f, 0.0f, 0.0f) : Quaternion::Identity();
        coin->transform()->SetLocalRotation(tilt * flat);
        return coin;
    }

    static Vector3 AxisOf(const CoinKind& kind, GameObject* coin) {
        const Vector3 local = kind.axis == 2 ? Vector3{0.0f, 0.0f, 1.0f} : Vector3{0.0f, 1.0f, 0.0f};
        return coin->transform()->rotation() * local;
    }

    // Contact points Bullet holds between two objects now.
    int PointsBetween(GameObject* a, GameObject* b) {
        btDispatcher* dispatcher = world->dynamicsWorld().getDispatcher();
        int points = 0;
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            const GameObject* first = ObjectOf(*m->getBody0());
            const GameObject* second = ObjectOf(*m->getBody1());
            if ((first == a && second == b) || (first == b && second == a)) points += m->getNumContacts();
        }
        return points;
    }

    // A rail standing on the table along x, its inner side at z = 0.44 and its bottom face on the top.
    static GameObject* Rail() {
        GameObject* rail = GameObject::Create("Rail");
        rail->transform()->SetLocalPosition({0.0f, 0.07f, 0.5f});
        rail->AddComponent<BoxCollider>()->SetSize({1.0f, 0.14f, 0.12f});
        return rail;
    }

    static const GameObject* ObjectOf(const btCollisionObject& body) {
        const auto* owner = static_cast<const PhysicsBody*>(body.getUserPointer());
        return owner ? owner->collider->gameObject() : nullptr;
    }
};

TEST_F(FlatContactTest, ACoinLaidFlatGetsItsWholeFaceAtOnceAndSleeps) {
    for (const CoinKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const float half = 0.5f * kCoinHeight * kind.scale;
        GameObject* table = Table();
        GameObject* below = Piece(kind, {0.0f, half + 0.001f, 0.0f});
        // Half a radius off the centre of the one below: a lens of the two faces carries it.
        GameObject* above = Piece(kind, {0.5f * kCoinRadius * kind.scale, 3.0f * half + 0.003f, 0.0f});

        Simulate(kFrame);
        // One step in, each face already stands on a full set of points, not on one.
        EXPECT_GE(PointsBetween(below, table), 3);
        EXPECT_GE(PointsBetween(above, below), 3);

        EXPECT_TRUE(Settle(3.0f)) << "the pair sleeps within three seconds";
        EXPECT_NEAR(below->transform()->position().y, half, 0.003f);
        EXPECT_NEAR(above->transform()->position().y, 3.0f * half, 0.004f);
        EXPECT_NEAR(above->transform()->position().x, 0.5f * kCoinRadius * kind.scale, 0.01f);
        EXPECT_GT(std::fabs(AxisOf(kind, above).y), 0.999f);
        Object::DestroyImmediate(above);
        Object::DestroyImmediate(below);
        Object::DestroyImmediate(table);
    }
}

TEST_F(FlatContactTest, AStackOfFiveBoardCoinsStandsAndSleeps) {
    // Board pieces (axis z), the big ones at the bottom.
    const float scales[] = {3.0f, 2.0f, 2.0f, 1.0f, 1.0f};
    Table();
    std::vector<GameObject*> coins;
    float top = 0.0f;
    for (float scale : scales) {
        const float half = 0.5f * kCoinHeight * scale;
        coins.push_back(Piece({"stack", 2, scale}, {0.0f, top + half + 0.001f, 0.0f}));
        top += 2.0f * half + 0.001f;
    }

    EXPECT_TRUE(Settle(5.0f)) << "the stack comes to rest";
    Simulate(5.0f);

    float rest = 0.0f;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        const float half = 0.5f * kCoinHeight * scales[i];
        const Vector3 p = coins[i]->transform()->position();
        EXPECT_NEAR(p.y, rest + half, 0.004f);
        EXPECT_LT(std::hypot(p.x, p.z), 0.2f * kCoinRadius);
        EXPECT_GT(std::fabs(AxisOf({"stack", 2, scales[i]}, coins[i]).y), 0.999f);
        rest += 2.0f * half;
    }
    EXPECT_EQ(world->awakeCount(), 0);
}

TEST_F(FlatContactTest, ATiltedCoinOnACoinsRimTipsDownOntoTheTable) {
    const CoinKind kind{"axis z", 2, 1.0f};
    Table();
    GameObject* below = Piece(kind, {0.0f, 0.5f * kCoinHeight, 0.0f});
    // Its centre lies just beyond the rim of the one below, tilted 20 degrees down away from it: only
    // its face's edge meets the coin below, which must not hold it up as if it lay flat there.
    GameObject* tilted =
        Piece(kind, {1.3f * kCoinRadius, kCoinHeight + 0.06f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, -20.0f));

    EXPECT_TRUE(Settle(4.0f));
    const Vector3 p = tilted->transform()->position();
    const float cosTilt = std::fabs(AxisOf(kind, tilted).y);
    const float sinTilt = std::sqrt(1.0f - cosTilt * cosTilt);
    // It leans: one side up on the coin below, the other down on the table, not sunk into it.
    EXPECT_GT(sinTilt, std::sin(5.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(p.y - kCoinRadius * sinTilt - 0.5f * kCoinHeight * cosTilt, 0.0f, 0.003f);
    EXPECT_GT(p.x, kCoinRadius);
    EXPECT_NEAR(below->transform()->position().y, 0.5f * kCoinHeight, 0.003f);
}

TEST_F(FlatContactTest, AFastCoinStopsOnTheTable) {
    struct Case {
        const char* name;
        float speed;
        Quaternion tilt;
        float lowest;  // how low its centre may get on the way
    };
    const Case cases[] = {
        {"flat at 5 m/s", 5.0f, Quaternion::Identity(), 0.5f * kCoinHeight - 0.003f},
        {"flat at 15 m/s", 15.0f, Quaternion::Identity(), 0.5f * kCoinHeight - 0.003f},
        // Landing on its rim it goes in a little before it turns flat, but never wholly.
        {"tilted 35 degrees at 15 m/s", 15.0f, Quaternion::Euler(0.0f, 0.0f, 35.0f), -0.5f * kCoinHeight},
        {"on its rim at 15 m/s", 15.0f, Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, 90.0f),
         0.0f},
    };
    const CoinKind kind{"axis z", 2, 1.0f};
    Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* coin = Piece(kind, {0.0f, 0.4f, 0.0f}, c.tilt);
        Body(coin)->SetContinuous(true);
        Body(coin)->SetVelocity({0.0f, -c.speed, 0.0f});
        float lowest = 1.0f;
        for (int frame = 0; frame < 120; ++frame) {
            engine.Step(kFrame);
            lowest = std::min(lowest, coin->transform()->position().y);
        }
        EXPECT_GT(lowest, c.lowest);
        EXPECT_GT(coin->transform()->position().y, 0.5f * kCoinHeight - 0.003f) << "it ends on the table";
        Object::DestroyImmediate(coin);
    }
}

TEST_F(FlatContactTest, ACoinSqueezedBetweenThePusherAndARailIsNotPushedIntoTheTable) {
    const CoinKind kind{"axis z", 2, 1.0f};
    Table();
    // A rail standing on the table and a pusher reaching below the table's top, as on the board.
    Rail();
    GameObject* pusher = GameObject::Create("Pusher");
    pusher->transform()->SetLocalPosition({0.0f, 0.15f, -0.02f});
    pusher->AddComponent<BoxCollider>()->SetSize({1.0f, 0.5f, 0.3f});
    pusher->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* coin = Piece(kind, {0.0f, 0.5f * kCoinHeight, 0.29f});
    ASSERT_TRUE(Settle(3.0f));

    // The pusher closes the gap to ten centimetres less than the coin is wide, the way a jammed pile
    // holds a coin against it: deep enough into the rail that the rail's bottom face (on the table's top)
    // is nearer than its side.
    constexpr float kSqueeze = 0.1f;
    float lowest = 1.0f;
    for (int frame = 0; frame < 90; ++frame) {
        pusher->transform()->SetLocalPosition({0.0f, 0.15f, -0.02f + kSqueeze * static_cast<float>(frame + 1) / 90.0f});
        engine.Step(kFrame);
        lowest = std::min(lowest, coin->transform()->position().y);
    }
    // Friction from both sides holds it a little into the table at worst, but the rail's bottom face
    // never takes over and pushes it down through.
    EXPECT_GT(lowest, 0.5f * kCoinHeight - 0.008f);
    EXPECT_GT(coin->transform()->position().y, 0.5f * kCoinHeight - 0.008f);
}

TEST_F(FlatContactTest, ACoinShovedDeepIntoARailIsPushedBackOutSideways) {
    const CoinKind kind{"axis z", 2, 1.0f};
    Table();
    // A rail standing on the table: its bottom face lies on the table's top.
    Rail();
    const float touching = 0.44f - kCoinRadius;
    GameObject* coin = Piece(kind, {0.0f, 0.5f * kCoinHeight, touching});
    ASSERT_TRUE(Settle(3.0f));

    // Shoved a centimetre further in every step, as far as the rail's bottom is nearer than its side.
    for (int frame = 1; frame <= 7; ++frame) {
        coin->transform()->SetLocalPosition({0.0f, 0.5f * kCoinHeight, touching + 0.01f * static_cast<float>(frame)});
        engine.Step(kFrame);
    }
    Simulate(1.0f);

    const Vector3 p = coin->transform()->position();
    EXPECT_NEAR(p.z, touching, 0.01f) << "pushed back out of the rail's side";
    EXPECT_NEAR(p.y, 0.5f * kCoinHeight, 0.004f) << "not down into the table";
}

TEST_F(FlatContactTest, AHeavyPileDoesNotPressTheBottomCoinsIntoTheTable) {
    const CoinKind kind{"axis z", 2, 1.0f};
    Table();
    std::vector<GameObject*> bottom;
    for (int layer = 0; layer < 5; ++layer) {
        const float shift = layer % 2 ? 0.5f * kCoinRadius : 0.0f;
        for (int i = 0; i < 9; ++i) {
            const Vector3 at{(static_cast<float>(i % 3) - 1.0f) * 2.05f * kCoinRadius + shift,
                             kCoinHeight * (0.5f + static_cast<float>(layer)) + 0.002f * static_cast<float>(layer + 1),
                             (static_cast<float>(i / 3) - 1.0f) * 2.05f * kCoinRadius + shift};
            GameObject* coin = Piece(kind, at);
            if (layer == 0) bottom.push_back(coin);
        }
    }

    Simulate(6.0f);

    for (GameObject* coin : bottom)
        EXPECT_GT(coin->transform()->position().y, 0.5f * kCoinHeight - 0.004f);
    EXPECT_LT(world->awakeCount(), 9) << "most of the pile sleeps";
}

TEST_F(FlatContactTest, CoinsMeetRimToRimWithinReachAndNotFurther) {
    // Two board coins in the air, the second placed beside the first; one step later they hold contact
    // points exactly when some part of one lies within a contact's reach (2 cm) of the other.
    const float half = 0.5f * kCoinHeight;
    const Quaternion upright = Quaternion::Euler(0.0f, 0.0f, 90.0f);  // its axis along x
    struct Case {
        const char* name;
        Vector3 offset;
        Quaternion tilt;
        bool touching;
    };
    const Case cases[] = {
        {"flat side by side, rims 5 mm apart", {2.0f * kCoinRadius + 0.005f, 0.0f, 0.0f}, {}, true},
        {"flat side by side, rims 5 cm apart", {2.0f * kCoinRadius + 0.05f, 0.0f, 0.0f}, {}, false},
        {"a layer up, rims 3 mm apart across", {2.0f * kCoinRadius + 0.003f, kCoinHeight, 0.0f}, {}, true},
        {"a layer up and 5 cm across", {2.0f * kCoinRadius + 0.05f, kCoinHeight, 0.0f}, {}, false},
        {"upright, its face 5 mm off the rim", {kCoinRadius + half + 0.005f, 0.0f, 0.0f}, upright, true},
        {"upright, its face 4 cm off the rim", {kCoinRadius + half + 0.04f, 0.0f, 0.0f}, upright, false},
        {"upright, its rim 5 mm over the face", {0.0f, half + kCoinRadius + 0.005f, 0.0f}, upright, true},
        {"tilted 30 degrees, its lowest rim 5 mm over the face",
         {0.0f, half + 0.5f * kCoinRadius + 0.866f * half + 0.005f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, 30.0f), true},
        {"tilted 30 degrees, 4 cm over the face",
         {0.0f, half + 0.5f * kCoinRadius + 0.866f * half + 0.04f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, 30.0f), false},
    };
    const CoinKind kind{"axis z", 2, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 at{0.0f, 1.0f, 0.0f};
        GameObject* first = Piece(kind, at);
        GameObject* second = Piece(kind, at + c.offset, c.tilt);
        Simulate(kFrame);
        EXPECT_EQ(PointsBetween(first, second) > 0, c.touching);
        Object::DestroyImmediate(second);
        Object::DestroyImmediate(first);
    }
}

}  // namespace
