/*
 * Fills one forced-jackpot row, taking the board level from "id".
 */
#include "economy/CReward2Ratio.h"

#include "core/TableRow.h"

CReward2Ratio::CReward2Ratio(const TableRow& row)
    : level(row.Int("id")), minCount(row.Int("minCount")), maxCount(row.Int("maxCount")) {}
