#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AutoplayBot.h"
#include "app/GameApp.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "core/PropCtrl.h"
#include "money/LocalZorbit.h"
#include "money/MoneyPanel.h"
#include "money/RedeemPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "shop/BigShopPanel.h"
#include "shop/BuyCoinPanel.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"
#include "ui/GameObjContainer.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game booted on a fresh save with the given settings, on its first board; the player
// presses widgets with the pointer.
class MoneyShopScene : public ::testing::Test {
protected:
    void Boot(const std::string& settings = "{}") {
        const fs::path save = dir.Path() / "save";
        fs::create_directories(save);
        std::ofstream(save / "settings.json") << settings;
        GameApp::Options options;
        options.dataDir = save;
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 5;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        StepSeconds(2);
        ASSERT_NE(MainMenu::sInstance, nullptr) << "a board scene is loaded";
    }
    void TearDown() override {
        if (app) app->Shutdown();
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            app->Step(kFrame);
    }
    void Click(Vector2 screen) {
        Input::Queue(PointerEvent{PointerEvent::Type::Click, screen, 0});
        StepSeconds(0.1);
    }
    void Press(const GameObject* widget) {
        ASSERT_TRUE(widget && widget->activeInHierarchy()) << (widget ? widget->name() : "no widget") << " on screen";
        Click(widget->GetComponent<RectTransform>()->ScreenRect().center());
    }
    void Press(const Handle<Button>& button) {
        ASSERT_TRUE(button) << "button in the scene";
        Press(button->gameObject());
    }
    MainMenu& hud() { return *MainMenu::sInstance; }
    template <class Panel>
    Panel* PanelOf(const char* name) {
        GameObject* object = hud().PanelObject(name);
        return object ? object->GetComponent<Panel>() : nullptr;
    }
    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }
    static std::string TextOf(const Handle<Text>& text) { return text ? text->text() : "<none>"; }

    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};

TEST_F(MoneyShopScene, APackBoughtFromTheShopButtonLandsInThePurse) {
    Boot();
    const int coins = wallet().curCoinAmount;
    Press(hud().bigShopBtn);
    BigShopPanel* shop = PanelOf<BigShopPanel>("bigShopPanel");
    ASSERT_TRUE(shop && hud().IsPanelOpen("bigShopPanel"));
    ASSERT_EQ(shop->sellItemList.size(), std::size(BigShopPanel::showID));

    // The first cell is pack 9: 300 coins, 5 slot spins, 2 walls, 2 shakes, for $1.99.
    const GameObjContainer* cell = shop->sellItemList.front()->GetComponent<GameObjContainer>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetGameObj(5)->GetComponent<Text>()->text(), "$1.99");
    EXPECT_EQ(cell->GetGameObj(3)->GetComponentInChildren<Text>()->text(), "300");
    const int walls = wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM);
    Press(cell->GetGameObj(8));
    StepSeconds(2);

    EXPECT_EQ(wallet().curCoinAmount, coins + 300);
    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), walls + 2);
    EXPECT_FALSE(hud().IsPanelOpen("bigShopPanel")) << "the shop closes after a purchase";
    EXPECT_EQ(TextOf(hud().curCoinText).rfind(std::to_string(coins + 300), 0), 0u) << TextOf(hud().curCoinText);
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
}

TEST_F(MoneyShopScene, TheExpandedViewListsElevenPacksAndReopeningShowsTheFirstAgain) {
    Boot();
    Press(hud().bigShopBtn);
    BigShopPanel* shop = PanelOf<BigShopPanel>("bigShopPanel");
    ASSERT_NE(shop, nullptr);
    StepSeconds(0.5);
    // The button for more packs closes the list: scrolled to.
    shop->GetComponentInChildren<ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    StepSeconds(0.1);
    Press(shop->expandBtn);
    EXPECT_EQ(shop->sellItemList.size(), std::size(BigShopPanel::expandID));
    EXPECT_FALSE(shop->expandObj->activeSelf());
    Press(shop->closeBtn);
    Press(hud().bigShopBtn);
    EXPECT_EQ(shop->sellItemList.size(), std::size(BigShopPanel::showID));
}

