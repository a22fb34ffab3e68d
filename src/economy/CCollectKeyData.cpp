/*
 * Builds a key chest from its table row, moving the columns numbered 1 to 5 into array entries 0
 * to 4.
 */
#include "economy/CCollectKeyData.h"

#include <string>

#include "core/TableRow.h"

CCollectKeyData::CCollectKeyData(const TableRow& row)
    : ID(row.Int("id")), rewardValue(row.Int("rewardValue")), nameID(row.Int("nameID")) {
    for (int k = 1; k <= kKeyLevels; ++k) {
        needKeyAmount[k - 1] = row.Int("needKey" + std::to_string(k));
        rewardKeyAmount[k - 1] = row.Int("rewardKey" + std::to_string(k));
    }
}
