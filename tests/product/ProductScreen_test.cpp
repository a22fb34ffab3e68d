/*
 * Boots the whole game on a temporary save folder and plays the prize screen with clicks, from the
 * board to the screen and back. Time moves only when a test steps frames, so waits are counted in
 * game seconds of 60 frames. Results are read from the widgets, from the live singletons, from the
 * stored preferences and from the analytics log on disk. Tests reach the screen through the
 * board's button or through the forced show after a jackpot, and look the panel up again after
 * each change of scene. One test also restarts the game on the same folder to see what was kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "product/ProductRewardCtrl.h"
#include "product/FloatMsg.h"
#include "product/ProductRewardPanel.h"
#include "product/SpinDraw.h"
#include "support/GameStateReset.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;
using ProductReward::ProductRewardPanel;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game booted on a save folder as a money user (attribution user type 3), driven by pointer
// clicks at the screen points of the widgets, as a player's finger would.
class ProductScreen : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override {
        if (app) app->Shutdown();
    }

    // Also used for the restart, where dir is unchanged and the new game therefore finds the old
    // save. The fixed seed makes the random draws repeatable from run to run.
    void Boot() {
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 5;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        Step(3);
    }
    // Takes the game down without committing the frame in progress, as a kill would, and starts it again.
    void KillAndRestart() {
        // Has to come before Shutdown, so that the frame in progress is dropped before the game is
        // taken down. The global state is reset after the old app is gone and before the new one
        // boots.
        PrefsStore::Abandon();
        app->Shutdown();
        app.reset();
        GameStateReset::Reset();
        Boot();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app->Step(kFrame);
    }
    // Cuts off to whole frames, so 1.0 gives 60 steps. No real waiting takes place.
    void RunSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0)); }
    // Tests the condition before each frame and once more at the end. A condition that already
    // holds costs no frame, and one that comes true in the last frame still counts.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            app->Step(kFrame);
        }
        return done();
    }
    std::string Scene() const { return SceneManager::GetActiveScene().name; }

    // Looks the panel up on each call and gives null while the screen is not open. A pointer kept
    // from before a trip to the board would belong to the old scene.
    ProductRewardPanel* Screen() const {
        GameObject* object = GameObject::Find("ProductRewardPanel");
        return object ? object->GetComponent<ProductRewardPanel>() : nullptr;
    }
    // A click at the button's screen point; the button must be on screen.
    void Press(const Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name() << " is hidden";
        const RectTransform* rect = button->gameObject()->GetComponent<RectTransform>();
        Input::Queue(PointerEvent{PointerEvent::Type::Click, rect->ScreenRect().center(), 0});
        Step(2);
    }
    // Can be called again after going home, as it first waits for the board's HUD to exist.
    void OpenScreenFromTheBoard() {
        ASSERT_TRUE(RunUntil([] { return MainMenu::sInstance != nullptr; }, 5.0));
        Step(2);
        Press(MainMenu::sInstance->productBtn.Get());
        ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr; }, 2.0))
            << Scene() << " " << log.Texts(Debug::Level::Error).size() << " " << log.Texts(Debug::Level::Warning).size();
        Step(2);
    }
    // Scrolls to the bottom, where the sign-in button is. Press needs the button's centre at a
    // point on the screen that can be clicked.
    void ShowTheEnd() {
        if (ScrollRect* scroll = Screen()->scroll.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
        Step(2);
    }
    // The popup ignores taps until its opening steps are over, so the wait of 2.3 seconds comes
    // before the press.
    void CloseThePopup() {
        RunSeconds(2.3);
        Press(Screen()->rewardCloseBtn.Get());
        EXPECT_FALSE(Screen()->IsRewardShown());
    }
    // Reads the file anew on each call and counts over all of it, so the result is a total since
    // the save folder was created and not since the last call.
    int Reports(const std::string& code) const {
        std::ifstream in(app->dataDir() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            // Parsing without exceptions turns a line that is not valid JSON into a discarded
            // value, which is not an object and so is not counted.
            const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
            if (report.is_object() && report.value("operationCode", "") == code) ++count;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse. The environment value is therefore
    // set before SetUp boots the game, and the app goes away while its folder and the log capture
    // still exist.
    GameStateReset reset;
    ScopedEnv moneyUser{"COINPUSHER_ATTRIBUTION_USER_TYPE", "3"};
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};

// The player's board as the HUD shows it.
struct BoardState {
    int coins = 0;
    int boardLevel = 0;
    int expLevel = 0;
    int exp = 0;
    // Lets a test compare the whole board in one check, so a change in any of the four numbers
    // shows up.
    friend bool operator==(const BoardState&, const BoardState&) = default;
};
BoardState ReadBoard() {
    const CoinCtrl& wallet = *CoinCtrl::sInstance;
    // The values fill BoardState by position, so their order has to follow its fields: coins,
    // board level, experience level, experience.
    return {wallet.curCoinAmount, wallet.userLevel, wallet.newLevel, wallet.curExp};
}

TEST_F(ProductScreen, TheFirstJackpotForcesTheScreenAndItsHomeButtonGoesBackToTheBoard) {
    ASSERT_TRUE(RunUntil([] { return MainMenu::sInstance != nullptr; }, 5.0));
    // Kept so that the way home can be checked to lead to this very board and not just to some
    // scene other than the prize screen.
    const std::string board = Scene();
    // The next board spin is the jackpot, as on a save 29 spins in with one chance waiting.
    CoinCtrl::sInstance->lhjLifePlayCount = 29;
    PrefsStore::SetInt("lhj_life_play_count", 29);
    MainMenu::sInstance->AddLhjCount();
    // The jackpot's level-ups are taken first, with their close buttons, as a player does.
    auto levelUpTaken = [this] {
        MainMenu* hud = MainMenu::sInstance;
        GameObject* panel = hud ? hud->PanelObject("levelUpPanel") : nullptr;
        if (panel && panel->activeInHierarchy()) {
            if (Transform* close = panel->transform()->Find("Panel/CloseBtn"))
                Press(close->gameObject()->GetComponent<Button>());
        }
        return Screen() != nullptr;
    };
    ASSERT_TRUE(RunUntil(levelUpTaken, 60.0)) << "no forced show after the jackpot";
    EXPECT_EQ(Scene(), "ProductReward");
    EXPECT_EQ(Reports("bonus_show"), 1);
    // The mark that keeps this forced show from coming a second time, which the end of the test
    // waits for.
    EXPECT_EQ(PrefsStore::GetInt("first_clear_out_show_product_panel"), 1);
    EXPECT_EQ(ProductRewardCtrl::sInstance->IsFreeSpin(), true) << "the screen has its free spin to offer";
    Step(10);
    // Taken after the jackpot and its level-ups, so a difference later on can only come from the
    // prize screen or the way back.
    const BoardState before = ReadBoard();

    Press(Screen()->homeBtn.Get());
    ASSERT_TRUE(RunUntil([this, &board] { return Scene() == board && MainMenu::sInstance; }, 3.0)) << Scene();
    EXPECT_EQ(ReadBoard(), before);
    // Read once the board is up again. Together with the unchanged scene name it shows that the
    // player returned to the running board.
    EXPECT_FALSE(InitScene::bFirstShow) << "the board was chosen as on a first show";
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);

    // The forced show after a clear-all happens once per install.
    RunSeconds(5.0);
    EXPECT_EQ(Scene(), board);
    EXPECT_EQ(Reports("bonus_show"), 1);
}

TEST_F(ProductScreen, LeavingSetsTheHudsReturnAnimationAndAFirstShow) {
    OpenScreenFromTheBoard();
    EXPECT_EQ(Reports("bonus_show"), 1);
    // Both flags are cleared after the screen has opened, so that what is seen afterwards was set
    // by the home button.
    InitScene::bFirstShow = false;
    MainMenu::IsShowProductSceneCloseAni = false;
    Press(Screen()->homeBtn.Get());
    EXPECT_TRUE(MainMenu::IsShowProductSceneCloseAni);
    // Press steps two frames, in which the scene may already have changed and the flag may have
    // been used up. Either result is accepted for that reason.
    EXPECT_TRUE(InitScene::bFirstShow || Scene() != "ProductReward");
    ASSERT_TRUE(RunUntil([] { return MainMenu::sInstance != nullptr; }, 3.0));
    EXPECT_NE(Scene(), "ProductReward") << "closing always leads to the board";
}

TEST_F(ProductScreen, TheSignInIsTakenOnceADay) {
    OpenScreenFromTheBoard();
    ProductRewardCtrl& ctrl = *ProductRewardCtrl::sInstance;
    const int spinsBefore = ctrl.GetRewardSpinCount();
    ShowTheEnd();
    Press(Screen()->signBtn.Get());
    EXPECT_EQ(ctrl.GetSignDay(), 1);
    EXPECT_EQ(Reports("checkin"), 1);
    EXPECT_EQ(ctrl.GetRewardSpinCount(), spinsBefore + 1) << "day 1 gives an extra spin";
    EXPECT_TRUE(Screen()->IsRewardShown());
    CloseThePopup();

    // The same day: the button is off and pressing it changes nothing.
    ShowTheEnd();
    EXPECT_FALSE(Screen()->signBtn->interactable());
    // Goes through because Press asks for a visible button and not for an enabled one. The click
    // is really sent, and the unchanged counts show that it did nothing.
    Press(Screen()->signBtn.Get());
    EXPECT_EQ(ctrl.GetSignDay(), 1);
    EXPECT_EQ(Reports("checkin"), 1);
    const Text* countdown = Screen()->signTimeText.Get();
    ASSERT_NE(countdown, nullptr);
    EXPECT_NE(countdown->text().find(':'), std::string::npos) << "the time to the next sign-in shows";

    // The next game day, back on the screen: day 2 can be signed.
    PropCtrl::ForceRefreshDay();
    Press(Screen()->homeBtn.Get());
    OpenScreenFromTheBoard();
    ShowTheEnd();
    ASSERT_TRUE(Screen()->signBtn->interactable());
    Press(Screen()->signBtn.Get());
    EXPECT_EQ(ctrl.GetSignDay(), 2);
    EXPECT_EQ(Reports("checkin"), 2);
}

// What a spin can pay, summed: pieces, extra spins and the stock handed out.
struct Paid {
    int gift1 = 0, gift2 = 0, extraSpins = 0, dailySpins = 0, stockUsed = 0;
    friend bool operator==(const Paid&, const Paid&) = default;
};
Paid ReadPaid() {
    const ProductRewardCtrl& ctrl = *ProductRewardCtrl::sInstance;
    Paid paid{ctrl.GetGift1Amount(), ctrl.GetGift2Amount(), ctrl.GetRewardSpinCount(),
              PrefsStore::GetInt("product_reward_spin_count", 2), 0};
    // GetUseAmount is the stock left, so the full amount minus it is what was handed out, summed
    // over all the products.
    for (const CProduct& product : ctrl.productList) paid.stockUsed += product.amount - product.GetUseAmount();
    return paid;
}

TEST_F(ProductScreen, ASpinIsPaidOnceAcrossAKillInTheMiddleOfIt) {
    OpenScreenFromTheBoard();
    const Paid before = ReadPaid();
    Press(Screen()->spinBtn.Get());
    // The payment is made when the spin starts and not when the wheel stops. This is why the
    // totals can be compared while it is still turning.
    ASSERT_TRUE(Screen()->spinDraw->IsSpining());
    RunSeconds(1.0);
    ASSERT_TRUE(Screen()->spinDraw->IsSpining()) << "still spinning when the game dies";
    const Paid decided = ReadPaid();
    // One of the two daily spins is gone already, so a kill cannot give it back.
    EXPECT_EQ(decided.dailySpins, before.dailySpins - 1);
    EXPECT_GT(decided.stockUsed, before.stockUsed) << "the first spin pays its field at once";

    KillAndRestart();
    EXPECT_EQ(ReadPaid(), decided) << "what was paid before the kill is kept, and only that";

    // Back on the screen the spin is not offered or paid again: one free spin was used.
    OpenScreenFromTheBoard();
    // Long enough for a spin that was wrongly taken up again to show in the totals.
    RunSeconds(6.0);
    EXPECT_EQ(ReadPaid(), decided);
    EXPECT_FALSE(ProductRewardCtrl::sInstance->IsFreeSpin());
    EXPECT_TRUE(ProductRewardCtrl::sInstance->IsWatchADSpin());
}

TEST_F(ProductScreen, PiecesShowAsWholePrizesAndTenths) {
    struct Case {
        int gift1, gift2;
        const char *text1, *text2;
        float fill1, fill2;
    };
    // Ten pieces make one whole prize, so 37 pieces read as 3.7 and fill 37 of 100, and 125 read
    // as 12.5 and fill 125 of 200. Whole numbers show no decimal, as 30 pieces give "3/10". The
    // last row is past the caps and shows 99 and 195 pieces.
    const Case cases[] = {{37, 0, "3.7/10", "0/20", 0.37f, 0.0f}, {30, 125, "3/10", "12.5/20", 0.3f, 0.625f},
                          {140, 300, "9.9/10", "19.5/20", 0.99f, 0.975f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text1);
        // Stored before the screen is opened, because each round checks what a newly opened screen
        // shows.
        PrefsStore::SetInt("iphone11_puzzle_amount", c.gift1);
        PrefsStore::SetInt("airpods_puzzle_amount", c.gift2);
        OpenScreenFromTheBoard();
        EXPECT_EQ(Screen()->gift1Text->text(), c.text1);
        EXPECT_EQ(Screen()->gift2Text->text(), c.text2);
        EXPECT_NEAR(Screen()->gift1Fill->fillAmount, c.fill1, 1e-4f);
        EXPECT_NEAR(Screen()->gift2Fill->fillAmount, c.fill2, 1e-4f);
        Press(Screen()->homeBtn.Get());
    }
}

TEST_F(ProductScreen, TheTickerAlternatesItsLinesEveryThreeSecondsAndShowsTheOwnWinNextButOne) {
    OpenScreenFromTheBoard();
    const ProductReward::FloatMsg* ticker = Screen()->floatMsg.Get();
    ASSERT_NE(ticker, nullptr);
    auto alpha = [](const Text* line) {
        const CanvasGroup* group = line->gameObject()->GetComponent<CanvasGroup>();
        // A line without a CanvasGroup counts as fully visible.
        return group ? group->alpha : 1.0f;
    };
    const Text* head = ticker->headText.Get();
    const Text* tail = ticker->tailText.Get();
    ASSERT_TRUE(head && tail);
    RunSeconds(1.0);
    const std::string first = head->text();
    EXPECT_NE(first.find(" successfully redeemed "), std::string::npos) << first;
    EXPECT_FLOAT_EQ(alpha(head), 1.0f);
    EXPECT_FLOAT_EQ(alpha(tail), 0.0f);
    // At about one second the head line is shown, and three seconds later the change to the tail
    // line is over, with one fully visible and the other fully hidden.
    RunSeconds(3.0);
    EXPECT_NE(tail->text(), "");
    EXPECT_FLOAT_EQ(alpha(tail), 1.0f);
    EXPECT_FLOAT_EQ(alpha(head), 0.0f);
    EXPECT_EQ(head->text(), first) << "the head line keeps its message while it fades";

    // The player's own win follows the message about to be shown.
    Press(Screen()->spinBtn.Get());
    ASSERT_TRUE(RunUntil([this] { return Screen()->IsRewardShown(); }, 8.0));
    // Entry 0 is the message about to be shown, so the player's own win belongs at entry 1. A list
    // that is too short gives an empty text, which fails the check below instead of reading past
    // the end.
    const std::string own = ticker->contentList().size() > 1 ? ticker->contentList()[1] : "";
    EXPECT_EQ(own.rfind(ProductRewardCtrl::sInstance->GetUserName() + " successfully redeemed ", 0), 0u) << own;
}

TEST_F(ProductScreen, ADoubleSpinShowsItsTwoPrizesOneAfterTheOtherAndThenLetsThePlayerGoHome) {
    OpenScreenFromTheBoard();
    ProductRewardCtrl& ctrl = *ProductRewardCtrl::sInstance;
    // Every spin lands on the lucky field.
    PrefsStore::SetInt("first_product_spin", 1);
    for (CWeight& field : ctrl.spinWeightList) field.weight = 0;
    ctrl.spinWeightList[ProductRewardCtrl::LUCK_FIELD].weight = 1;
    const int luckStock = ctrl.FindProduct(ProductRewardCtrl::PRODUCT_LUCK)->GetUseAmount();
    Press(Screen()->spinBtn.Get());
    const ProductReward::SpinDraw* draw = Screen()->spinDraw.Get();
    // The lucky product's stock is taken at the press, long before the two popups appear.
    EXPECT_EQ(ctrl.FindProduct(ProductRewardCtrl::PRODUCT_LUCK)->GetUseAmount(), luckStock - 1);

    std::vector<std::string> shown;
    for (int popup = 0; popup < 2; ++popup) {
        ASSERT_TRUE(RunUntil([this] { return Screen()->IsRewardShown(); }, 12.0)) << "popup " << popup;
        shown.push_back(Screen()->rewardName->text());
        EXPECT_EQ(draw->curPosIndex, ProductRewardCtrl::LUCK_FIELD) << "the main selector stays on the lucky field";
        // Pressed while the popup is open, to show that the home button does nothing until both
        // prizes have been seen.
        Press(Screen()->homeBtn.Get());
        EXPECT_EQ(Scene(), "ProductReward") << "no way out while the double spin is shown";
        // Closed, the first prize makes way for the second at once.
        RunSeconds(2.3);
        Press(Screen()->rewardCloseBtn.Get());
    }
    // The draw counts as spinning until the second popup is closed, and only then does the home
    // button work again.
    ASSERT_TRUE(RunUntil([draw] { return !draw->IsSpining(); }, 2.0));
    EXPECT_FALSE(Screen()->IsRewardShown());
    EXPECT_EQ(shown.size(), 2u);
    Press(Screen()->homeBtn.Get());
    EXPECT_TRUE(RunUntil([this] { return Scene() != "ProductReward" && MainMenu::sInstance; }, 3.0));
}

TEST_F(ProductScreen, TheFirstSpinShowsTheTenPiecesItPaid) {
    OpenScreenFromTheBoard();
    Press(Screen()->spinBtn.Get());
    ASSERT_TRUE(RunUntil([this] { return Screen()->IsRewardShown(); }, 8.0));
    const ProductRewardCtrl& ctrl = *ProductRewardCtrl::sInstance;
    EXPECT_EQ(Screen()->spinDraw->curPosIndex, ProductRewardCtrl::FIRST_SPIN_FIELD);
    // The save starts with no pieces, so the total equals the ten that the first spin pays. Ten
    // pieces are one whole prize, which the label below shows as "1/10".
    EXPECT_EQ(ctrl.GetGift1Amount(), 10);
    EXPECT_EQ(Screen()->rewardName->text(), "10 Phone Pieces");
    EXPECT_EQ(Screen()->gift1Text->text(), "1/10");
    EXPECT_EQ(Reports("spin"), 1);
    EXPECT_EQ(Reports("IPhone_puzzle"), 1);
    // The popup holds for its two steps, then closes with a tap.
    Press(Screen()->rewardCloseBtn.Get());
    EXPECT_TRUE(Screen()->IsRewardShown());
    CloseThePopup();
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
}

}  // namespace
