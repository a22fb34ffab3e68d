/*
 * Keeps track of login days and starts the daily resets. InitData settles the stored version and
 * runs the first day check; GameMain repeats CheckRefreshDay every minute. Each check reloads the
 * day state from the preferences, decides whether a new day has begun, updates the counters and
 * reward pools, and saves. The static fields are working copies of stored values, so LoadDayState
 * must run before BeginLoginDay counts up from them.
 */
#include "core/PropCtrl.h"

#include <algorithm>

#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/NewbieCtrl.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"
#include "services/CompanySDKInterfaces.h"

int PropCtrl::s_LoginDays = 0;
int64_t PropCtrl::s_LoginTime = 0;
DateTime PropCtrl::s_LastRewardTime;
bool PropCtrl::s_SecondDay = false;
int PropCtrl::s_RatingShowCount = 0;
std::vector<int> PropCtrl::s_ActiveRewardPool;
std::vector<int> PropCtrl::s_TodayRewardPoolCount;
std::vector<int> PropCtrl::s_LifeRewardPoolCount;

namespace {

constexpr const char* kGameVersion = "game_version";
constexpr const char* kLoginDays = "login_days";
constexpr const char* kLastLoginTime = "last_loginTime";
constexpr const char* kLastRewardTime = "last_reward_Time";
constexpr const char* kFirstDayOfYear = "first_dayofyear";
constexpr const char* kRatingShowCount = "rating_show_count";
constexpr const char* kAdPlayCounts = "ad_play_counts";
constexpr const char* kActiveRewardPool = PropCtrl::kActiveRewardPoolKey;

// The wallet's and the product prizes' new-day resets.
void RefreshDailyState() {
    if (CoinCtrl::sInstance) CoinCtrl::sInstance->RefreshDay();
    if (ProductRewardCtrl::sInstance) ProductRewardCtrl::sInstance->RefreshDay();
}

}  // namespace

void PropCtrl::InitData() {
    // Must run before InitLogin, whose day check raises login_days: afterwards a new player could
    // no longer be told from one who had played before versions were stored.
    if (PrefsStore::GetInt(kGameVersion, 0) == 0) {
        if (PrefsStore::GetInt(kLoginDays, 0) < 1) {
            PrefsStore::SetInt(kGameVersion, s_Version);
            NewbieCtrl::ResetNewbieUser();
        } else {
            // Installed before versions were recorded.
            PrefsStore::SetInt(kGameVersion, 1);
        }
    }
    InitLogin();
}

void PropCtrl::InitLogin() {
    InitRewardData();
    CheckRefreshDay();
}

void PropCtrl::LoadDayState() {
    s_LoginTime = PrefsEncoding::GetTime(kLastLoginTime).Ticks();
    s_LoginDays = PrefsStore::GetInt(kLoginDays, 0);
    s_LastRewardTime = PrefsEncoding::GetTime(kLastRewardTime);
    s_ActiveRewardPool = GetList(kActiveRewardPool);
    // Cleared on every check, so the flag holds only until the next one and a later LogSecondDay
    // does not repeat the second-day events.
    s_SecondDay = false;
}

void PropCtrl::BeginLoginDay() {
    s_LoginDays = PrefsEncoding::SaturatingAdd(s_LoginDays, 1);
    s_RatingShowCount = 0;
    PrefsStore::SetInt(kLoginDays, s_LoginDays);
    PrefsStore::SetInt(kRatingShowCount, s_RatingShowCount);
    ActiveRewardPool();
    ClearTodayRewardPool();
}

