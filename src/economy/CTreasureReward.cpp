/*
 * Fills one chest content from its table row, appending amounts in column order so that
 * rewardItem1 lands at index 0.
 */
#include "economy/CTreasureReward.h"

#include <string>

#include "core/TableRow.h"

CTreasureReward::CTreasureReward(const TableRow& row)
    : ID(row.Int("id")), level(row.Int("LV")), rewardID(row.Int("rewardID")) {
    rewardList.reserve(kRewardItems);
    for (int i = 1; i <= kRewardItems; ++i)
        rewardList.push_back(row.Int("rewardItem" + std::to_string(i)));
}
