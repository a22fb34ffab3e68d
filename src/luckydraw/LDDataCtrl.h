#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/DateTime.h"

// The lucky-draw screen's own game day, its login days, the prize pools it has activated and the wins
// per prize. A lucky-draw day begins at the first check that finds 22 hours of trusted time since the
// current one began (at start-up and once a minute), independent of the board's game day; a new day
// builds a new scratch-card deck and gives back the wheel's and the slot's daily plays.
class LDDataCtrl {
public:
    static constexpr double kDaySeconds = 79200.0;  // 22 hours
    // Ids whose counts are kept in the store; lower ids are not lucky-draw prizes.
    static constexpr int startPoolIndex = 19;
    static constexpr int endPoolIndex = 59;

    static constexpr const char* LD_LAST_LOGIN_TIME = "ld_last_login_time";
    static constexpr const char* LD_LOGIN_DAYS = "ld_login_days";
    static constexpr const char* LD_ACTIVE_REWARD_POOL = "ld_s_ActiveRewardPool";
    static constexpr const char* LD_LAST_REWARD_TIME = "ld_last_reward_Time";
    static constexpr const char* LD_TODAY_REWARDPOOL_COUNT = "ld_today_rewardpool_count";
    static constexpr const char* LD_LIFE_REWARDPOOL_COUNT = "ld_life_rewardpool_count";

    // Set once InitData has run.
    static bool bInit;
    static int s_LoginDays;
    // Time of the previous check, as loaded.
    static int64_t s_LoginTime;
    // Start of the current lucky-draw day.
    static DateTime s_LastRewardTime;
    // Set by a day change until a countdown of the screen consumes it.
    static bool s_IsCheckRefresh;
    static std::vector<int> s_ActiveRewardPool;
    // Wins per reward id (entry id - 1), today and in total.
    static std::vector<int> s_TodayRewardPoolCount;
    static std::vector<int> s_LifeRewardPoolCount;

    // Loads the prize table and the counts, then runs the day check. Throws TableError for a broken table.
    static void InitData();
    static void InitRewardData();
    // The day check (right after the board's, at start-up and once a minute).
    static void CheckRefreshDay();
    // True when 22 hours have passed since the day began; then moves the day start to now (stored).
    static bool IsNewDay();
    // Appends every reward id whose first login day has come; ids never leave the list.
    static void ActiveRewardPool();
    static void ClearTodayRewardPool();
    // Records one win of the reward (today and in total), stored at once.
    static void GetRewardID(int rewardID);
    // Whole seconds until the next lucky-draw day may begin, at least 0.
    static int GetRewardLeftTime();
    // GetRewardLeftTime as hh:mm:ss.
    static std::string GetLeftTimeStr();

    static void SaveList(std::string_view key, const std::vector<int>& list);
    static std::vector<int> GetList(std::string_view key);
    static void SaveGGKReward(const std::vector<int>& rewardList);
    static std::vector<int> GetGGKRewardList();

    // Counts of one id; 0 for ids outside 1..59.
    static int GetTodayCount(int rewardID);
    static int GetLifeCount(int rewardID);
    static bool IsActive(int rewardID);
    // Availability of one reward id (0 for an id the table does not have).
    static int GetCanUseAmount(int rewardID);

private:
    static void LoadDayState();
    static void EnsureCountLists();
};
