#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestContext.h"
#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "economy/CRewardPool.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsStore.h"

namespace {

// The reward pools over game days: a small pool table, the real day check on a fake clock and a memory
// store. Reward id k is row k - 1.
class RewardPoolTest : public ::testing::Test {
protected:
    static CRewardPool Pool(int id, int dayLimit, int lifeLimit, int activeDay = 1) {
        CRewardPool pool;
        pool.m_ID = id;
        pool.m_DayLimit = dayLimit;
        pool.m_LifeLimit = lifeLimit;
        pool.m_RewardType = 1;
        pool.m_Value = 0.5f;
        pool.m_ActiveDay = activeDay;
        return pool;
    }
    // Starts the game on a table: the first check begins login day 1.
    void StartWith(std::vector<CRewardPool> pools) {
        DataMgr::s_RewardPoolList = std::move(pools);
        PropCtrl::InitLogin();
    }
    void NextDay() {
        context.clock().Advance(PropCtrl::kDaySeconds);
        PropCtrl::CheckRefreshDay();
    }
    // The game starts again on the same store: the counters come back from it.
    void Restart() {
        PropCtrl::s_TodayRewardPoolCount.clear();
        PropCtrl::s_LifeRewardPoolCount.clear();
        PropCtrl::s_ActiveRewardPool.clear();
        PropCtrl::InitLogin();
    }
    static const CRewardPool& Row(int id) { return DataMgr::s_RewardPoolList[id - 1]; }
    static int ErrorValue(int id) {
        return PrefsStore::GetInt("error_reward_pool_count_" + std::to_string(id), 0);
    }

