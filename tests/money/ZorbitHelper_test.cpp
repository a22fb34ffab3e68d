/*
 * Checks currency conversion and the slot warning of ZorbitHelper against a scripted service and a
 * standard reward table. Conversion depends on values the SDK has cached, so the test first sends
 * the finish messages; the warning depends on PropCtrl's payment counts and reward lists.
 */
#include "money/ZorbitHelper.h"

#include <gtest/gtest.h>

#include "MoneyTestContext.h"

namespace {

class ZorbitHelperTest : public MoneyTestContext {};

TEST_F(ZorbitHelperTest, ConvertsWithTheServicesCurrencyFactor) {
    EXPECT_EQ(ZorbitHelper::GetLocalMoney(100), 100.0) << "dollars until the service has said";
    ServiceReports("50", 0);
    cashOut->local = "5";
    cashOut->flag = "R$";
    sdk->OnUpdateCurrencyInfoFinish("1");
    // The flag was changed after the first user refresh, so a second one is needed to cache it.
    sdk->OnUpdateUserInfoFinish("1");
    EXPECT_EQ(ZorbitHelper::GetMoneyK(), 5.0);
    EXPECT_EQ(ZorbitHelper::GetMoneyK2(), 5.0);
    // With a factor of 5, a balance of 50 is 10 dollars, and 100 dollars are 500 in local money.
    EXPECT_EQ(ZorbitHelper::GetMyMoneyUS(), 10.0) << "the cached balance is in the player's currency";
    EXPECT_EQ(ZorbitHelper::GetLocalMoney(100), 500.0);
    EXPECT_EQ(ZorbitHelper::GetMoneyFlag(), "R$");
}

TEST_F(ZorbitHelperTest, TheSlotWarningShowsOnceRewardsOneToFiveAreSpentToday) {
    EXPECT_FALSE(ZorbitHelper::IsShowWarning());
    for (int id = 1; id <= 5; ++id)
        for (int i = 0; i < kDayLimit; ++i) {
            // Stops one payment short: 14 of the 15 payments (5 rewards, 3 a day) are made.
            if (id == 5 && i == kDayLimit - 1) break;
            PropCtrl::GetRewardID(id);
        }
    EXPECT_FALSE(ZorbitHelper::IsShowWarning()) << "one payment of 5 is left";
    PropCtrl::GetRewardID(5);
    EXPECT_TRUE(ZorbitHelper::IsShowWarning());
    // A payment beyond the limit (a reserved piece paid late) does not make room for the others.
    PropCtrl::GetRewardID(1);
    EXPECT_TRUE(ZorbitHelper::IsShowWarning());
    PropCtrl::ClearTodayRewardPool();
    EXPECT_FALSE(ZorbitHelper::IsShowWarning());
}

TEST_F(ZorbitHelperTest, InactiveRewardsGiveTheWarningToo) {
    PropCtrl::s_ActiveRewardPool.clear();
    EXPECT_TRUE(ZorbitHelper::IsShowWarning());
    DataMgr::s_RewardPoolList.clear();
    EXPECT_TRUE(ZorbitHelper::IsShowWarning());
}

}  // namespace