TEST_F(MoneyShopScene, ATapWithAnEmptyPurseOffersFortyCoinsForAVideo) {
    Boot(R"({"AD_LOAD_SECONDS": 0.5, "AD_REWARDED_SECONDS": 2})");
    wallet().curCoinAmount = 0;
    const int grants = wallet().watchAdAddCoinRemainCount;
    AutoplayBot aim(1);
    const std::optional<Vector2> board = aim.PickDropBandPoint();
    ASSERT_TRUE(board);
    Click(*board);
    BuyCoinPanel* offer = PanelOf<BuyCoinPanel>("buyCoinPanel");
    ASSERT_TRUE(offer && hud().IsPanelOpen("buyCoinPanel")) << "the empty purse offers the coin offer";

    Press(offer->adBtn);
    // The video plays to its end.
    StepSeconds(4);
    EXPECT_EQ(wallet().curCoinAmount, 40);
    EXPECT_EQ(wallet().watchAdAddCoinRemainCount, grants - 1);
    EXPECT_FALSE(hud().IsPanelOpen("buyCoinPanel"));
}

TEST_F(MoneyShopScene, AMoneyUserSeesTheBarAndTheRedeemPanelWithTheGoals) {
    Boot(R"({"ATTRIBUTION_USER_TYPE": 1})");
    ASSERT_TRUE(GameMain::IsMoneyModel());
    MoneyPanel* bar = MoneyPanel::sInstance;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->cashBtn->gameObject()->activeInHierarchy());
    EXPECT_TRUE(bar->coinBtn->gameObject()->activeInHierarchy());

    LocalZorbit::Instance()->AddCoin(12345);
    LocalZorbit::Instance()->AddCash(7);
    StepSeconds(0.2);
    ASSERT_TRUE(PropCtrl::IsSuperVersion3()) << "a new installation books its rewards itself";
    EXPECT_EQ(TextOf(bar->coinText), "12,345");
    EXPECT_EQ(TextOf(bar->cashText), "$7");

    Press(hud().redeemBtn);
    RedeemPanel* redeem = PanelOf<RedeemPanel>("redeemPanel");
    ASSERT_TRUE(redeem && hud().IsPanelOpen("redeemPanel"));
    EXPECT_EQ(TextOf(redeem->coinProgressText), "12,345/9,000,000");
    EXPECT_EQ(TextOf(redeem->cashProgressText), "7.00/100.00");
    EXPECT_EQ(TextOf(redeem->fruitProgressText), "0/36");

    // The cash goal is not reached: the goal panel explains it. The fruit view opens from the panel.
    Press(redeem->cashBtn);
    EXPECT_TRUE(hud().IsPanelOpen("cashOutPanel"));
    Press(hud().PanelObject("cashOutPanel")->transform()->Find("Panel/OkBtn")->gameObject());
    EXPECT_FALSE(hud().IsPanelOpen("cashOutPanel"));
    Press(redeem->fruitBtn);
    EXPECT_TRUE(hud().IsPanelOpen("fruitPanel"));
}

TEST_F(MoneyShopScene, AMoneyUserAnswerThatComesLateShowsTheMoneyButtons) {
    Boot(R"({"ATTRIBUTION_USER_TYPE": 8, "ATTRIBUTION_MONEY_AFTER_SECONDS": 4})");
    ASSERT_FALSE(GameMain::IsMoneyModel());
    EXPECT_FALSE(hud().redeemBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(MoneyPanel::sInstance->cashBtn->gameObject()->activeInHierarchy());
    StepSeconds(5);
    ASSERT_TRUE(GameMain::IsMoneyModel());
    EXPECT_TRUE(hud().redeemBtn->gameObject()->activeInHierarchy());
    EXPECT_TRUE(MoneyPanel::sInstance->cashBtn->gameObject()->activeInHierarchy());
}

}  // namespace
