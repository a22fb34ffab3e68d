/*
 * Checks the slot machine from the spin counters to the payout. The spin count and board level
 * decide whether the jackpot is forced; otherwise a weighted draw runs, in which results the drop
 * pools cannot pay for are switched off and results 9 and 10 are raised by a cool-down factor. The
 * result then sets pending pops and board calls, and these keep the machine busy until they are
 * worked off. Key kinds and fruit use draws of their own, each with its own bias or level limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawStatistics.h"
#include "EconomyTestContext.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsStore.h"

// Fixture slot table ("DazoZeva_LHjRewardOther"), results 1..12:
//   weight    10 0 5 10 2 4 8 16 10 20 5 5
//   keyWeight  0 50 3 3 5 5 5 5  1  1 2 2
// Jackpot rows (min, max): (5, 10), (8, 15), (10, 20), (12, 30).
// The drop-cash table draws coin 7 (reward 7); the drop-coin table coins 8 and 9 (rewards 8 and 9).
namespace {

const std::vector<int> kWeights = {10, 0, 5, 10, 2, 4, 8, 16, 10, 20, 5, 5};

class SlotTest : public ::testing::Test {
protected:
    CoinCtrl& wallet() { return context.wallet(); }

    // What the drop tables' pools can still cover.
    static void SetDropAmounts(int cash, int coins) {
        // Coin drops add up rewards 8 and 9, so reward 9 is set to 0 and `coins` is the exact
        // total.
        EconomyTestContext::SetAmountLeft(7, cash);
        EconomyTestContext::SetAmountLeft(8, coins);
        EconomyTestContext::SetAmountLeft(9, 0);
    }

    // The weights of the results in `off` are 0, the others as in the table (results 9 and 10 times k).
    static std::vector<int> Expected(const std::vector<int>& off, int k = 1) {
        // Works on a copy, since the table is shared by all tests. Result r sits at index r - 1,
        // so entries 8 and 9 are results 9 and 10.
        std::vector<int> weights = kWeights;
        weights[8] *= k;
        weights[9] *= k;
        for (int result : off)
            weights[result - 1] = 0;
        return weights;
    }

    EconomyTestContext context;
};

// At board level 1 the row is (5, 10). Spin 10 reaches the maximum and forces the jackpot;
// reaching the minimum of 5 does not.
TEST_F(SlotTest, JackpotIsForcedOnTheSpinThatReachesMaxCount) {
    std::vector<int> forced;
    for (int spin = 1; spin <= 10; ++spin) {
        wallet().AddLHJPlayCount();
        if (wallet().IsHasLHJReward2()) forced.push_back(spin);
    }
    EXPECT_EQ(forced, std::vector<int>{10});
    EXPECT_EQ(wallet().GetLHJPoolID(), CoinCtrl::LHJ_JACKPOT);
}

TEST_F(SlotTest, JackpotRowByBoardLevel) {
    struct Case {
        int userLevel;
        int spins;
        bool forced;
    };
    // Each level is tried one spin before its maximum and on it. Levels outside the table use the
    // nearest row: 0 takes the first (10 spins), 7 the last (30).
    const Case cases[] = {{1, 9, false}, {1, 10, true},  {2, 14, false}, {2, 15, true}, {4, 29, false},
                          {4, 30, true}, {7, 29, false}, {7, 30, true},  {0, 10, true}, {1, 0, false}};
    for (const Case& c : cases) {
        wallet().userLevel = c.userLevel;
        wallet().lhjLifePlayCount = c.spins;
        EXPECT_EQ(wallet().IsHasLHJReward2(), c.forced)
            << "board level " << c.userLevel << ", spin " << c.spins;
    }
}

TEST_F(SlotTest, TheBoardLevelUpRestartsTheCount) {
    wallet().lhjLifePlayCount = 10;
    ASSERT_TRUE(wallet().IsHasLHJReward2());
    // LevelUp sets the count to 0 and moves to the level 2 row, so the next spin is 1 of 15.
    wallet().LevelUp();
    wallet().AddLHJPlayCount();
    EXPECT_FALSE(wallet().IsHasLHJReward2());
}

// A result stays in the draw only while the pools cover its full payout: cash 25 for result 3 and
// 10 for 4, coins 500, 300, 75 and 25 for results 5 to 8. With cash 15 and coins 80, results 4, 7
// and 8 remain. The other cases stand just below and at each limit. Result 1 is off in all of
// them.
TEST_F(SlotTest, CashAndCoinGates) {
    struct Case {
        int cash;
        int coins;
        std::vector<int> off;
    };
    const Case cases[] = {
        {15, 80, {1, 3, 5, 6}},  // the worked example
        {9, 1000, {1, 3, 4}},
        {10, 1000, {1, 3}},
        {24, 1000, {1, 3}},
        {25, 1000, {1}},
        {100, 24, {1, 5, 6, 7, 8}},
        {100, 25, {1, 5, 6, 7}},
        {100, 74, {1, 5, 6, 7}},
        {100, 75, {1, 5, 6}},
        {100, 299, {1, 5, 6}},
        {100, 300, {1, 5}},
        {100, 499, {1, 5}},
        {100, 500, {1}},
        {-3, -3, {1, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SetDropAmounts(c.cash, c.coins);
        EXPECT_EQ(wallet().GetLHJOtherWeights(), Expected(c.off))
            << "cash " << c.cash << ", coins " << c.coins;
    }
}

TEST_F(SlotTest, OrdinaryDrawFollowsTheGatedWeights) {
    SetDropAmounts(15, 80);  // results 1, 3, 5, 6 off
    const std::vector<int> weights = Expected({1, 3, 5, 6});
    std::vector<int> counts(12, 0);
    for (int i = 0; i < 20000; ++i)
        ++counts[wallet().GetLHJOtherReward() - 1];
    for (int result : {1, 2, 3, 5, 6})
        EXPECT_EQ(counts[result - 1], 0) << "result " << result;
    std::vector<double> probabilities;
    // Held as a double so that the division below does not round down to 0.
    const double total = CoinCtrl::GetTotalWeight(weights);
    for (int weight : weights)
        probabilities.push_back(weight / total);
    // Seven results remain, with weights 10, 8, 16, 10, 20, 5 and 5 (74 in total), hence six
    // degrees of freedom. Result 2 is out through its own table weight of 0.
    EXPECT_LT(DrawStatistics::ChiSquared(counts, probabilities), DrawStatistics::Critical999(6));
}

TEST_F(SlotTest, NothingAvailableGivesResultOne) {
    // Covers a table without any weight and then an empty one. Both fall back to index 0, which is
    // result 1.
    wallet().lhjWeightList.assign(3, CLHJWeight{});
    EXPECT_EQ(wallet().GetLHJOtherReward(), 1);
    wallet().lhjWeightList.clear();
    EXPECT_EQ(wallet().GetLHJOtherReward(), 1);
}

TEST_F(SlotTest, CoolDownSequenceAfterABigCoinWin) {
    // The draw happens when a spin starts; lowering and the new value follow when it ends.
    wallet().ReduceLhjRatioK();
    wallet().RestLhjRatioK(6);
    std::vector<int> seen;
    for (int spin = 0; spin < 7; ++spin) {
        const std::vector<int> weights = wallet().GetLHJOtherWeights();
        ASSERT_EQ(weights[9], 2 * weights[8]);
        // Dividing by the table weight of 10 recovers the factor: 110 / 10 = 11. It falls by 2 per
        // spin until it reaches 1, and result 10 does not set it again.
        seen.push_back(weights[8] / kWeights[8]);
        wallet().ReduceLhjRatioK();
        wallet().RestLhjRatioK(10);
    }
    EXPECT_EQ(seen, (std::vector<int>{11, 9, 7, 5, 3, 1, 1}));
}

TEST_F(SlotTest, CoolDownValues) {
    struct Case {
        int before;
        int result;
        int after;
    };
    // Results 5 and 6 set the factor to 11 and result 7 sets it to 9, even when that lowers it
    // from 11. Results 8 and 2 leave it alone.
    const Case cases[] = {{1, 7, 9}, {1, 5, 11}, {3, 6, 11}, {11, 7, 9}, {4, 8, 4}, {1, 2, 1}};
    for (const Case& c : cases) {
        PrefsStore::SetInt("lhj_ratio_K", c.before);
        wallet().RestLhjRatioK(c.result);
        EXPECT_EQ(wallet().GetLhjRatioK(), c.after) << c.before << " after result " << c.result;
    }
    PrefsStore::SetInt("lhj_ratio_K", 2);
    // 2 - 2 would be 0, which would wipe out the weights of results 9 and 10, so the factor is
    // held at 1.
    wallet().ReduceLhjRatioK();
    EXPECT_EQ(wallet().GetLhjRatioK(), 1) << "never below 1";
    PrefsStore::SetInt("lhj_ratio_K", 500);
    EXPECT_EQ(wallet().GetLhjRatioK(), 11) << "a strange stored value is held to 1..11";
}

TEST_F(SlotTest, GrantsByResult) {
    struct Case {
        int result;
        int cash;
        int coins;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, 0, 0, {}},
        {2, 0, 0, {"ClearAll"}},
        {3, 25, 0, {"PopReward"}},
        {4, 10, 0, {"PopReward"}},
        {5, 0, 500, {"PopReward"}},
        {6, 0, 300, {"PopReward"}},
        {7, 0, 75, {"PopReward"}},
        {8, 0, 25, {"PopReward"}},
        {10, 0, 0, {"PopReward"}},
        {11, 0, 0, {"AddSuperShake", "PopReward"}},
        {12, 0, 0, {"PopShootReward"}},
        {13, 0, 0, {}},
    };
    for (const Case& c : cases) {
        RecordingBoardLink& board = context.AttachBoard();
        // The wallet lives on through the loop, so calls and pending amounts are reset to keep
        // each result's effect separate.
        board.calls.clear();
        wallet().lhjPopCashAmount = 0;
        wallet().lhjPopCoinAmount = 0;
        wallet().GetLHJReward(c.result);
        EXPECT_EQ(wallet().lhjPopCashAmount, c.cash) << "result " << c.result;
        EXPECT_EQ(wallet().lhjPopCoinAmount, c.coins) << "result " << c.result;
        EXPECT_EQ(board.calls, c.calls) << "result " << c.result;
    }
}

TEST_F(SlotTest, FruitResultDropsADrawnFruit) {
    RecordingBoardLink& board = context.AttachBoard();
    // At board level 1 only fruit 1 and 2 are unlocked, so either may drop. The fruit is added
    // before the pop starts.
    wallet().GetLHJReward(9);
    ASSERT_EQ(board.calls.size(), 2u);
    EXPECT_TRUE(board.calls[0] == "AddNewFruit(1)" || board.calls[0] == "AddNewFruit(2)") << board.calls[0];
    EXPECT_EQ(board.calls[1], "PopReward");
}

TEST_F(SlotTest, PendingPopsKeepTheMachineBusyAcrossARestart) {
    wallet().GetLHJReward(4);
    EXPECT_TRUE(wallet().IsLHJInWork());
    context.Restart();
    EXPECT_EQ(context.wallet().lhjPopCashAmount, 10);
    EXPECT_TRUE(context.wallet().IsLHJInWork());
    // Only 10 pops are pending, so the last two calls run against an empty count.
    for (int i = 0; i < 12; ++i)
        context.wallet().RemoveLHJPopCashAmount();
    EXPECT_EQ(context.wallet().lhjPopCashAmount, 0) << "never below 0";
    EXPECT_EQ(PrefsStore::GetInt("lhj_pop_cash_amount", -1), 0);
    EXPECT_FALSE(context.wallet().IsLHJInWork());
}

// Each cause of a busy machine is switched on alone and off again before the next: pending pops, a
// running clear, the board's shooting state and a paused game.
TEST_F(SlotTest, BusyStatesOfTheBoard) {
    EXPECT_FALSE(wallet().IsLHJInWork());
    wallet().AddLHJPopCoinAmount(1);
    EXPECT_TRUE(wallet().IsLHJInWork());
    wallet().RemoveLHJPopCoinAmount();
    wallet().StartClearCourt();
    EXPECT_TRUE(wallet().IsLHJInWork());
    wallet().EndClearCourt();

    RecordingBoardLink& board = context.AttachBoard();
    EXPECT_FALSE(wallet().IsLHJInWork());
    board.shootState = true;
    EXPECT_TRUE(wallet().IsLHJInWork());
    board.shootState = false;
    board.pauseGame = true;
    EXPECT_TRUE(wallet().IsLHJInWork());
}

TEST_F(SlotTest, SpinCountersNeverBelowZero) {
    wallet().AddLHJPlayChance(2);
    wallet().AddLHJPlayChance();
    EXPECT_EQ(wallet().lhjCanPlayCount, 3);
    // Three chances are available and five are used, so the last two must change nothing.
    for (int i = 0; i < 5; ++i)
        wallet().UseLHJPlayChance();
    EXPECT_EQ(wallet().lhjCanPlayCount, 0);
    EXPECT_EQ(PrefsStore::GetInt("lhj_can_play_count", -1), 0);

    wallet().AddLHJPlayCountInLife();
    wallet().AddLHJPlayCountInLife();
    wallet().LevelUp();
    // This lifetime count is separate from lhjLifePlayCount, which LevelUp does reset.
    EXPECT_EQ(wallet().GetLHJPlayCountInLife(), 2) << "never restarts";
}

class KeyTypeTest : public SlotTest {
protected:
    int SecondKinds(int draws) {
        int second = 0;
        for (int i = 0; i < draws; ++i) {
            const int kind = wallet().GetRandomKeyType();
            // EXPECT is needed here because GoogleTest's ASSERT macros work only in functions
            // returning void.
            EXPECT_TRUE(kind == 1 || kind == 2);
            second += kind == 2 ? 1 : 0;
        }
        return second;
    }
};

TEST_F(KeyTypeTest, BiasDecidesTheSecondKind) {
    // The chance of the second kind is (bias - 1) percent, held between 0 and 99: 51 gives 50
    // percent, while 100 and 250 both give 99. The first kind thus stays possible at any bias
    // tried.
    const std::pair<int, double> cases[] = {{0, 0.0}, {1, 0.0}, {51, 0.5}, {100, 0.99}, {250, 0.99}};
    for (const auto& [bias, p] : cases) {
        PrefsStore::SetInt("collect_key_random_k", bias);
        const int second = SecondKinds(10000);
        EXPECT_TRUE(DrawStatistics::WithinBinomialBound(second, 10000, p))
            << "bias " << bias << ": " << second;
    }
}

// Results 2 and 9 add key weights 50 and 1, making 51. Results 0 and 13 have no row and add
// nothing. Clearing brings the chance of the second kind back to 0.
TEST_F(KeyTypeTest, SpinResultsAddTheirKeyWeight) {
    wallet().AddRandomKeyType(2);
    wallet().AddRandomKeyType(9);
    wallet().AddRandomKeyType(0);
    wallet().AddRandomKeyType(13);
    EXPECT_EQ(PrefsStore::GetInt("collect_key_random_k"), 51);
    wallet().ClearRandomKeyType();
    EXPECT_EQ(SecondKinds(1000), 0);
}

// Fixture fruit: 1 and 2 from board level 1, 3 from level 3, 4 from level 5, 5 never (weight 0).
class FruitTest : public SlotTest {
protected:
    std::vector<int> CountFruit(int draws) {
        // Six entries let the fruit id serve as the index, with entry 0 unused; at() throws if an
        // unexpected id is drawn.
        std::vector<int> counts(6, 0);
        for (int i = 0; i < draws; ++i)
            ++counts.at(wallet().GetRandomFruitID());
        return counts;
    }
};

// Unlocked fruit have equal weights, so the share shrinks as more unlock: 1/2 at levels 1 and 2,
// 1/3 at level 3, 1/4 at level 5.
TEST_F(FruitTest, LockedFruitAreNeverDrawn) {
    for (int level : {1, 2}) {
        wallet().userLevel = level;
        const std::vector<int> counts = CountFruit(3000);
        EXPECT_EQ(counts[3] + counts[4] + counts[5], 0) << "board level " << level;
        EXPECT_TRUE(DrawStatistics::WithinBinomialBound(counts[1], 3000, 0.5));
    }
    wallet().userLevel = 3;
    std::vector<int> counts = CountFruit(3000);
    EXPECT_EQ(counts[4], 0);
    EXPECT_TRUE(DrawStatistics::WithinBinomialBound(counts[3], 3000, 1.0 / 3));
    wallet().userLevel = 5;
    counts = CountFruit(4000);
    EXPECT_TRUE(DrawStatistics::WithinBinomialBound(counts[4], 4000, 0.25));
    EXPECT_EQ(counts[5], 0);
}

TEST_F(FruitTest, FruitIdsStopAt35) {
    wallet().fruitWeightList.assign(40, CFruitWeight{});
    // Only the fortieth row can be drawn, which would be fruit 40, and the returned id is held to
    // 35.
    wallet().fruitWeightList[39].weight = 1;
    EXPECT_EQ(wallet().GetRandomFruitID(), 35);
}

}  // namespace
