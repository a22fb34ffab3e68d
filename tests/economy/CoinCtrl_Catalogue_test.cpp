/*
 * Checks how the wallet draws coins, picks the reward behind a piece, fills a fresh board and
 * counts what lies on it. Each test changes the amounts left in the reward pools through
 * EconomyTestContext, calls the wallet, and then reads the returned ids, the public counters or
 * the stored keys. Random results are judged over many draws, either with a chi-squared limit or
 * with a binomial bound. The fill and board tests derive from the same fixture and so start from
 * the same catalogue. Restart is used to tell what was stored from what was only held in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "DrawStatistics.h"
#include "EconomyTestContext.h"
#include "core/DataMgr.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsStore.h"

// The fixture catalogue: coins 1 and 2 carry rewards 1 and 2, coin 3 is a points piece (reward 3),
// coin 4 never fills up (reward 4), coin 5 carries reward 5 or else 6, coin 6 carries none; the shake
// pieces 37 and 38 carry rewards 10 and 11.
namespace {

constexpr int kDraws = 20000;

// GoogleTest builds a new fixture object for each test, so amounts and counts are set up inside
// the test that needs them.
class CatalogueTest : public ::testing::Test {
protected:
    // Fetches the wallet from the context on each call instead of keeping a reference, so it also
    // works after context.Restart().
    CoinCtrl& wallet() { return context.wallet(); }

    // The draw is passed as a callable, so one helper serves all the wallet's draw methods. An id
    // that was not drawn is missing from the map, and reading it with [] gives 0, which the "not
    // drawn" checks rely on.
    template <class Draw>
    std::map<int, int> CountDraws(Draw draw, int n = kDraws) {
        std::map<int, int> counts;
        for (int i = 0; i < n; ++i)
            ++counts[draw()];
        return counts;
    }

    EconomyTestContext context;
};

TEST_F(CatalogueTest, GetRandomIndexNeverDrawsAZeroWeight) {
    std::vector<int> counts(4, 0);
    // Rows 1 and 3 share the whole weight of 10, so each expects half of the 20000 draws.
    for (int i = 0; i < kDraws; ++i)
        ++counts[CoinCtrl::GetRandomIndex({0, 5, 0, 5})];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    EXPECT_TRUE(DrawStatistics::WithinBinomialBound(counts[1], kDraws, 0.5)) << counts[1];
}

TEST_F(CatalogueTest, GetRandomIndexWithoutWeightsGivesTheFirstRow) {
    // The cases are all zero, empty, a single row and a negative weight. Without a positive total
    // there is nothing to draw from, and index 0 is the fallback.
    const std::vector<std::vector<int>> lists = {{0, 0, 0}, {}, {7}, {0, -3, 0}};
    for (const std::vector<int>& weights : lists) {
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(CoinCtrl::GetRandomIndex(weights), 0);
    }
}

TEST_F(CatalogueTest, GetRandomIndexFollowsTheWeights) {
    const std::vector<int> weights = {1, 6, 3, 10};
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < kDraws; ++i)
        ++counts[CoinCtrl::GetRandomIndex(weights)];
    // The weights add up to 20, so the shares are 1/20, 6/20, 3/20 and 10/20. Four outcomes leave
    // three degrees of freedom, hence Critical999(3).
    const double chi = DrawStatistics::ChiSquared(counts, {0.05, 0.3, 0.15, 0.5});
    EXPECT_LT(chi, DrawStatistics::Critical999(3));
}

TEST_F(CatalogueTest, DropCashSizeIsMostlyOne) {
    std::vector<int> counts(3, 0);
    for (int i = 0; i < kDraws; ++i) {
        const int size = CoinCtrl::GetDropCashSize();
        // These must be ASSERTs: size - 1 indexes a vector of three, so a size outside 1 to 3 has
        // to end the test before the write.
        ASSERT_GE(size, 1);
        ASSERT_LE(size, 3);
        ++counts[size - 1];
    }
    EXPECT_LT(DrawStatistics::ChiSquared(counts, {0.90, 0.07, 0.03}), DrawStatistics::Critical999(2));
}

TEST_F(CatalogueTest, TapDrawSkipsKindsWithoutRewards) {
    // Tap weights: coin 1 60, coin 5 30, coin 2 10, coin 6 50 (coin 6 carries no reward).
    std::map<int, int> counts = CountDraws([&] { return wallet().CreateClickCoin(); });
    EXPECT_EQ(counts[6], 0);
    // Without coin 6 the weights total 60 + 30 + 10 = 100. Had its 50 stayed in the total, the
    // shares would be 0.4, 0.2 and 0.07.
    EXPECT_LT(DrawStatistics::ChiSquared({counts[1], counts[5], counts[2]}, {0.6, 0.3, 0.1}),
              DrawStatistics::Critical999(2));

    // Coin 1's reward used up: it drops out; coin 5 stays while its second reward has some left.
    EconomyTestContext::SetAmountLeft(1, 0);
    // SetAmountLeft takes a reward id, not a coin id. This empties only the first of coin 5's two
    // rewards.
    EconomyTestContext::SetAmountLeft(5, 0);
    counts = CountDraws([&] { return wallet().CreateClickCoin(); });
    EXPECT_EQ(counts[1], 0);
    // With coin 1 out, 30 and 10 remain, which gives 30/40 and 10/40.
    EXPECT_LT(DrawStatistics::ChiSquared({counts[5], counts[2]}, {0.75, 0.25}),
              DrawStatistics::Critical999(1));
}

TEST_F(CatalogueTest, DropAndShakeDraws) {
    std::map<int, int> coins = CountDraws([&] { return wallet().CreateDropCoin(); });
    EXPECT_LT(DrawStatistics::ChiSquared({coins[8], coins[9]}, {0.7, 0.3}), DrawStatistics::Critical999(1));
    std::map<int, int> cash = CountDraws([&] { return wallet().CreateDropCash(); }, 100);
    EXPECT_EQ(cash[7], 100);
    // Shake weights: 37 75, 38 25, 99 100 (not in the catalogue, so never drawn).
    std::map<int, int> shake = CountDraws([&] { return wallet().GetShakeItemID(); });
    // Its table weight of 100 equals 37 and 38 together, so if the row counted, about half the
    // draws would land on it.
    EXPECT_EQ(shake[99], 0);
    EXPECT_LT(DrawStatistics::ChiSquared({shake[37], shake[38]}, {0.75, 0.25}),
              DrawStatistics::Critical999(1));

    // Every shake piece used up: all weights 0, so the first row.
    EconomyTestContext::SetAmountLeft(10, 0);
    EconomyTestContext::SetAmountLeft(11, 0);
    shake = CountDraws([&] { return wallet().GetShakeItemID(); }, 100);
    EXPECT_EQ(shake[37], 100);
}

// CreateRewardID takes the first reward in the kind's list that has a positive amount left. For
// coin 5 that is 5, then 6 once 5 is empty, and -1 when 6 stands at -2.
TEST_F(CatalogueTest, RewardOfANewPieceFollowsTheListOrder) {
    EXPECT_EQ(wallet().CreateRewardID(5), 5);
    EconomyTestContext::SetAmountLeft(5, 0);
    EXPECT_EQ(wallet().CreateRewardID(5), 6);
    EconomyTestContext::SetAmountLeft(6, -2);
    EXPECT_EQ(wallet().CreateRewardID(5), -1);
    EXPECT_EQ(wallet().CreateRewardID(6), -1) << "a kind without rewards";
}

TEST_F(CatalogueTest, CatalogueEntryQueries) {
    CoinType coinType;
    // Reward 5 is listed twice on purpose: the sum counts it twice, -2 + 3 - 2 = -1, while the
    // entry stays usable because reward 6 alone has a positive amount.
    coinType.rewardList = {5, 6, 5};
    EconomyTestContext::SetAmountLeft(5, -2);
    EconomyTestContext::SetAmountLeft(6, 3);
    EXPECT_EQ(coinType.GetRewardAmount(), -1) << "negative amounts are summed as they are";
    EXPECT_TRUE(coinType.IsCanUse());
    // Reward 5 comes first but has nothing left, so the search moves on to 6.
    EXPECT_EQ(coinType.GetRewardID(), 6);
    EXPECT_FALSE(coinType.IsHasRewardID(5)) << "the scan stops at the first 5";
    EXPECT_TRUE(coinType.IsHasRewardID(6));
    EXPECT_FALSE(coinType.IsHasRewardID(7));

    // Ids outside the pool table count as an amount of 0, so such an entry is valid input but
    // cannot be used.
    coinType.rewardList = {200, 0};  // ids the pool table does not have
    EXPECT_FALSE(coinType.IsCanUse());
    EXPECT_EQ(coinType.GetRewardAmount(), 0);
}

TEST_F(CatalogueTest, WeightRowOfAnUncataloguedKind) {
    CRewardWeight row;
    row.coinID = 99;
    // The raw weight is set to show that GetWeight depends on the catalogue: a kind that is not
    // listed there yields 0 whatever its row says.
    row.weight = 100;
    EXPECT_EQ(row.GetWeight(), 0);
    EXPECT_EQ(row.GetRewardAmount(), 0);
    EXPECT_EQ(row.GetCoinType(), CoinType::kPointsFill);
}

// The cash table leads to reward 7 alone, the coin table to rewards 8 and 9. A negative amount
// lowers the sum: 40 - 5 = 35.
TEST_F(CatalogueTest, DropAmountsSumTheDropTablesRewards) {
    EconomyTestContext::SetAmountLeft(7, 12);
    EconomyTestContext::SetAmountLeft(8, 40);
    EconomyTestContext::SetAmountLeft(9, -5);
    EXPECT_EQ(wallet().GetDropCashAmount(), 12);
    EXPECT_EQ(wallet().GetDropCoinAmount(), 35);
}

TEST_F(CatalogueTest, ThemeCoinListIsAllThemeCoins) {
    EXPECT_EQ(CoinCtrl::CreateThemeCoinList(4), std::vector<int>(4, 0));
    EXPECT_TRUE(CoinCtrl::CreateThemeCoinList(0).empty());
}

// Layout table: coins 1, 2 (ordinary), 3 (points), 4 (never fills up), weight 50 each.
class ResetAllCoinTest : public CatalogueTest {};

// The first phase lays out one piece for each unit of reward left, 10 of coin 1 and 5 of coin 2,
// so the first 15 places are fixed in number though not in order. The other 35 are fill-up. Every
// round expects the same numbers because laying out a board does not use up the amounts.
TEST_F(ResetAllCoinTest, RewardedPiecesFirstThenFillUp) {
    EconomyTestContext::SetAmountLeft(1, 10);
    EconomyTestContext::SetAmountLeft(2, 5);
    EconomyTestContext::SetAmountLeft(4, 0);
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> coins = wallet().ResetAllCoin(50);
        ASSERT_EQ(coins.size(), 50u);
        const std::vector<int> first(coins.begin(), coins.begin() + 15);
        EXPECT_EQ(std::count(first.begin(), first.end(), 1), 10);
        EXPECT_EQ(std::count(first.begin(), first.end(), 2), 5);
        EXPECT_EQ(std::count(coins.begin(), coins.end(), 4), 0) << "never used to fill up";
        // The fill-up draws from coins 1, 2 and 3 afresh; a kind never gives more than its amount.
        const std::vector<int> rest(coins.begin() + 15, coins.end());
        EXPECT_LE(std::count(rest.begin(), rest.end(), 1), 10);
        EXPECT_LE(std::count(rest.begin(), rest.end(), 2), 5);
        // Of the 35 fill-up pieces at most 10 + 5 are coins 1 and 2, so at least 20 must be coin
        // 3, which has no such cap here.
        EXPECT_GE(std::count(rest.begin(), rest.end(), 3), 20);
    }
}

// The first phase is governed by the sum of the amounts, not by each kind alone. At -2 it is
// skipped even though coins 2 and 4 have some left, and the fill-up supplies all 50 pieces.
TEST_F(ResetAllCoinTest, NegativeRewardTotalSkipsTheFirstPhase) {
    // Phase 1 would draw coin 4 if it drew anything: amounts -5 + 2 + 1 add up to -2.
    EconomyTestContext::SetAmountLeft(1, -5);
    EconomyTestContext::SetAmountLeft(2, 2);
    EconomyTestContext::SetAmountLeft(4, 1);
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> coins = wallet().ResetAllCoin(50);
        ASSERT_EQ(coins.size(), 50u);
        EXPECT_EQ(std::count(coins.begin(), coins.end(), 4), 0);
        EXPECT_EQ(std::count(coins.begin(), coins.end(), 1), 0) << "no amount left, weight 0";
        EXPECT_LE(std::count(coins.begin(), coins.end(), 2), 2);
    }
}

// The size of the result follows the request alone. Zero and negative requests give an empty list.
TEST_F(ResetAllCoinTest, AlwaysGivesTheAmountAsked) {
    for (int need : {0, 1, 7, 120}) {
        EXPECT_EQ(wallet().ResetAllCoin(need).size(), static_cast<size_t>(need)) << need;
    }
    EXPECT_TRUE(wallet().ResetAllCoin(-3).empty());
    // More rewarded pieces available than asked: all from the first phase.
    const std::vector<int> coins = wallet().ResetAllCoin(30);
    // Coin 3 can only come from the fill-up, so its absence shows that the second phase added
    // nothing.
    EXPECT_EQ(std::count(coins.begin(), coins.end(), 3), 0);
}

class CourtTest : public CatalogueTest {};

TEST_F(CourtTest, OnlyCatalogueIdsOneToNineAreCounted) {
    // The ids sit on both sides of each limit: 1 and 9 are counted, while 0, 10, 37 and -1 are
    // dropped without touching the array.
    for (int id : {0, 1, 9, 10, 37, -1})
        wallet().AddCoinOnTheCourt(id);
    // Counters and their stored keys use id - 1: coin 9 is entry 8 and key "coin_type_usestr_8".
    EXPECT_EQ(wallet().useCoinAmount[0], 1);
    EXPECT_EQ(wallet().useCoinAmount[8], 1);
    EXPECT_EQ(PrefsStore::GetInt("coin_type_usestr_8"), 1);
    int total = 0;
    for (int count : wallet().useCoinAmount)
        total += count;
    EXPECT_EQ(total, 2);

    // Coin 1 was added once and is collected twice, and coin 2 was not on the board at all. Both
    // counts must stop at 0.
    wallet().CollectCoinOnTheCourt(1);
    wallet().CollectCoinOnTheCourt(1);
    wallet().CollectCoinOnTheCourt(2);
    EXPECT_EQ(wallet().useCoinAmount[0], 0) << "never below 0";
    EXPECT_EQ(wallet().useCoinAmount[1], 0);
}

// A piece on the board holds back one unit of its reward, so of 4 left 3 can still be used.
// Collecting it releases the hold, and a second collect must not push the usable amount above 4.
TEST_F(CourtTest, PiecesOnTheBoardReserveTheirReward) {
    EconomyTestContext::SetAmountLeft(3, 4);
    wallet().AddRewardIDOnTheCourt(3);
    EXPECT_EQ(wallet().GetRewardAmountInCourt(3), 1);
    EXPECT_EQ(DataMgr::s_RewardPoolList[2].GetCanUseAmount(), 3);
    EXPECT_EQ(PrefsStore::GetInt("coin_reward_usestr_2"), 1);
    wallet().CollectRewardIDOnTheCourt(3);
    wallet().CollectRewardIDOnTheCourt(3);
    EXPECT_EQ(wallet().GetRewardAmountInCourt(3), 0);
    EXPECT_EQ(DataMgr::s_RewardPoolList[2].GetCanUseAmount(), 4);
}

TEST_F(CourtTest, APieceWithoutRewardIsLoggedAndIgnored) {
    wallet().AddRewardIDOnTheCourt(-1);
    // Reward ids run from 1 to 87, so 88 is the first one past the end; 87 is still accepted
    // below.
    wallet().AddRewardIDOnTheCourt(88);
    wallet().CollectRewardIDOnTheCourt(-1);
    // The three calls together leave two error entries, and no counter has moved.
    EXPECT_EQ(context.CountLogged(Debug::Level::Error, "error"), 2);
    for (int count : wallet().useRewardAmount)
        EXPECT_EQ(count, 0);
    wallet().AddRewardIDOnTheCourt(87);
    EXPECT_EQ(wallet().GetRewardAmountInCourt(87), 1);
}

TEST_F(CourtTest, ClearAllEmptiesBothCountsAndTheirKeys) {
    wallet().AddCoinOnTheCourt(4);
    wallet().AddRewardIDOnTheCourt(40);
    wallet().ClearAllInTheCourt();
    EXPECT_EQ(wallet().useCoinAmount[3], 0);
    EXPECT_EQ(wallet().GetRewardAmountInCourt(40), 0);
    // Counts are read back from the store on a restart, so a key that was not cleared would show
    // up again here.
    context.Restart();
    EXPECT_EQ(context.wallet().useCoinAmount[3], 0);
    EXPECT_EQ(context.wallet().GetRewardAmountInCourt(40), 0);
}

TEST_F(CourtTest, CountsSurviveARestart) {
    wallet().AddCoinOnTheCourt(4);
    wallet().AddCoinOnTheCourt(4);
    wallet().AddRewardIDOnTheCourt(40);
    context.Restart();
    EXPECT_EQ(context.wallet().useCoinAmount[3], 2);
    EXPECT_EQ(context.wallet().GetRewardAmountInCourt(40), 1);
}

}  // namespace
