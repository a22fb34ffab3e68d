/*
 * Keeps the lucky draw's day, login days, activated prizes and win counts as static state mirrored
 * in the preference store. InitData has to come first, because CheckRefreshDay returns at once
 * until bInit is set. A check reloads the stored day state, lets IsNewDay decide whether 22 hours
 * have gone by, extends the active prize list and hands over to LuckyDrawCtrl, which either deals
 * a new day or reloads the current one. Wins come in through GetRewardID and are written to memory
 * and store together.
 */
#include "luckydraw/LDDataCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/JsonDataMgr.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

bool LDDataCtrl::bInit = false;
int LDDataCtrl::s_LoginDays = 0;
int64_t LDDataCtrl::s_LoginTime = 0;
DateTime LDDataCtrl::s_LastRewardTime;
bool LDDataCtrl::s_IsCheckRefresh = false;
std::vector<int> LDDataCtrl::s_ActiveRewardPool;
std::vector<int> LDDataCtrl::s_TodayRewardPoolCount;
std::vector<int> LDDataCtrl::s_LifeRewardPoolCount;

namespace {

constexpr const char* kGGKRewardListKey = "ggk_reward_list";

std::string TodayKey(int rewardID) {
    return PrefsEncoding::IndexedKey(LDDataCtrl::LD_TODAY_REWARDPOOL_COUNT, rewardID);
}

std::string LifeKey(int rewardID) {
    return PrefsEncoding::IndexedKey(LDDataCtrl::LD_LIFE_REWARDPOOL_COUNT, rewardID);
}

// A count below 0 can only come from a damaged save; it would hand out extra prizes.
int ReadCount(const std::string& key) {
    const int value = PrefsStore::GetInt(key, 0);
    if (value >= 0) return value;
    Debug::LogWarning(fmt::format("lucky draw: stored count {} = {} is below 0; read as 0", key, value));
    PrefsStore::SetInt(key, 0);
    return 0;
}

// Wider than the range GetRewardID accepts: ids 1 to 18 have entries in the lists too, which stay
// 0, so asking for them is harmless.
bool InCountRange(int rewardID) {
    return rewardID >= 1 && rewardID <= LDDataCtrl::endPoolIndex;
}

}  // namespace

void LDDataCtrl::InitData() {
    JsonDataMgr::Init();
    // Has to be set before CheckRefreshDay below, which otherwise returns without loading the day.
    bInit = true;
    InitRewardData();
    CheckRefreshDay();
}

void LDDataCtrl::InitRewardData() {
    // Sized for ids 1 to 59 so that an id maps to entry id - 1; the loop fills entries 18 (id 19)
    // to 58 (id 59).
    s_TodayRewardPoolCount.assign(endPoolIndex, 0);
    s_LifeRewardPoolCount.assign(endPoolIndex, 0);
    for (int id = startPoolIndex; id <= endPoolIndex; ++id) {
        s_TodayRewardPoolCount[id - 1] = ReadCount(TodayKey(id));
        s_LifeRewardPoolCount[id - 1] = ReadCount(LifeKey(id));
    }
}

// Lets the count methods work even when they are called before InitData has filled the lists.
void LDDataCtrl::EnsureCountLists() {
    if (s_TodayRewardPoolCount.size() != static_cast<size_t>(endPoolIndex) ||
        s_LifeRewardPoolCount.size() != static_cast<size_t>(endPoolIndex))
        InitRewardData();
}

void LDDataCtrl::LoadDayState() {
    s_LoginTime = PrefsEncoding::GetTime(LD_LAST_LOGIN_TIME).Ticks();
    s_LoginDays = PrefsStore::GetInt(LD_LOGIN_DAYS, 0);
    if (s_LoginDays < 0) {
        Debug::LogWarning(fmt::format("lucky draw: stored {} = {} is below 0; read as 0", LD_LOGIN_DAYS, s_LoginDays));
        // Corrected in memory only; the store gets a valid number when the next new day saves the
        // raised count.
        s_LoginDays = 0;
    }
    s_ActiveRewardPool = GetList(LD_ACTIVE_REWARD_POOL);
    s_LastRewardTime = PrefsEncoding::GetTime(LD_LAST_REWARD_TIME);
}

