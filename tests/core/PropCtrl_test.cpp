/*
 * Tests the bookkeeping of game days: when a login day begins, what it resets, which version an
 * installation is given and which milestone events rewarded adverts send. A test sets the fake
 * clock, lets InitData make the first day check, then moves the clock and asks for another check
 * or forces a day. Most results are read back from PrefsStore, and some also from the static
 * values of PropCtrl, which have to agree with the store.
 */
#include "core/PropCtrl.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreTestContext.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"

namespace {

// The day bookkeeping on its own: wallet and product state exist, no application root.
class PropCtrlTest : public ::testing::Test {
protected:
    // The day check also writes the wallet's daily values, so this has to come before a test calls
    // InitData.
    void SetUp() override {
        CoinCtrl::Init();
        ProductRewardCtrl::Init();
    }
    // Moves only the clock; no day begins until a test calls a check.
    void At(int month, int day, int hour, int minute = 0) {
        context.clock().Set(DateTime::FromParts(2026, month, day, hour, minute));
    }
    static int LoginDays() { return PrefsStore::GetInt("login_days"); }

    CoreTestContext context;
};

TEST_F(PropCtrlTest, FirstStartOfANewInstallation) {
    At(3, 2, 8);
    PropCtrl::InitData();
    // A store without login days counts as a new installation and gets version 4.
    EXPECT_EQ(PrefsStore::GetInt("game_version"), 4);
    EXPECT_TRUE(PropCtrl::IsSuperVersion3());
    // The default of -1 tells a missing key from the stored 0 that is expected.
    EXPECT_EQ(PrefsStore::GetInt("newbie_step", -1), 0);
    EXPECT_EQ(LoginDays(), 1);
    EXPECT_EQ(PrefsStore::GetInt("first_dayofyear"), DateTime::FromParts(2026, 3, 2).DayOfYear());
    // The first check begins day 1, so the day start and the login time are both the moment of
    // that check.
    EXPECT_EQ(PrefsEncoding::GetTime("last_reward_Time"), DateTime::FromParts(2026, 3, 2, 8));
    EXPECT_EQ(PrefsEncoding::GetTime("last_loginTime"), DateTime::FromParts(2026, 3, 2, 8));
    // The wallet's daily values.
    EXPECT_EQ(PrefsStore::GetInt("watchad_addcoin_remain_count"), 30);
    EXPECT_EQ(PrefsStore::GetInt("break_egg_reward_key_count_1"), 15);
    EXPECT_EQ(PrefsStore::GetInt("break_egg_reward_key_count_2"), 1);
    EXPECT_EQ(PrefsStore::GetInt("hit_mouse_reward_key_count_1"), 10);
    EXPECT_EQ(PrefsStore::GetInt("hit_mouse_reward_key_count_2"), 1);
    // The day check ends with a durable save.
    EXPECT_EQ(context.disk().flushCount, 1);
    // A value written after the save would still be pending here.
    EXPECT_EQ(PrefsStore::PendingCount(), 0u);
}

TEST_F(PropCtrlTest, OlderInstallationIsMarkedVersionOne) {
    // Stored login days without a stored version are what mark an older installation.
    PrefsStore::SetInt("login_days", 3);
    PrefsStore::SetInt("newbie_step", 2);
    PropCtrl::InitData();
    EXPECT_EQ(PrefsStore::GetInt("game_version"), 1);
    EXPECT_FALSE(PropCtrl::IsSuperVersion3());
    EXPECT_EQ(PrefsStore::GetInt("newbie_step"), 2) << "the guide is reset only for new installations";

    // Once set, the version stays.
    PrefsStore::SetInt("login_days", 0);
    // With login_days at 0 the store looks new again, but the version is decided only while none
    // is stored.
    PropCtrl::InitData();
    EXPECT_EQ(PrefsStore::GetInt("game_version"), 1);
}

TEST_F(PropCtrlTest, NewbieGuideResetOfANewInstallation) {
    PrefsStore::SetInt("newbie_step", 3);
    PropCtrl::InitData();
    EXPECT_EQ(PrefsStore::GetInt("game_version"), 4);
    EXPECT_EQ(PrefsStore::GetInt("newbie_step"), -1) << "a step stored before the bookkeeping means no guide";
}

// A day lasts 22 hours from the check that began it, whatever the calendar date: begun on the 2nd
// at 8:00, it ends on the 3rd at 6:00. A late check moves the following limits, so the one on the
// 7th at 12:00 puts the next limit on the 8th at 10:00.
TEST_F(PropCtrlTest, ADayBeginsAtTheFirstCheckAfterTwentyTwoHours) {
    At(3, 2, 8);
    PropCtrl::InitData();
    struct Check {
        int day;
        int hour;
        int minute;
        int loginDays;
    };
    const Check checks[] = {
        {3, 5, 59, 1},                 // 21:59 after the start
        {3, 6, 0, 2},                  // 22:00 after: day 2 begins at this check
        {3, 23, 0, 2}, {4, 3, 59, 2},  // 21:59 after day 2 began
        {4, 4, 0, 3},  {7, 12, 0, 4},  // three days away: one new day, dated at this check
        {8, 9, 59, 4}, {8, 10, 0, 5},
    };
    // The checks build on one another, so their order matters.
    for (const Check& check : checks) {
        SCOPED_TRACE(testing::Message() << check.day << " " << check.hour << ":" << check.minute);
        At(3, check.day, check.hour, check.minute);
        PropCtrl::CheckRefreshDay();
        EXPECT_EQ(LoginDays(), check.loginDays);
        EXPECT_EQ(PropCtrl::s_LoginDays, check.loginDays);
    }
    EXPECT_EQ(PrefsEncoding::GetTime("last_reward_Time"), DateTime::FromParts(2026, 3, 8, 10));
}

TEST_F(PropCtrlTest, NewDayResetsTheDailyValuesAndTheRatingCount) {
    At(3, 2, 8);
    PropCtrl::InitData();
    // Raises the count to 1, which the checks below see kept and then reset.
    PropCtrl::OnShowRatingPanel();
    PrefsStore::SetInt("watchad_addcoin_remain_count", 4);
    PrefsStore::SetInt("today_use_coin_amount", 77);
    PrefsStore::SetInt("free_collect_key_ad_count3", 2);

    // 12 hours after the day began, so still the same day; the check at 7:00 next morning comes
    // after 23 hours.
    At(3, 2, 20);
    PropCtrl::CheckRefreshDay();
    EXPECT_EQ(PropCtrl::s_RatingShowCount, 1) << "same day: the count is reloaded, not reset";
    EXPECT_EQ(PrefsStore::GetInt("today_use_coin_amount"), 77);

    At(3, 3, 7);
    PropCtrl::CheckRefreshDay();
    EXPECT_EQ(PropCtrl::s_RatingShowCount, 0);
    EXPECT_EQ(PrefsStore::GetInt("rating_show_count"), 0);
    EXPECT_EQ(PrefsStore::GetInt("watchad_addcoin_remain_count"), 30);
    EXPECT_EQ(PrefsStore::GetInt("today_use_coin_amount"), 0);
    EXPECT_EQ(PrefsStore::GetInt("free_collect_key_ad_count3"), 0);
}

TEST_F(PropCtrlTest, TimeLeftToTheNextDay) {
    At(3, 2, 8);
    PropCtrl::InitData();
    At(3, 3, 5, 59);
    // The day ends at 6:00, 22 hours after 8:00, so one minute is left, given in seconds.
    EXPECT_EQ(PropCtrl::GetRewardLeftTime(), 60);
    At(3, 3, 7);
    // An hour past the limit the result stays at 0 and does not go negative.
    EXPECT_EQ(PropCtrl::GetRewardLeftTime(), 0);
}

TEST_F(PropCtrlTest, ForcedDayKeepsTheDayStart) {
    At(3, 2, 8);
    PropCtrl::InitData();
    // Only 17 hours after the start, when an ordinary check would not begin a day.
    At(3, 3, 1);
    PropCtrl::ForceRefreshDay();
    EXPECT_EQ(LoginDays(), 2);
    EXPECT_TRUE(PropCtrl::s_SecondDay);
    // The 22 hours still run from the first start; only the login time moves to the forced day.
    EXPECT_EQ(PrefsEncoding::GetTime("last_reward_Time"), DateTime::FromParts(2026, 3, 2, 8));
    EXPECT_EQ(PrefsEncoding::GetTime("last_loginTime"), DateTime::FromParts(2026, 3, 3, 1));
    EXPECT_EQ(context.disk().flushCount, 2);
}

TEST_F(PropCtrlTest, RewardedAdvertMilestones) {
    struct Case {
        int countBefore;
        int loginDays;
        const char* event;  // nullptr: none
    };
    // An event goes out when the raised count is exactly 15 or 45, not above it: 45 + 1 = 46 sends
    // none. The event for 15 also needs login day 1, while the one for 45 is sent on day 5 too.
    const Case cases[] = {
        {14, 1, "tarn_ad_15"}, {14, 2, nullptr},      {13, 1, nullptr},
        {44, 1, "tarn_ad_45"}, {44, 5, "tarn_ad_45"}, {45, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countBefore << " on day " << c.loginDays);
        // Events pile up over the cases, and the comparison below expects a list of one.
        context.attribution().events.clear();
        PrefsStore::SetInt("ad_play_counts", c.countBefore);
        PropCtrl::s_LoginDays = c.loginDays;
        const int flushes = context.disk().flushCount;
        PropCtrl::AddPlayAdCounts();
        EXPECT_EQ(PrefsStore::GetInt("ad_play_counts"), c.countBefore + 1);
        // Each call saves once, whether or not it sends an event.
        EXPECT_EQ(context.disk().flushCount, flushes + 1);
        if (c.event) {
            EXPECT_EQ(context.attribution().events, std::vector<std::string>{c.event});
        } else {
            EXPECT_TRUE(context.attribution().events.empty());
        }
    }
}

}  // namespace
