#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/clock/DateTime.h"

// Game days and login days. A new game day begins at the first check that finds 22 hours of trusted
// time since the current one began; the check runs at start-up and once a minute. Also keeps the data
// version of the installation, the rating-screen count of the day and the rewarded-advert count, and
// (for the reward pools) the per-reward counters.
class PropCtrl {
public:
    static constexpr int REWARD_MAX_AMOUNT = 87;
    // The data version of installations that start on this version.
    static constexpr int s_Version = 4;
    static constexpr double kDaySeconds = 79200.0;  // 22 hours
    // The store's list of active reward ids.
    static constexpr const char* kActiveRewardPoolKey = "s_ActiveRewardPool";

    static int s_LoginDays;
    // Time of the previous check, as loaded.
    static int64_t s_LoginTime;
    // Start of the current game day.
    static DateTime s_LastRewardTime;
    // Set only by a check that began the second game day within one calendar day of the first.
    static bool s_SecondDay;
    static int s_RatingShowCount;
    // Reward-pool state: active reward ids (positions) in activation order, and counts per id - 1.
    static std::vector<int> s_ActiveRewardPool;
    static std::vector<int> s_TodayRewardPoolCount;
    static std::vector<int> s_LifeRewardPoolCount;

    // Version bookkeeping, then InitLogin. Once at start-up, after the wallet, tables and product state.
    static void InitData();
    // InitRewardData, then the first day check.
    static void InitLogin();
    // The day check; flushes the store at its end.
    static void CheckRefreshDay();
    // True when 22 hours have passed since the day began; then moves the day start to now (stored).
    static bool IsNewDay();
    // Whole seconds until the next game day may begin, at least 0.
    static int GetRewardLeftTime();
    // The installation began on this data version, so rewards go to the local ledger.
    static bool IsSuperVersion3();
    // Each time a ready rewarded video is shown; flushes the store.
    static void AddPlayAdCounts();
    // Each time the rating screen shows; flushes the store.
    static void OnShowRatingPanel();
    // A new-day transition without the 22-hour test (developer screens).
    static void ForceRefreshDay();

    // Integer lists in the store's list encoding.
    static void SaveList(std::string_view key, const std::vector<int>& list);
    static std::vector<int> GetList(std::string_view key);

    // ---- Reward-pool counters (PropCtrl_RewardPool.cpp), reward ids 1..REWARD_MAX_AMOUNT.
    // Loads the today and total payment counts of every reward id.
    static void InitRewardData();
    // Records one payment of the id (today and total); every payer calls it once per reward it pays.
    // Ids outside 1..REWARD_MAX_AMOUNT are refused with a warning.
    static void GetRewardID(int rewardID);
    // Appends every pool whose first login day has come and that is not active yet; pools never go
    // inactive again.
    static void ActiveRewardPool();
    // A new game day: today's counts and today's failures of every id go back to 0.
    static void ClearTodayRewardPool();
    // Payments of the id today / in total; 0 for ids outside the range.
    static int GetTodayRewardCount(int rewardID);
    static int GetLifeRewardCount(int rewardID);

    // Failed credits of a reward id: the two lowest decimal digits count today's failures, and every
    // day with a fifth failure adds 10000.
    static void AddErrorRewardID(int rewardID);
    // Five failures today, or three such days in all (for good).
    static bool IsRewardInErrorState(int rewardID);
    // Drops today's failures and keeps the count of bad days.
    static void ClearRewardErrorAmount(int rewardID);

private:
    static bool IsRewardIDInRange(int rewardID);
    // The count lists hold one entry per reward id (loaded when InitRewardData has not run yet).
    static void EnsureRewardCountLists();

    static bool IsNewDay(DateTime now);
    // Steps shared by the day check and the forced one: a new login day begins.
    static void BeginLoginDay();
    static void LoadDayState();
    // Calendar days from one day of the year to a later one, across at most one new year.
    static int DaysBetween(int fromDayOfYear, DateTime to);
};
