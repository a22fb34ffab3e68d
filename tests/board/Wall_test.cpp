#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "BoardSceneWorld.h"
#include "board/Bumpers.h"
#include "board/CoinManager.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameStateReset.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The wall under a parent that offsets and scales it, as the board scene has it; frames move the fake
// clock along with game time, so the wall item's end time passes as it would in play.
class WallTest : public ::testing::Test {
protected:
    WallTest() {
        engine = std::make_unique<Engine>(
            Engine::Settings{std::filesystem::path(COINPUSHER_FIXTURES_DIR) / "board_machinery"});
        CoinCtrl::Init();
        GameObject* parent = GameObject::Create("Side");
        parent->transform()->SetPosition({0.0f, -1.0f, 1.5f});
        parent->transform()->SetLocalScale({1.0f, 0.5f, 1.0f});
        GameObject* object = GameObject::Create("Wall", parent->transform());
        object->SetTag("Bumpers");
        object->transform()->SetLocalPosition({0.4f, Bumpers::lowHeight, 0.2f});
        wall = object->AddComponent<Bumpers>();
        engine->Step(kFrame);
    }
    ~WallTest() override { engine.reset(); }

    float Height() const { return wall->transform()->localPosition().y; }

    // Steps frames for the given seconds; the distinct heights the wall took meanwhile.
    std::set<float> Run(float seconds) {
        std::set<float> heights;
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            clock.clock().Advance(kFrame);
            engine->Step(kFrame);
            heights.insert(Height());
        }
        return heights;
    }

    GameStateReset gameState;
    ScopedLogCapture log;
    ScopedFakeClock clock{DateTime::FromParts(2026, 3, 2, 8, 0, 0)};
    ScopedMemoryStore store;
    std::unique_ptr<Engine> engine;
    Bumpers* wall = nullptr;
};

TEST_F(WallTest, RisesInAboutFiftyOneStepsAndSinksWhenTheItemRunsOut) {
    CoinCtrl::sInstance->UpdateItemCDTime(CoinCtrl::WALL_ITEM);
    wall->OpenWall();
    EXPECT_TRUE(wall->isOpenWall);

    std::set<float> rising = Run(2.4f);
    EXPECT_LT(Height(), Bumpers::hightHeight) << "still rising after 2.4 s";
    rising.merge(Run(0.3f));
    EXPECT_FLOAT_EQ(Height(), Bumpers::hightHeight);
    EXPECT_NEAR(static_cast<int>(rising.size()), 51, 1);
    // Only the height moves; x and z stay where the scene put them.
    EXPECT_FLOAT_EQ(wall->transform()->localPosition().x, 0.4f);
    EXPECT_FLOAT_EQ(wall->transform()->localPosition().z, 0.2f);

    Run(CoinCtrl::WALL_ITEM_SECONDS - 4.0f);
    EXPECT_FLOAT_EQ(Height(), Bumpers::hightHeight) << "up while the item runs";
    EXPECT_TRUE(wall->isOpenWall);
    Run(2.0f + 1.0f + 2.7f);
    EXPECT_FALSE(wall->isOpenWall);
    EXPECT_FLOAT_EQ(Height(), Bumpers::lowHeight);
}

TEST_F(WallTest, AfterARestartAnActiveWallStartsUpAndSinksOnlyWhenItsTimeHasPassed) {
    CoinCtrl::sInstance->UpdateItemCDTime(CoinCtrl::WALL_ITEM);
    clock.clock().Advance(CoinCtrl::WALL_ITEM_SECONDS - 10.0);
    wall->SetWallState(CoinCtrl::sInstance->IsOpenWallItem());
    EXPECT_TRUE(wall->isOpenWall);
    EXPECT_FLOAT_EQ(Height(), Bumpers::hightHeight) << "up at once, no rise";

    Run(9.0f);
    EXPECT_FLOAT_EQ(Height(), Bumpers::hightHeight);
    Run(1.0f + 1.1f);  // the item ends; the next check starts the sink
    EXPECT_FALSE(wall->isOpenWall);
    EXPECT_LT(Height(), Bumpers::hightHeight);
    Run(2.7f);
    EXPECT_FLOAT_EQ(Height(), Bumpers::lowHeight);
}

TEST_F(WallTest, BoughtAgainWhileSinkingTurnsRoundWithoutAJump) {
    wall->SetWallState(true);  // item not running: the first check sinks it
    Run(1.3f);
    ASSERT_FALSE(wall->isOpenWall);
    const float sinkingAt = Height();
    ASSERT_LT(sinkingAt, Bumpers::hightHeight);
    ASSERT_GT(sinkingAt, Bumpers::lowHeight);

    CoinCtrl::sInstance->UpdateItemCDTime(CoinCtrl::WALL_ITEM);
    wall->OpenWall();
    Run(0.1f);
    EXPECT_GE(Height(), sinkingAt);
    Run(2.6f);
    EXPECT_FLOAT_EQ(Height(), Bumpers::hightHeight) << "the old sink no longer pulls it down";
}

// World height of the top face of an object's box collider.
float TopOf(const GameObject& object) {
    const BoxCollider* box = object.GetComponent<BoxCollider>();
    if (!box) return -100.0f;
    return object.transform()->TransformPoint(box->center() + Vector3{0.0f, box->size().y * 0.5f, 0.0f}).y;
}

// On the board the lowered wall stands behind the side rails, no higher than they are, and the raised
// one well above them (a coin on its edge is 0.3 tall), so only the wall item changes what the sides
// hold.
TEST(WallOfTheBoardScene, TheLoweredWallHidesBehindTheRailsAndTheRaisedOneStandsWellAboveThem) {
    BoardSceneWorld world;
    ASSERT_TRUE(world.Open("Theme1"));
    Bumpers* wall = CoinManager::sInstance ? CoinManager::sInstance->bumperWall.Get() : nullptr;
    ASSERT_NE(wall, nullptr);
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const GameObject* rail = GameObject::Find(std::string(side) + "Rail");
        const GameObject* panel = wall->gameObject()->FindChild(std::string(side) + "Wall");
        ASSERT_TRUE(rail && panel);
        const float railTop = TopOf(*rail);
        EXPECT_GE(railTop, 0.15f) << "a stack of three coins stays on";
        wall->SetWallState(false);
        EXPECT_LE(TopOf(*panel), railTop);
        EXPECT_GE(TopOf(*panel), railTop - 0.05f) << "its top edge shows behind the rail";
        wall->SetWallState(true);
        EXPECT_GE(TopOf(*panel), railTop + 0.3f);
        EXPECT_GT(std::abs(panel->transform()->position().z), std::abs(rail->transform()->position().z))
            << "outside the play field";
    }
}

}  // namespace
