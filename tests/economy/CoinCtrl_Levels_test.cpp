/*
 * Checks how the wallet turns experience into levels, what a board level-up does, and how reward
 * items are handed out. AddExp takes the need of the current level off the experience, raises
 * newLevel and shows a panel on the board, while LevelUp raises the separate userLevel and sweeps
 * the board. GrantRewardItems turns a list of amounts into coins and board calls. An attached
 * board records its calls as text, so tests can compare order and arguments as well as the
 * resulting numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyTestContext.h"
#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsStore.h"

// Fixture levels ("DazoZeva_Level"): level 1 needs 100, level 2 150, level 3 200.
namespace {

class LevelsTest : public ::testing::Test {
protected:
    CoinCtrl& wallet() { return context.wallet(); }

    EconomyTestContext context;
};

// 60 stays below the need of 100; 60 + 70 = 130 meets it, so 100 is taken off and 30 carried into
// level 2.
TEST_F(LevelsTest, SurplusExperienceCarriesOver) {
    RecordingBoardLink& board = context.AttachBoard();
    wallet().AddExp(60);
    EXPECT_EQ(wallet().newLevel, 1);
    wallet().AddExp(70);
    EXPECT_EQ(wallet().newLevel, 2);
    EXPECT_EQ(wallet().curExp, 30);
    EXPECT_EQ(board.Count("ShowLevelUpPanel"), 1);
    EXPECT_EQ(wallet().GetTodayLevelUpAmount(), 1);
    // Level and remaining experience must be in the store as soon as AddExp returns, not only in
    // the fields.
    EXPECT_EQ(PrefsStore::GetInt("coin_new_level"), 2);
    EXPECT_EQ(PrefsStore::GetInt("level_exp"), 30);
}

TEST_F(LevelsTest, NoLevelUpWhileThePanelIsOpen) {
    RecordingBoardLink& board = context.AttachBoard();
    wallet().AddExp(100);
    // The open panel is what blocks the next level, so the steps below mean nothing without it.
    // 150 + 80 = 230 then exceeds the need of 150, yet level 2 stays.
    ASSERT_TRUE(board.levelUpPanelShown);
    wallet().AddExp(150);
    wallet().AddExp(80);
    EXPECT_EQ(wallet().newLevel, 2);
    EXPECT_EQ(wallet().curExp, 230) << "experience keeps accumulating";
    EXPECT_EQ(board.Count("ShowLevelUpPanel"), 1);

    // After closing, the next collected piece completes level 2 with what has accumulated.
    board.levelUpPanelShown = false;
    // 230 + 5 = 235, less the 150 of level 2, leaves 85.
    wallet().AddExp(5);
    EXPECT_EQ(wallet().newLevel, 3);
    EXPECT_EQ(wallet().curExp, 85);
    EXPECT_EQ(board.Count("ShowLevelUpPanel"), 2);
    EXPECT_EQ(wallet().GetTodayLevelUpAmount(), 2);
}

// The first call takes off only 100 and keeps 900, although that would cover further levels. Even
// AddExp(0) repeats the check, giving 900 - 150 = 750. With no board attached, no panel can block
// it.
TEST_F(LevelsTest, AtMostOneLevelPerCall) {
    wallet().AddExp(1000);
    EXPECT_EQ(wallet().newLevel, 2);
    EXPECT_EQ(wallet().curExp, 900);
    wallet().AddExp(0);
    EXPECT_EQ(wallet().newLevel, 3);
    EXPECT_EQ(wallet().curExp, 750);
}

// Levels below 1 (never written by the game) read the first row, without wrapping round.
TEST_F(LevelsTest, LevelsBeyondTheTableKeepTheLastNeed) {
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int. Working out level - 1 before clamping would overflow for that case.
    const std::pair<int, int> cases[] = {{1, 100},  {2, 150},  {3, 200}, {4, 200}, {40, 200}, {2'147'483'647, 200},
                                         {0, 100}, {-7, 100}, {-2'147'483'647 - 1, 100}};
    for (const auto& [level, need] : cases) {
        wallet().newLevel = level;
        EXPECT_EQ(wallet().GetNeedExp(), need) << "level " << level;
    }
}

TEST_F(LevelsTest, ExperienceOfWonPieces) {
    // Fixture: catalogue id c gives 5 c.
    EXPECT_EQ(wallet().GetCoinExp(1), 5);
    EXPECT_EQ(wallet().GetCoinExp(9), 45);
    // Ids just outside the range that yields experience read 0 instead of failing.
    EXPECT_EQ(wallet().GetCoinExp(0), 0);
    EXPECT_EQ(wallet().GetCoinExp(10), 0);
}

TEST_F(LevelsTest, LevelUpPanelRowDependsOnTheMoneyModel) {
    GameMain::IsMoneyUser = true;
    // Null is a normal answer, as for levels 1 and 5 below, so it is ruled out before the row is
    // dereferenced.
    ASSERT_NE(wallet().GetLevelUpData(2), nullptr);
    EXPECT_EQ(wallet().GetLevelUpData(2)->descID, 800);
    EXPECT_EQ(wallet().GetLevelUpData(3)->lockActivityID, 2);
    GameMain::IsMoneyUser = false;
    EXPECT_EQ(wallet().GetLevelUpData(2)->descID, 810);
    EXPECT_EQ(wallet().GetLevelUpData(1), nullptr) << "level 1 completes nothing";
    EXPECT_EQ(wallet().GetLevelUpData(5), nullptr) << "beyond the table";
}

class BoardLevelUpTest : public LevelsTest {};

TEST_F(BoardLevelUpTest, SweepsTheBoardAndRestartsTheSpinCount) {
    RecordingBoardLink& board = context.AttachBoard();
    // Give the sweep something to remove: a spin count, one piece of id 3 and one reward 5. Counts
    // are indexed from 0, so id 3 is useCoinAmount[2].
    wallet().lhjLifePlayCount = 7;
    wallet().AddCoinOnTheCourt(3);
    wallet().AddRewardIDOnTheCourt(5);

    wallet().LevelUp();
    EXPECT_EQ(wallet().userLevel, 2);
    EXPECT_EQ(PrefsStore::GetInt("coin_user_level"), 2);
    EXPECT_EQ(wallet().lhjLifePlayCount, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PrefsStore::GetInt("lhj_life_play_count", -1), 0);
    EXPECT_EQ(wallet().useCoinAmount[2], 0);
    EXPECT_EQ(wallet().GetRewardAmountInCourt(5), 0);
    // Comparing the whole list pins the order: the old pieces go before the preset ones are
    // loaded, and the clear is ended last.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"ClearCoinObj", "TryLoadPreCoins", "EndClearAll"}));

    const std::vector<RecordingStatistics::Report> reports = context.statistics().With("push_lv");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].statisticsObject, "");
    EXPECT_EQ(reports[0].entrance, "2");
    EXPECT_EQ(reports[0].tabId, "2");
}

TEST_F(BoardLevelUpTest, AttributionMilestonesOnTheFirstLoginDay) {
    for (int i = 0; i < 5; ++i)
        wallet().LevelUp();  // board levels 2, 3, 4, 5, 6
    // Five level-ups give four events, each milestone name twice; the list keeps the order of
    // sending.
    EXPECT_EQ(context.attribution().events,
              (std::vector<std::string>{"level_3", "level_3", "level_5", "level_5"}));

    PropCtrl::s_LoginDays = 2;
    wallet().LevelUp();
    EXPECT_EQ(context.attribution().events.size(), 4u) << "only on login day 1";
}

class RewardItemsTest : public LevelsTest {};

TEST_F(RewardItemsTest, KeysArePoppedAndReportedOneByOne) {
    RecordingBoardLink& board = context.AttachBoard();
    // The list goes by position: item n stands at index n - 1 and holds how many to give.
    std::vector<int> amounts(CoinCtrl::REWARD_ITEM_COUNT, 0);
    amounts[6 - 1] = 2;  // item 6: keys of level 2
    wallet().GrantRewardItems(amounts, "7");
    // The board gets both keys in one call, as level and amount, whereas the statistics below get
    // one report per key.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"PopKey(2,2)", "StartPopItem", "TryShowNextBreakEgg"}));
    const std::vector<RecordingStatistics::Report> reports = context.statistics().With("push_key_get");
    ASSERT_EQ(reports.size(), 2u);
    for (const RecordingStatistics::Report& report : reports) {
        EXPECT_EQ(report.statisticsObject, "2");
        EXPECT_EQ(report.tabId, "7");
        EXPECT_EQ(report.entrance, "");
    }
}

TEST_F(RewardItemsTest, EveryItemInGrantOrder) {
    RecordingBoardLink& board = context.AttachBoard();
    // Each item gets its own number as its amount, so a swapped pair would show. Items 5 to 9 are
    // the keys of levels 1 to 5: PopKey(3,7) comes from item 7.
    std::vector<int> amounts;
    for (int item = 1; item <= CoinCtrl::REWARD_ITEM_COUNT; ++item)
        amounts.push_back(item);
    const int coins = wallet().curCoinAmount;
    wallet().GrantRewardItems(amounts, "4");
    EXPECT_EQ(wallet().curCoinAmount, coins + 1);
    EXPECT_EQ(board.calls, (std::vector<std::string>{
                               "UpdateCoinText", "PopShakeCoin(2)", "PopWallCoin(3)", "PopNickelCoin(4)",
                               "PopExp1Coin(10)", "PopExp2Coin(11)", "PopSlotCoin(12)", "PopEggCoin(13)",
                               "PopMouseCoin(14)", "PopKey(1,5)", "PopKey(2,6)", "PopKey(3,7)", "PopKey(4,8)",
                               "PopKey(5,9)", "StartPopItem", "TryShowNextBreakEgg"}));
    // One report per key, so 35 in all, not one for each of the five levels.
    EXPECT_EQ(context.statistics().Count("push_key_get"), 5 + 6 + 7 + 8 + 9);
}

TEST_F(RewardItemsTest, ZeroAmountsGrantNothing) {
    RecordingBoardLink& board = context.AttachBoard();
    const int coins = wallet().curCoinAmount;
    wallet().GrantRewardItems(std::vector<int>(CoinCtrl::REWARD_ITEM_COUNT, 0), "7");
    // An empty list is accepted like a full one of zeros. Each grant still makes its two closing
    // calls, hence 4 calls for two grants.
    wallet().GrantRewardItems({}, "7");
    EXPECT_EQ(wallet().curCoinAmount, coins);
    EXPECT_EQ(board.Count("StartPopItem"), 2);
    EXPECT_EQ(board.calls.size(), 4u);
    EXPECT_EQ(context.statistics().Count("push_key_get"), 0);
}

TEST_F(RewardItemsTest, CoinsArriveWithoutABoard) {
    std::vector<int> amounts(CoinCtrl::REWARD_ITEM_COUNT, 0);
    amounts[0] = 250;
    wallet().GrantRewardItems(amounts, "7");
    // The starting 100 plus 250; the lack of a board must not hold back the coins.
    EXPECT_EQ(wallet().curCoinAmount, 350);
}

}  // namespace
