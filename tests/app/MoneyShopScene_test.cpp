/*
 * Boots the whole game inside the test process and plays the shop and money screens through
 * pointer clicks. The fixture writes the settings file, starts the app and then advances it in
 * fixed steps, so waiting for the store, a video or a late answer means stepping simulated time.
 * Press finds the centre of a widget on the screen and queues a click there, after which tests
 * read the panels, the purse and the store through their shared instances. Boot has to come first
 * in a test, because those instances are used without checks.
 */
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
#include "money/CashOutPanel.h"
#include "money/MoneyPanel.h"
#include "money/RedeemPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/StoreSheetOverlay.h"
#include "platform/outside/StoreSimulator.h"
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
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/TextKeys.h"

namespace fs = std::filesystem;

namespace {

// The step is fixed, so simulated time does not depend on the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;

// The whole game booted on a fresh save with the given settings, on its first board; the player
// presses widgets with the pointer.
class MoneyShopScene : public ::testing::Test {
protected:
    // The settings must be on disk before the app is built, as the tests choose the kind of user
    // and the length of videos through them. The two seconds at the end let the first board load.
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
    // Shuts the game down while the other members, such as the data folder and the log capture,
    // still exist. The check covers a test that ended before the app was made.
    void TearDown() override {
        if (app) app->Shutdown();
    }
    // Turns seconds into whole frames and drops a remainder: 0.1 gives 6 frames, 2 gives 120.
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            app->Step(kFrame);
    }
    // The click is only queued here; the frames stepped afterwards are what deliver it and let the
    // screen react.
    void Click(Vector2 screen) {
        Input::Queue(PointerEvent{PointerEvent::Type::Click, screen, 0});
        StepSeconds(0.1);
    }
    // Clicks a place on the screen instead of calling the widget's handler, so an inactive or
    // missing widget fails here. Passing the result of Sheet directly is fine: null is reported as
    // "no widget".
    void Press(const GameObject* widget) {
        ASSERT_TRUE(widget && widget->activeInHierarchy()) << (widget ? widget->name() : "no widget") << " on screen";
        Click(widget->GetComponent<RectTransform>()->ScreenRect().center());
    }
    void Press(const Handle<Button>& button) {
        ASSERT_TRUE(button) << "button in the scene";
        Press(button->gameObject());
    }
    MainMenu& hud() { return *MainMenu::sInstance; }
    // Gives null when the HUD has no panel object of that name, so callers check the result before
    // using it.
    template <class Panel>
    Panel* PanelOf(const char* name) {
        GameObject* object = hud().PanelObject(name);
        return object ? object->GetComponent<Panel>() : nullptr;
    }
    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }
    // A widget of the store's confirmation sheet, when the sheet is up.
    static GameObject* Sheet(const char* path) {
        // Null means that the sheet is not up or has no part at this path; tests use it to check
        // that the sheet has gone.
        GameObject* sheet = GameObject::Find(StoreSheetOverlay::kObjectName);
        Transform* part = sheet ? sheet->transform()->Find(path) : nullptr;
        return part ? part->gameObject() : nullptr;
    }
    // The cast is unchecked and relies on the simulator being the store that is installed when
    // these tests boot the game.
    static StoreSimulator& store() { return static_cast<StoreSimulator&>(OutsideServices::Store()); }
    // The shop open on its first view; its first cell (pack 9, $1.99).
    const GameObjContainer* OpenShop() {
        Press(hud().bigShopBtn);
        BigShopPanel* shop = PanelOf<BigShopPanel>("bigShopPanel");
        EXPECT_TRUE(shop && hud().IsPanelOpen("bigShopPanel"));
        return shop && !shop->sellItemList.empty() ? shop->sellItemList.front()->GetComponent<GameObjContainer>()
                                                   : nullptr;
    }
    // An empty string stands for every case in which no message can be read: no box, a hidden box
    // or a box without text.
    static std::string MessageShown() {
        const MessageBox* box = MessageBox::sInstance.Get();
        return box && box->mainObj->activeInHierarchy() && box->contentText ? box->contentText->text() : "";
    }
    static std::string TextOf(const Handle<Text>& text) { return text ? text->text() : "<none>"; }

    // Members are destroyed in reverse order, so the reset declared first acts last, after the
    // app, the log capture and the folder are gone.
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};