void LDDataCtrl::CheckRefreshDay() {
    if (!bInit) return;
    // A day change that no countdown has picked up lasts only until the next check.
    s_IsCheckRefresh = false;
    LoadDayState();
    const DateTime now = TrustedClock::Now();
    // A day start after now is a damaged save (or one written by a clock that ran ahead): without this the
    // day would not turn for as long as the stored time lies ahead.
    if (s_LastRewardTime > now) {
        Debug::LogWarning(fmt::format("lucky draw: stored {} lies in the future; a new lucky-draw day starts now",
                                      LD_LAST_REWARD_TIME));
        // The default time lies far enough back for IsNewDay to start a new day in this same
        // check.
        s_LastRewardTime = DateTime();
    }
    // IsNewDay also stores the new day start, so it must be asked once per check. Prizes are
    // activated and today's counts cleared before LuckyDrawCtrl::Init(true), because the new deck
    // is dealt from the amounts GetCanUseAmount reports.
    if (IsNewDay()) {
        s_LoginDays += 1;
        PrefsStore::SetInt(LD_LOGIN_DAYS, s_LoginDays);
        ActiveRewardPool();
        ClearTodayRewardPool();
        s_IsCheckRefresh = true;
        LuckyDrawCtrl::Init(true);
    } else {
        ActiveRewardPool();
        LuckyDrawCtrl::Init(false);
    }
    // The frame's commit stores it with the board's day check, which has just flushed the store.
    PrefsEncoding::SaveTime(LD_LAST_LOGIN_TIME, now);
}

bool LDDataCtrl::IsNewDay() {
    const DateTime now = TrustedClock::Now();
    if ((now - s_LastRewardTime).TotalSeconds() < kDaySeconds) return false;
    // The new day starts now, not at the old start plus 22 hours. With a start at 08:00 and the
    // next check 26 hours later, at 10:00, the following day can begin at 08:00 the morning after.
    s_LastRewardTime = now;
    PrefsEncoding::SaveTime(LD_LAST_REWARD_TIME, now);
    return true;
}

void LDDataCtrl::ActiveRewardPool() {
    const std::vector<CLDRewardPool>& rows = JsonDataMgr::s_RewardPoolList;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Table rows carry their id by position: row 18 is id 19. The IsActive test keeps an id
        // from being added again by later checks.
        const int id = static_cast<int>(i) + 1;
        if (s_LoginDays >= rows[i].m_ActiveDay && !IsActive(id)) s_ActiveRewardPool.push_back(id);
    }
    // Saved because LoadDayState replaces the list from the store at every check; an unsaved id
    // would be lost there.
    SaveList(LD_ACTIVE_REWARD_POOL, s_ActiveRewardPool);
}

void LDDataCtrl::ClearTodayRewardPool() {
    EnsureCountLists();
    for (int id = startPoolIndex; id <= endPoolIndex; ++id) {
        s_TodayRewardPoolCount[id - 1] = 0;
        PrefsStore::SetInt(TodayKey(id), 0);
    }
}

void LDDataCtrl::GetRewardID(int rewardID) {
    if (rewardID < startPoolIndex || rewardID > endPoolIndex) {
        Debug::LogWarning(fmt::format("lucky draw: reward id {} is not a lucky-draw prize; not counted", rewardID));
        return;
    }
    EnsureCountLists();
    const int today = ++s_TodayRewardPoolCount[rewardID - 1];
    const int life = ++s_LifeRewardPoolCount[rewardID - 1];
    PrefsStore::SetInt(TodayKey(rewardID), today);
    PrefsStore::SetInt(LifeKey(rewardID), life);
}

int LDDataCtrl::GetRewardLeftTime() {
    const double left = (s_LastRewardTime.AddSeconds(kDaySeconds) - TrustedClock::Now()).TotalSeconds();
    // Fractions are cut off, so the last part of a second already reads as 0, and a day that is
    // overdue reads as 0 instead of a negative time.
    return std::max(0, static_cast<int>(left));
}

std::string LDDataCtrl::GetLeftTimeStr() {
    const int left = GetRewardLeftTime();
    // 79199 seconds give 21 hours, 1319 % 60 = 59 minutes and 59 seconds: "21:59:59".
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void LDDataCtrl::SaveList(std::string_view key, const std::vector<int>& list) {
    PrefsEncoding::SaveList(key, list);
}

std::vector<int> LDDataCtrl::GetList(std::string_view key) {
    return PrefsEncoding::GetList(key);
}

void LDDataCtrl::SaveGGKReward(const std::vector<int>& rewardList) {
    SaveList(kGGKRewardListKey, rewardList);
}

std::vector<int> LDDataCtrl::GetGGKRewardList() {
    return GetList(kGGKRewardListKey);
}

int LDDataCtrl::GetTodayCount(int rewardID) {
    if (!InCountRange(rewardID)) return 0;
    EnsureCountLists();
    return s_TodayRewardPoolCount[rewardID - 1];
}

int LDDataCtrl::GetLifeCount(int rewardID) {
    if (!InCountRange(rewardID)) return 0;
    EnsureCountLists();
    return s_LifeRewardPoolCount[rewardID - 1];
}

bool LDDataCtrl::IsActive(int rewardID) {
    return std::find(s_ActiveRewardPool.begin(), s_ActiveRewardPool.end(), rewardID) != s_ActiveRewardPool.end();
}

int LDDataCtrl::GetCanUseAmount(int rewardID) {
    const CLDRewardPool* pool = JsonDataMgr::FindRewardPool(rewardID);
    return pool ? pool->GetCanUseAmount() : 0;
}
