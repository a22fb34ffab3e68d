/*
 * Tells what a board piece of one kind can still give, by walking its reward list and asking the
 * pools in DataMgr on each call. Nothing is cached, so an answer holds only until the pools
 * change.
 */
#include "economy/CoinType.h"

#include "core/DataMgr.h"
#include "core/TableRow.h"

namespace {

// Pools are addressed by position id - 1; an id the pool table does not have has nothing left.
int AmountLeft(int rewardID) {
    if (rewardID < 1 || rewardID > static_cast<int>(DataMgr::s_RewardPoolList.size())) return 0;
    return DataMgr::s_RewardPoolList[rewardID - 1].GetCanUseAmount();
}

}  // namespace

CoinType::CoinType(const TableRow& row)
    : coinID(row.Int("id")),
      type(row.Int("type")),
      value(row.Float("value")),
      rewardList(row.IntList("reward_list")) {}

bool CoinType::IsCanUse() const {
    for (int rewardID : rewardList) {
        if (AmountLeft(rewardID) > 0) return true;
    }
    return false;
}

// A negative amount lowers the sum: amounts of 1 and -1 give 0 although IsCanUse is true, so a sum
// of 0 does not mean that nothing is available.
int CoinType::GetRewardAmount() const {
    int amount = 0;
    for (int rewardID : rewardList)
        amount += AmountLeft(rewardID);
    return amount;
}

int CoinType::GetRewardID() const {
    for (int rewardID : rewardList) {
        if (AmountLeft(rewardID) > 0) return rewardID;
    }
    return -1;
}

bool CoinType::IsHasRewardID(int rewardID) const {
    for (int listed : rewardList) {
        if (listed == rewardID) return AmountLeft(listed) > 0;
    }
    return false;
}
