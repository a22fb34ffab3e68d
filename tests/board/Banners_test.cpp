/*
 * Opens real board scenes through BoardSceneWorld and checks what the scene files and the board
 * code do together: which banner object an event switches on, when it goes away, and where the
 * reward icons start and land. Time moves only when a test steps the world, so each check falls at
 * a known moment after the event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardSceneWorld.h"
#include "board/CoinManager.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace {

// The call takes the board as a parameter, so the lambdas in the table capture nothing.
struct BannerCase {
    const char* banner;
    std::function<void(CoinManager&)> show;
};

// Every board event with a banner shows its own picture over the table for a moment, then hides it.
TEST(BoardBanners, EachEventShowsItsBannerThenHidesIt) {
    BoardSceneWorld world;
    ASSERT_TRUE(world.Open("Theme2"));
    CoinManager* board = CoinManager::sInstance;
    ASSERT_NE(board, nullptr);
    const BannerCase cases[] = {
        {"NewFruit", [](CoinManager& b) { b.ShowFruitAni(); }},
        {"Jackpot", [](CoinManager& b) { b.ShowJacketPotAni(); }},
        {"BigWin", [](CoinManager& b) { b.ShowBarAni(); }},
        {"WallsUp", [](CoinManager& b) { b.ShowWallTextAni(); }},
        {"ShakeIt", [](CoinManager& b) { b.ShowShakeTextAni(); }},
        {"TenCoins", [](CoinManager& b) { b.ShowNickelTextAni(); }},
        {"KeyFound", [](CoinManager& b) { b.ShowKeyTextAni(); }},
    };
    GameObject* banners = GameObject::Find("Banners");
    ASSERT_NE(banners, nullptr);
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.banner);
        GameObject* banner = banners->FindChild(c.banner);
        ASSERT_NE(banner, nullptr);
        // Without this, a banner left on from the start would pass the check after the event.
        EXPECT_FALSE(banner->activeSelf());
        c.show(*board);
        world.Step();
        // Being seen needs the parents active too, so the whole chain is checked here; for hiding,
        // the banner's own flag must be off.
        EXPECT_TRUE(banner->activeInHierarchy());
        // Also lets this banner finish before the next case starts.
        world.StepSeconds(2.0f);
        EXPECT_FALSE(banner->activeSelf());
    }
}

TEST(BoardBanners, TheSuperShakeBannerOpensTheRewardPanelWhenItIsDone) {
    BoardSceneWorld world;
    ASSERT_TRUE(world.Open("Theme1"));
    ASSERT_NE(CoinManager::sInstance, nullptr);
    ASSERT_NE(MainMenu::sInstance, nullptr);
    CoinManager::sInstance->AddSuperShake();
    // The two waits bracket the change: 1.5 s after the event the banner is up and the panel
    // closed, at 3 s the panel is open.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(GameObject::Find("SuperShake")->activeInHierarchy()) << "the banner shows first";
    EXPECT_FALSE(MainMenu::sInstance->IsPanelOpen("superShakePanel"));
    world.StepSeconds(1.5f);
    EXPECT_TRUE(MainMenu::sInstance->IsPanelOpen("superShakePanel"));
}


// The reward icons of the super-shake panel fly from the middle of the screen to what they fill: coins
// to the coin counter (top left), item uses to the item buttons (right edge, shake below wall).
TEST(BoardFlyIcons, TheyFlyFromTheScreenMiddleToTheCounterAndTheItemButtons) {
    BoardSceneWorld world;
    ASSERT_TRUE(world.Open("Theme1"));
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector2 screen{1080.0f, 1920.0f};
    auto at = [&](const char* point) {
        const GameObject* object = GameObject::Find(std::string("FlyPoints/") + point);
        EXPECT_NE(object, nullptr) << point;
        // A lambda that returns a value cannot use ASSERT, so a missing point is reported above
        // and a zero vector stands in to avoid reading through null.
        const Vector3 p = object ? camera->WorldToScreenPoint(object->transform()->position(), screen) : Vector3{};
        // Turns pixels into fractions of the screen: (540, 960) becomes (0.5, 0.5).
        return Vector2{p.x / screen.x, p.y / screen.y};
    };
    const Vector2 start = at("PanelCentre");
    EXPECT_NEAR(start.x, 0.5f, 0.05f);
    EXPECT_NEAR(start.y, 0.5f, 0.05f);
    const Vector2 counter = at("CoinCounter");
    EXPECT_LT(counter.x, 0.15f);
    EXPECT_LT(counter.y, 0.1f) << "screen y runs down from the top";
    const Vector2 wall = at("WallButton");
    const Vector2 shake = at("ShakeButton");
    EXPECT_GT(wall.x, 0.85f);
    EXPECT_GT(shake.x, 0.85f);
    // Wall above shake, as the smaller y is the higher one.
    EXPECT_LT(wall.y, shake.y);
}

}  // namespace
