#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardSceneWorld.h"
#include "board/CoinManager.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"

namespace {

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
        EXPECT_FALSE(banner->activeSelf());
        c.show(*board);
        world.Step();
        EXPECT_TRUE(banner->activeInHierarchy());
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
    world.StepSeconds(1.5f);
    EXPECT_TRUE(GameObject::Find("SuperShake")->activeInHierarchy()) << "the banner shows first";
    EXPECT_FALSE(MainMenu::sInstance->IsPanelOpen("superShakePanel"));
    world.StepSeconds(1.5f);
    EXPECT_TRUE(MainMenu::sInstance->IsPanelOpen("superShakePanel"));
}

}  // namespace