void PropCtrl::CheckRefreshDay() {
    LoadDayState();
    const DateTime now = TrustedClock::Now();
    // IsNewDay does more than test: when it returns true it has already stored now as the start of
    // the new day.
    if (IsNewDay(now)) {
        BeginLoginDay();
        if (s_LoginDays == 1) PrefsStore::SetInt(kFirstDayOfYear, now.DayOfYear());
        // Only a second login day close to the first counts: first day 100 and now day 101 gives 1
        // and passes, day 102 gives 2 and does not.
        if (s_LoginDays == 2 && DaysBetween(PrefsStore::GetInt(kFirstDayOfYear, 0), now) <= 1) {
            s_SecondDay = true;
            // During start-up this call returns at once, as initState is still 0; InitSDK makes
            // the report later. When the day turns in a running game, it is sent from here.
            if (GameMain::s_Instance) GameMain::s_Instance->LogSecondDay();
        }
        RefreshDailyState();
    } else {
        s_RatingShowCount = PrefsStore::GetInt(kRatingShowCount, 0);
        // Pools whose first day has come are active even without a new day.
        ActiveRewardPool();
    }
    // Written on every check, new day or not, so it holds the time of the latest check and not the
    // start of the day.
    PrefsEncoding::SaveTime(kLastLoginTime, now);
    PrefsStore::Save();
}

// Begins a login day without asking IsNewDay. The last reward time stays as it was, so the next
// regular day still falls due at its old time. The second-day gap is measured from the last stored
// check, not from first_dayofyear, and the flag is set without sending the report.
void PropCtrl::ForceRefreshDay() {
    LoadDayState();
    const DateTime now = TrustedClock::Now();
    BeginLoginDay();
    if (s_LoginDays == 2 && DaysBetween(DateTime::FromTicks(s_LoginTime).DayOfYear(), now) == 1) {
        s_SecondDay = true;
    }
    RefreshDailyState();
    PrefsEncoding::SaveTime(kLastLoginTime, now);
    PrefsStore::Save();
}

bool PropCtrl::IsNewDay() {
    return IsNewDay(TrustedClock::Now());
}

bool PropCtrl::IsNewDay(DateTime now) {
    // A day is kDaySeconds since the last reward time, not a change of calendar date. A clock that
    // reads earlier than that time gives a negative span, which is no new day either.
    if ((now - s_LastRewardTime).TotalSeconds() < kDaySeconds) return false;
    s_LastRewardTime = now;
    PrefsEncoding::SaveTime(kLastRewardTime, now);
    return true;
}

int PropCtrl::GetRewardLeftTime() {
    const double left = (s_LastRewardTime.AddSeconds(kDaySeconds) - TrustedClock::Now()).TotalSeconds();
    // Whole seconds, rounded down; once the day is overdue the difference is negative and 0 is
    // returned.
    return std::max(0, static_cast<int>(left));
}

bool PropCtrl::IsSuperVersion3() {
    return PrefsStore::GetInt(kGameVersion, 0) > 2;
}

void PropCtrl::AddPlayAdCounts() {
    const int before = PrefsStore::GetInt(kAdPlayCounts, 0);
    PrefsStore::SetInt(kAdPlayCounts, PrefsEncoding::SaturatingAdd(before, 1));
    PrefsStore::Save();
    // before is the count without this play, so 44 means this is the 45th advert and 14 the 15th.
    // Testing for equality sends the event as the count passes that number, not on every play
    // after it. The 15th counts only on the first login day.
    if (before == 44) {
        CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "tarn_ad_45");
    } else if (before == 14 && s_LoginDays == 1) {
        CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "tarn_ad_15");
    }
}

void PropCtrl::OnShowRatingPanel() {
    s_RatingShowCount = PrefsEncoding::SaturatingAdd(s_RatingShowCount, 1);
    PrefsStore::SetInt(kRatingShowCount, s_RatingShowCount);
    PrefsStore::Save();
}

void PropCtrl::SaveList(std::string_view key, const std::vector<int>& list) {
    PrefsEncoding::SaveList(key, list);
}

std::vector<int> PropCtrl::GetList(std::string_view key) {
    return PrefsEncoding::GetList(key);
}

// Day of the year alone does not carry the year, so a first day late in December followed by a second
// one early in January is counted across the new year instead of as a negative gap.
int PropCtrl::DaysBetween(int fromDayOfYear, DateTime to) {
    int days = to.DayOfYear() - fromDayOfYear;
    // From day 365 of a common year to 1 January: 1 - 365 = -364, plus 365 gives 1. The length
    // added is that of the year before the later date, 366 when it was a leap year.
    if (days < 0) days += DateTime::IsLeapYear(to.Year() - 1) ? 366 : 365;
    return days;
}
