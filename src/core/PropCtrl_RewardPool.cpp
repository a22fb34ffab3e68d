// Reward-pool counters. Every reward id has three ints in the store: payments today, payments in total
// and a failure counter. The failure counter packs two things into one value so that it needs a single
// key: the two lowest decimal digits count today's failed credits, and each game day on which the fifth
// failure happens adds 10000 (the fifth failure jumps by 10001). A new day keeps only the ten-thousands,
// so an id with three bad days stays refused for good while one bad day is forgiven the next day.

#include <algorithm>
#include <string>

#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr const char* kTodayCountPrefix = "today_reward_pool_count_";
constexpr const char* kLifeCountPrefix = "life_reward_pool_count_";
constexpr const char* kErrorCountPrefix = "error_reward_pool_count_";

constexpr int kFailuresPerBadDay = 5;
constexpr int kBadDayStep = 10000;
constexpr int kPermanentErrorAbove = 29999;

std::string TodayKey(int rewardID) {
    return PrefsEncoding::IndexedKey(kTodayCountPrefix, rewardID);
}

std::string LifeKey(int rewardID) {
    return PrefsEncoding::IndexedKey(kLifeCountPrefix, rewardID);
}

std::string ErrorKey(int rewardID) {
    return PrefsEncoding::IndexedKey(kErrorCountPrefix, rewardID);
}

}  // namespace

bool PropCtrl::IsRewardIDInRange(int rewardID) {
    return rewardID >= 1 && rewardID <= REWARD_MAX_AMOUNT;
}

void PropCtrl::EnsureRewardCountLists() {
    // A payment before start-up loaded the counts must add to the stored ones, not overwrite them.
    if (s_TodayRewardPoolCount.size() != REWARD_MAX_AMOUNT ||
        s_LifeRewardPoolCount.size() != REWARD_MAX_AMOUNT)
        InitRewardData();
}

void PropCtrl::InitRewardData() {
    s_TodayRewardPoolCount.assign(REWARD_MAX_AMOUNT, 0);
    s_LifeRewardPoolCount.assign(REWARD_MAX_AMOUNT, 0);
    for (int id = 1; id <= REWARD_MAX_AMOUNT; ++id) {
        s_TodayRewardPoolCount[id - 1] = PrefsStore::GetInt(TodayKey(id), 0);
        s_LifeRewardPoolCount[id - 1] = PrefsStore::GetInt(LifeKey(id), 0);
    }
}

void PropCtrl::GetRewardID(int rewardID) {
    if (!IsRewardIDInRange(rewardID)) {
        Debug::LogWarning("reward pools: payment of unknown reward id " + std::to_string(rewardID) +
                          " not counted");
        return;
    }
    EnsureRewardCountLists();
    int& today = s_TodayRewardPoolCount[rewardID - 1];
    int& life = s_LifeRewardPoolCount[rewardID - 1];
    today = PrefsEncoding::SaturatingAdd(today, 1);
    life = PrefsEncoding::SaturatingAdd(life, 1);
    PrefsStore::SetInt(TodayKey(rewardID), today);
    PrefsStore::SetInt(LifeKey(rewardID), life);
}

void PropCtrl::ActiveRewardPool() {
    const std::vector<CRewardPool>& pools = DataMgr::s_RewardPoolList;
    for (size_t i = 0; i < pools.size(); ++i) {
        // Pools are activated by position; the table keeps id = position.
        const int position = static_cast<int>(i) + 1;
        if (s_LoginDays < pools[i].m_ActiveDay) continue;
        if (std::find(s_ActiveRewardPool.begin(), s_ActiveRewardPool.end(), position) !=
            s_ActiveRewardPool.end()) {
            continue;
        }
        s_ActiveRewardPool.push_back(position);
    }
    SaveList(kActiveRewardPoolKey, s_ActiveRewardPool);
}

void PropCtrl::ClearTodayRewardPool() {
    EnsureRewardCountLists();
    std::fill(s_TodayRewardPoolCount.begin(), s_TodayRewardPoolCount.end(), 0);
    for (int id = 1; id <= REWARD_MAX_AMOUNT; ++id) {
        PrefsStore::SetInt(TodayKey(id), 0);
        ClearRewardErrorAmount(id);
    }
}

int PropCtrl::GetTodayRewardCount(int rewardID) {
    const size_t index = static_cast<size_t>(rewardID - 1);
    if (!IsRewardIDInRange(rewardID) || index >= s_TodayRewardPoolCount.size()) return 0;
    return s_TodayRewardPoolCount[index];
}

int PropCtrl::GetLifeRewardCount(int rewardID) {
    const size_t index = static_cast<size_t>(rewardID - 1);
    if (!IsRewardIDInRange(rewardID) || index >= s_LifeRewardPoolCount.size()) return 0;
    return s_LifeRewardPoolCount[index];
}

void PropCtrl::AddErrorRewardID(int rewardID) {
    if (!IsRewardIDInRange(rewardID)) return;
    const int value = PrefsStore::GetInt(ErrorKey(rewardID), 0);
    const bool fifthToday = (value + 1) % 100 == kFailuresPerBadDay;
    PrefsStore::SetInt(ErrorKey(rewardID), value + (fifthToday ? kBadDayStep + 1 : 1));
}

bool PropCtrl::IsRewardInErrorState(int rewardID) {
    if (!IsRewardIDInRange(rewardID)) return false;
    const int value = PrefsStore::GetInt(ErrorKey(rewardID), 0);
    return value % 100 >= kFailuresPerBadDay || value > kPermanentErrorAbove;
}

void PropCtrl::ClearRewardErrorAmount(int rewardID) {
    if (!IsRewardIDInRange(rewardID)) return;
    const std::string key = ErrorKey(rewardID);
    const int value = PrefsStore::GetInt(key, 0);
    const int kept = value / kBadDayStep * kBadDayStep;
    // Only ids that failed today have anything to forget; the others keep no key.
    if (kept != value) PrefsStore::SetInt(key, kept);
}
