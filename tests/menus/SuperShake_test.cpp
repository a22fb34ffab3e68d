/*
 * Tests the shake reward panel in two parts: the random draw alone, by counting many draws, and
 * the panel that shows a drawn set and pays it out. Both name a set by the same short string, such
 * as "shake+15", which is how a test asks for one and recognises it. Since the draw is random, the
 * panel tests reopen the panel until the wanted set turns up. Payouts are then measured as
 * differences in the wallet and as logged requests for flying icons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PanelTestWorld.h"
#include "board/FlyEffectCtrl.h"
#include "menus/SuperShakePanel.h"
#include "platform/clock/Random.h"

namespace {

// The three sets a draw worth 40 can give.
std::string Outcome(const SuperShakePanel::PickedRewards& picked) {
    // Kinds are written in list order and repeats are kept, so one shake use with 15 coins gives
    // "shake+15" and coins alone give "40". A coin bundle left in the list would give a name that
    // matches no expected set.
    std::string kinds;
    for (int kind : picked.rewardList) {
        if (kind == SuperShakePanel::KIND_WALL_USE) kinds += "wall+";
        if (kind == SuperShakePanel::KIND_SHAKE_USE) kinds += "shake+";
        if (kind == SuperShakePanel::KIND_COIN_BUNDLE) kinds += "bundle+";
    }
    return kinds + std::to_string(picked.coinAmount);
}

TEST(SuperShakeDrawTest, ThreeOutcomesWithOddsOfAThirdFourNinthsAndTwoNinths) {
    // A fixed seed makes the counts the same on each run.
    Random::Seed(20260302);
    constexpr int kDraws = 18000;
    std::map<std::string, int> counts;
    for (int i = 0; i < kDraws; ++i)
        ++counts[Outcome(SuperShakePanel::PickRewards())];

    const std::map<std::string, double> expected = {
        {"wall+10", 1.0 / 3}, {"shake+15", 4.0 / 9}, {"40", 2.0 / 9}};
    // This must come before the loop, because counts[outcome] adds an entry for an outcome that
    // was not drawn and would hide the wrong size.
    EXPECT_EQ(counts.size(), expected.size()) << "no other outcome appears";
    for (const auto& [outcome, p] : expected) {
        // Five standard deviations of the binomial count: a fault in the draw moves it far further.
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        // For the wall set 18000 / 3 = 6000 draws are expected, sigma is sqrt(4000), about 63, and
        // so about 316 either way is accepted.
        EXPECT_NEAR(counts[outcome], kDraws * p, 5 * sigma) << outcome;
    }
}

class SuperShakePanelTest : public PanelTestWorld {
protected:
    SuperShakePanelTest() {
        BuildBoard();
        // No icons to fly: each flying icon asked for shows as one logged line naming its type.
        GameObject::Create("FlyEffectCtrl")->AddComponent<FlyEffectCtrl>();
        panel = MakePanel<SuperShakePanel>("SuperShakePanel");
        Step();
    }

    // UpdateUI is called directly so that the new set is there at once, without waiting for a
    // frame.
    void Open() {
        panel->gameObject()->SetActive(true);
        panel->UpdateUI();
    }
    // Draws again until the panel shows the wanted set.
    void OpenWith(const std::string& outcome) {
        // The rarest set has odds of 2/9, so missing it 200 times in a row is (7/9)^200, far below
        // one in a billion.
        for (int i = 0; i < 200; ++i) {
            Open();
            if (Outcome({panel->rewardList, panel->coinAmount}) == outcome) return;
        }
        // FAIL leaves only this helper, which must return void for it; the calling test goes on.
        FAIL() << "no " << outcome << " in 200 draws";
    }
    std::vector<std::string> CellTexts() const {
        std::vector<std::string> texts;
        for (const Handle<GameObject>& cell : panel->rewardCells) {
            // Cells are read through their children's names. The coin cell has an empty name,
            // which is why its text ends in a space, as in "15 ".
            const Text* amount = cell->transform()->Find("Amount")->gameObject()->GetComponent<Text>();
            const Text* name = cell->transform()->Find("Name")->gameObject()->GetComponent<Text>();
            texts.push_back(amount->text() + " " + name->text());
        }
        return texts;
    }
    // Counts since the log was last cleared, so clear it before the step to be measured.
    int Flown(int type) const {
        return log.Count(Debug::Level::Error,
                         "FlyEffect: no icon, start or target point for type " + std::to_string(type));
    }

    SuperShakePanel* panel = nullptr;
};

TEST_F(SuperShakePanelTest, ShowsOneCellPerItemUseAndOneForTheCoinsAndTheThanksButtonAfterTwoSeconds) {
    ASSERT_NE(panel, nullptr);
    OpenWith("shake+15");
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"1 Shake", "15 "}));
    EXPECT_FALSE(Shown(panel->thanksBtn));
    // 1.9 s and then 2.1 s in total bracket the two-second mark without depending on the exact
    // frame.
    StepSeconds(1.9);
    EXPECT_FALSE(Shown(panel->thanksBtn));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(panel->thanksBtn));

    OpenWith("wall+10");
    Step();
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"1 Wall", "10 "})) << "the earlier cells are gone";
    EXPECT_FALSE(Shown(panel->thanksBtn)) << "hidden again for the new showing";
}

TEST_F(SuperShakePanelTest, ThanksAndCloseGrantTheSetOnceAndTheAdvertDoublesIt) {
    struct Case {
        const char* outcome;
        std::function<void(SuperShakePanel&)> take;
        int coins, wallUses, shakeUses;
        std::vector<int> icons;
    };
    const auto advert = [](SuperShakePanel& p) {
        p.showRewardedAd = [](std::function<void()> onRewarded) { onRewarded(); };
        p.adBtn->Click();
    };
    // Doubling covers coins and item uses alike: "shake+15" gives 30 coins and 2 shakes. The icons
    // do not double; one flies for each type granted, 1 for coins, 2 for shakes and 3 for walls.
    const Case cases[] = {
        {"shake+15", advert, 30, 0, 2, {1, 2}},
        {"wall+10", [](SuperShakePanel& p) { p.OnCloseClick(); }, 10, 1, 0, {1, 3}},
        {"40", [](SuperShakePanel& p) { p.OnThanksClick(); }, 40, 0, 0, {1}},
        {"wall+10", advert, 20, 2, 0, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        OpenWith(c.outcome);
        // The wallet keeps its content from case to case, so the amounts are noted before each
        // payout.
        const int coins = wallet().curCoinAmount;
        const int walls = wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM);
        const int shakes = wallet().GetItemCanUseAmount(CoinCtrl::SHAKE_ITEM);
        log.lines.clear();

        c.take(*panel);
        panel->OnCloseClick();  // a second press in the same frame grants nothing more

        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_EQ(wallet().curCoinAmount - coins, c.coins);
        EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM) - walls, c.wallUses);
        EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::SHAKE_ITEM) - shakes, c.shakeUses);
        for (int type = 1; type <= 3; ++type) {
            const bool wanted = std::find(c.icons.begin(), c.icons.end(), type) != c.icons.end();
            EXPECT_EQ(Flown(type), wanted ? 1 : 0) << "icon " << type;
        }
    }
}

TEST_F(SuperShakePanelTest, AFailedAdvertGrantsNothingAndTheSingleRewardIsStillThere) {
    OpenWith("shake+15");
    const int coins = wallet().curCoinAmount;
    // An advert that does not call back stands for one that failed or was broken off.
    panel->showRewardedAd = [](std::function<void()>) {};
    panel->adBtn->Click();
    Step();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(wallet().curCoinAmount, coins);

    // The failed advert must not use up the set: closing now still pays the single 15 coins and
    // one shake.
    panel->OnCloseClick();
    EXPECT_EQ(wallet().curCoinAmount - coins, 15);
    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::SHAKE_ITEM), 1);
}

}  // namespace