TEST_F(MoneyShopScene, APackBoughtFromTheShopButtonLandsInThePurse) {
    Boot();
    // The opening amount is remembered, and later checks compare against it instead of a fixed
    // starting sum.
    const int coins = wallet().curCoinAmount;
    Press(hud().bigShopBtn);
    BigShopPanel* shop = PanelOf<BigShopPanel>("bigShopPanel");
    ASSERT_TRUE(shop && hud().IsPanelOpen("bigShopPanel"));
    ASSERT_EQ(shop->sellItemList.size(), std::size(BigShopPanel::showID));

    // The first cell is pack 9: 300 coins, 5 slot spins, 2 walls, 2 shakes, for $1.99.
    const GameObjContainer* cell = shop->sellItemList.front()->GetComponent<GameObjContainer>();
    
    ASSERT_NE(cell, nullptr);
    // Parts of a cell are reached by index: 5 is the price text, 3 holds the coin amount, 8 is the
    // buy button and 9 the picture.
    EXPECT_EQ(cell->GetGameObj(5)->GetComponent<Text>()->text(), "$1.99");
    EXPECT_EQ(cell->GetGameObj(3)->GetComponentInChildren<Text>()->text(), "300");
    const int walls = wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM);
    GameObject* buy = cell->GetGameObj(8);
    Press(buy);

    // The store asks first, with the pack and its price; nothing is charged yet.
    ASSERT_NE(Sheet(StoreSheetOverlay::kConfirmPath), nullptr) << "the store's confirmation is up";
    EXPECT_EQ(Sheet("Backdrop/Sheet/Price")->GetComponent<Text>()->text(), "$1.99");
    // The simulator lists no unfinished purchase before the player confirms, and the second that
    // follows shows that waiting alone adds no coins.
    EXPECT_TRUE(store().Unfinished().empty());
    StepSeconds(1);
    EXPECT_EQ(wallet().curCoinAmount, coins);
    Press(Sheet(StoreSheetOverlay::kConfirmPath));
    EXPECT_EQ(Sheet(StoreSheetOverlay::kConfirmPath), nullptr);

    // While the store answers the pack waits, and no buy button can start a second purchase.
    EXPECT_TRUE(buy->FindChild("Waiting")->activeInHierarchy());
    EXPECT_FALSE(buy->FindChild("Price")->activeInHierarchy());
    // The lock covers the buttons of every listed pack, not just the one being bought.
    for (const Handle<GameObject>& other : shop->sellItemList) {
        for (Button* button : other->GetComponentsInChildren<Button>()) EXPECT_FALSE(button->interactable());
    }
    // The button is still visible, so the click lands on it, but it must not bring the sheet up
    // again.
    Press(buy);
    EXPECT_EQ(Sheet(StoreSheetOverlay::kConfirmPath), nullptr) << "no second confirmation";
    StepSeconds(2);

    EXPECT_EQ(wallet().curCoinAmount, coins + 300);
    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), walls + 2);
    EXPECT_FALSE(hud().IsPanelOpen("bigShopPanel")) << "the shop closes after a purchase";
    // A search with rfind from position 0 matches only at the start, so the counter may show more
    // text after the amount.
    EXPECT_EQ(TextOf(hud().curCoinText).rfind(std::to_string(coins + 300), 0), 0u) << TextOf(hud().curCoinText);
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
}