    CoreTestContext context;
};

TEST_F(RewardPoolTest, AmountsFollowPaymentsWithinTheDayAndLifeLimits) {
    StartWith({Pool(1, 2, 5)});
    const CRewardPool& pool = Row(1);
    // Amount left at the start of each day and after each payment of that day.
    const std::vector<std::vector<int>> days = {{2, 1, 0}, {2, 1, 0}, {1, 0}, {0}, {0}};
    for (size_t day = 0; day < days.size(); ++day) {
        if (day > 0) NextDay();
        for (size_t i = 0; i < days[day].size(); ++i) {
            EXPECT_EQ(pool.GetTodayUseAmount(), days[day][i]) << "day " << day + 1 << ", payment " << i;
            EXPECT_EQ(pool.GetCanUseAmount(), days[day][i]) << "no piece on the board";
            EXPECT_EQ(pool.IsCanUse(), days[day][i] > 0);
            if (i + 1 < days[day].size()) PropCtrl::GetRewardID(1);
        }
    }
    EXPECT_EQ(PropCtrl::GetLifeRewardCount(1), 5);
    EXPECT_EQ(PrefsStore::GetInt("life_reward_pool_count_1"), 5);
}

TEST_F(RewardPoolTest, APoolOpensOnItsLoginDay) {
    StartWith({Pool(1, 4, 40, 3), Pool(2, 4, 40, 1)});
    for (int day = 1; day <= 4; ++day) {
        if (day > 1) NextDay();
        const bool open = day >= 3;
        EXPECT_EQ(Row(1).IsActivePool(), open) << "login day " << day;
        EXPECT_EQ(Row(1).GetTodayUseAmount(), open ? 4 : 0) << "login day " << day;
        EXPECT_EQ(Row(1).GetCanUseAmount(), open ? 4 : 0) << "login day " << day;
        EXPECT_TRUE(Row(1).IsCanUse()) << "the limits alone do not ask whether the pool is open";
    }
    // Positions in the order they opened, each once, kept in the store.
    EXPECT_EQ(PropCtrl::s_ActiveRewardPool, (std::vector<int>{2, 1}));
    EXPECT_EQ(PrefsStore::GetString("s_ActiveRewardPool"), "2;1;");
}

TEST_F(RewardPoolTest, APoolWhoseDayHasComeOpensWithoutANewDay) {
    StartWith({Pool(1, 4, 40)});
    NextDay();
    // A row that reaches the table later (a game update) opens at the next check of the same day.
    DataMgr::s_RewardPoolList.push_back(Pool(2, 4, 40, 2));
    EXPECT_EQ(Row(2).GetTodayUseAmount(), 0);
    context.clock().Advance(60);
    PropCtrl::CheckRefreshDay();
    EXPECT_EQ(PropCtrl::s_LoginDays, 2);
    EXPECT_EQ(Row(2).GetTodayUseAmount(), 4);
    // Pools never close again; a lost list is rebuilt from the login days.
    Restart();
    EXPECT_EQ(PropCtrl::s_ActiveRewardPool, (std::vector<int>{1, 2}));
    PrefsStore::DeleteKey("s_ActiveRewardPool");
    Restart();
    EXPECT_EQ(PropCtrl::s_ActiveRewardPool, (std::vector<int>{1, 2}));
}

TEST_F(RewardPoolTest, CountsSurviveARestartAndTodaysResetOnANewDay) {
    StartWith({Pool(1, 3, 10), Pool(2, 3, 10)});
    PropCtrl::GetRewardID(1);
    PropCtrl::GetRewardID(1);
    PropCtrl::GetRewardID(2);
    Restart();
    EXPECT_EQ(PropCtrl::GetTodayRewardCount(1), 2);
    EXPECT_EQ(Row(1).GetTodayUseAmount(), 1);
    NextDay();
    EXPECT_EQ(PropCtrl::GetTodayRewardCount(1), 0);
    EXPECT_EQ(PrefsStore::GetInt("today_reward_pool_count_1", -1), 0);
    EXPECT_EQ(PropCtrl::GetLifeRewardCount(1), 2);
    EXPECT_EQ(PropCtrl::GetLifeRewardCount(2), 1);
}

TEST_F(RewardPoolTest, APaymentBeforeTheCountsAreLoadedAddsToTheStoredOnes) {
    PrefsStore::SetInt("life_reward_pool_count_7", 4);
    PropCtrl::GetRewardID(7);
    EXPECT_EQ(PrefsStore::GetInt("life_reward_pool_count_7"), 5);
}

TEST_F(RewardPoolTest, PiecesOnTheBoardReserveTheirReward) {
    CoinCtrl::Init();
    StartWith({Pool(1, 2, 5)});
    CoinCtrl::sInstance->AddRewardIDOnTheCourt(1);
    EXPECT_EQ(Row(1).GetTodayUseAmount(), 2);
    EXPECT_EQ(Row(1).GetCanUseAmount(), 1);
    // Reserved again while earlier wins are still unpaid: the amount goes below zero.
    PropCtrl::GetRewardID(1);
    PropCtrl::GetRewardID(1);
    CoinCtrl::sInstance->AddRewardIDOnTheCourt(1);
    EXPECT_EQ(Row(1).GetTodayUseAmount(), 0);
    EXPECT_EQ(Row(1).GetCanUseAmount(), -2);
}

TEST_F(RewardPoolTest, PaymentsOfUnknownIdsAreRefused) {
    StartWith({Pool(1, 2, 5)});
    for (int id : {0, -1, 88}) {
        PropCtrl::GetRewardID(id);
        EXPECT_EQ(context.CountLogged(Debug::Level::Warning, "unknown reward id " + std::to_string(id)), 1);
    }
    EXPECT_FALSE(PrefsStore::HasKey("today_reward_pool_count_0"));
    EXPECT_FALSE(PrefsStore::HasKey("life_reward_pool_count_88"));
    PropCtrl::GetRewardID(87);
    EXPECT_EQ(PrefsStore::GetInt("life_reward_pool_count_87"), 1);
}

TEST_F(RewardPoolTest, FailuresCountPerDayAndThreeBadDaysAreForGood) {
    StartWith({Pool(1, 2, 5)});
    struct Step {
        int failures;  // failed credits first; -1 begins a new game day instead
        int value;
        bool inError;
    };
    const std::vector<Step> steps = {
        {4, 4, false},      {1, 10005, true}, {-1, 10000, false}, {3, 10003, false}, {2, 20005, true},
        {-1, 20000, false}, {5, 30005, true}, {-1, 30000, true},  {-1, 30000, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].failures < 0) NextDay();
        for (int n = 0; n < steps[i].failures; ++n)
            PropCtrl::AddErrorRewardID(1);
        EXPECT_EQ(ErrorValue(1), steps[i].value) << "step " << i;
        EXPECT_EQ(PropCtrl::IsRewardInErrorState(1), steps[i].inError) << "step " << i;
    }
    EXPECT_FALSE(PropCtrl::IsRewardInErrorState(2)) << "counters are per id";
}

}  // namespace
