/*
 * Converts between dollars and the player's currency with the factor ZorbitSDK has cached, and
 * sums today's remaining cash rewards.
 */
#include "money/ZorbitHelper.h"

#include "core/DataMgr.h"
#include "money/ZorbitSDK.h"

double ZorbitHelper::GetMoneyK() {
    return ZorbitSDK::GetLocalCurrency(1);
}

double ZorbitHelper::GetMoneyK2() {
    return ZorbitSDK::GetLocalCurrency(1);
}

double ZorbitHelper::GetMyMoneyUS() {
    // The cached balance is in the player's currency: 700 at a factor of 7 is 100 dollars. The
    // default of 1 keeps the divisor above zero.
    return ZorbitSDK::GetCash() / GetMoneyK2();
}

double ZorbitHelper::GetLocalMoney(double dollars) {
    return dollars * GetMoneyK();
}

std::string ZorbitHelper::GetMoneyFlag() {
    return ZorbitSDK::GetCurrencyFlag();
}

bool ZorbitHelper::IsShowWarning() {
    const std::vector<CRewardPool>& pools = DataMgr::s_RewardPoolList;
    int left = 0;
    // A table shorter than the range adds only the rows it has; an empty one gives 0, so the
    // warning shows.
    for (int id = kWarningFirstRewardID; id <= kWarningLastRewardID && id <= static_cast<int>(pools.size());
         ++id)
        left += pools[id - 1].GetTodayUseAmount();
    return left <= 0;
}