TEST_F(MoneyShopScene, ACancelledPurchaseChargesNothingAndSaysSo) {
    Boot();
    const int coins = wallet().curCoinAmount;
    const GameObjContainer* cell = OpenShop();
    ASSERT_NE(cell, nullptr);
    Press(cell->GetGameObj(8));
    Press(Sheet(StoreSheetOverlay::kCancelPath));
    StepSeconds(1);

    EXPECT_EQ(Sheet(StoreSheetOverlay::kCancelPath), nullptr);
    EXPECT_EQ(wallet().curCoinAmount, coins);
    EXPECT_TRUE(store().Unfinished().empty()) << "nothing was paid";
    // The expected text comes from the language table, so the test holds for whichever language
    // the game picked.
    EXPECT_EQ(MessageShown(), LanguageCtrl::GetWordByKey(TextKeys::kPurchaseCancelled));
    EXPECT_TRUE(hud().IsPanelOpen("bigShopPanel")) << "the shop stays for another choice";
    // The cell has to return to its normal state, or the pack could not be bought after a cancel.
    EXPECT_FALSE(cell->GetGameObj(8)->FindChild("Waiting")->activeInHierarchy());
    EXPECT_TRUE(cell->GetGameObj(8)->GetComponent<Button>()->interactable());
    Press(MessageBox::sInstance->closeBtn);
    // The picture of the pack buys it too, and asks again.
    Press(cell->GetGameObj(9));
    EXPECT_NE(Sheet(StoreSheetOverlay::kConfirmPath), nullptr);
}

TEST_F(MoneyShopScene, TheSpentDailyGiftSaysWhenTheNextComes) {
    Boot();
    OpenShop();
    BigShopPanel* shop = PanelOf<BigShopPanel>("bigShopPanel");
    Press(shop->greyGiftBtn);
    const std::string message = MessageShown();
    const std::string word = LanguageCtrl::GetWordByKey(TextKeys::kNextGiftIn);
    // The word holds a '$' where the time goes. Only the part before it can be compared, because
    // the time differs from run to run.
    EXPECT_EQ(message.substr(0, word.find('$')), word.substr(0, word.find('$')));
    // A '$' left in the message would mean that the time was never filled in.
    EXPECT_EQ(message.find('$'), std::string::npos) << message;
    EXPECT_NE(message.find(':'), std::string::npos) << "a time of day: " << message;
}

TEST_F(MoneyShopScene, TheExpandedViewListsElevenPacksAndReopeningShowsTheFirstAgain) {
    Boot();
    Press(hud().bigShopBtn);
    BigShopPanel* shop = PanelOf<BigShopPanel>("bigShopPanel");
    ASSERT_NE(shop, nullptr);
    StepSeconds(0.5);
    // The button for more packs closes the list: scrolled to.
    shop->GetComponentInChildren<ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    // Press reads the button's position on the screen, so the scrolled list gets a few frames to
    // move first.
    StepSeconds(0.1);
    Press(shop->expandBtn);
    EXPECT_EQ(shop->sellItemList.size(), std::size(BigShopPanel::expandID));
    EXPECT_FALSE(shop->expandObj->activeSelf());
    // Closing and opening again must bring back the short list, although the long one was showing
    // when the shop closed.
    Press(shop->closeBtn);
    Press(hud().bigShopBtn);
    EXPECT_EQ(shop->sellItemList.size(), std::size(BigShopPanel::showID));
}

TEST_F(MoneyShopScene, ATapWithAnEmptyPurseOffersFortyCoinsForAVideo) {
    // Short times keep the test quick: 0.5 seconds to load and 2 to play make 2.5, well within the
    // 4 seconds stepped after the press.
    Boot(R"({"AD_LOAD_SECONDS": 0.5, "AD_REWARDED_SECONDS": 2})");
    wallet().curCoinAmount = 0;
    const int grants = wallet().watchAdAddCoinRemainCount;
    // The bot does not play here; it only supplies a point on the board where a tap would drop a
    // coin.
    AutoplayBot aim(1);
    const std::optional<Vector2> board = aim.PickDropBandPoint();
    ASSERT_TRUE(board);
    Click(*board);
    BuyCoinPanel* offer = PanelOf<BuyCoinPanel>("buyCoinPanel");
    ASSERT_TRUE(offer && hud().IsPanelOpen("buyCoinPanel")) << "the empty purse offers the coin offer";

    Press(offer->adBtn);
    // The video plays to its end.
    StepSeconds(4);
    // The purse was at zero, so the total is exactly the reward.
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

    // The amounts are chosen to show the formatting: 12345 needs a thousands separator, and 7
    // appears as "$7" on the bar but as "7.00" in the redeem panel.
    LocalZorbit::Instance()->AddCoin(12345);
    LocalZorbit::Instance()->AddCash(7);
    // The bar shows the new amounts only after the game has run, so a few frames pass before its
    // texts are read.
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
    // This panel opened on top of the redeem panel and must be closed before the fruit button
    // below can be pressed.
    Press(hud().PanelObject("cashOutPanel")->transform()->Find("Panel/OkBtn")->gameObject());
    EXPECT_FALSE(hud().IsPanelOpen("cashOutPanel"));
    Press(redeem->fruitBtn);
    EXPECT_TRUE(hud().IsPanelOpen("fruitPanel"));
}

// The bar's counters each open the goal of what they count, with what the bar shows.
TEST_F(MoneyShopScene, TheMoneyBarsCountersOpenTheirGoals) {
    Boot(R"({"ATTRIBUTION_USER_TYPE": 1})");
    LocalZorbit::Instance()->AddCoin(12345);
    LocalZorbit::Instance()->AddCash(7);
    StepSeconds(0.2);
    MoneyPanel* bar = MoneyPanel::sInstance;
    ASSERT_NE(bar, nullptr);
    // Each row names its widgets by pointers to members, so one loop can press a counter on the
    // bar and read the matching part and value of the goal panel.
    struct Case {
        Handle<Button> MoneyPanel::*button;
        Handle<GameObject> CashOutPanel::*part;
        Handle<Text> CashOutPanel::*value;
        const char* shows;
    };
    const Case cases[] = {
        {&MoneyPanel::cashBtn, &CashOutPanel::cashPart, &CashOutPanel::curCashText, "$7"},
        {&MoneyPanel::coinBtn, &CashOutPanel::coinPart, &CashOutPanel::curCoinText, "12,345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Press(bar->*c.button);
        CashOutPanel* goals = PanelOf<CashOutPanel>("cashOutPanel");
        ASSERT_TRUE(goals && hud().IsPanelOpen("cashOutPanel"));
        EXPECT_TRUE((goals->*c.part)->activeInHierarchy());
        EXPECT_EQ(TextOf(goals->*c.value), c.shows);
        // Both rows use the same panel, so it has to be closed before the next counter is pressed.
        Press(goals->closeBtn);
        EXPECT_FALSE(hud().IsPanelOpen("cashOutPanel"));
    }
}

TEST_F(MoneyShopScene, AMoneyUserAnswerThatComesLateShowsTheMoneyButtons) {
    // The answer turns into a money user after 4 seconds. Boot steps only 2, so the first checks
    // still see an ordinary user, and the 5 seconds stepped later carry the game past the change.
    Boot(R"({"ATTRIBUTION_USER_TYPE": 8, "ATTRIBUTION_MONEY_AFTER_SECONDS": 4})");
    ASSERT_FALSE(GameMain::IsMoneyModel());
    EXPECT_FALSE(hud().redeemBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(MoneyPanel::sInstance->cashBtn->gameObject()->activeInHierarchy());
    StepSeconds(5);
    ASSERT_TRUE(GameMain::IsMoneyModel());
    // The buttons must appear on the board that is already open, without a restart.
    EXPECT_TRUE(hud().redeemBtn->gameObject()->activeInHierarchy());
    EXPECT_TRUE(MoneyPanel::sInstance->cashBtn->gameObject()->activeInHierarchy());
}

}  // namespace
