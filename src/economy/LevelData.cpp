/*
 * Fills one experience level from its table row, taking the activity to unlock from the
 * "lockTheme" column.
 */
#include "economy/LevelData.h"

#include "core/TableRow.h"

LevelData::LevelData(const TableRow& row)
    : level(row.Int("id")),
      needExp(row.Int("exp")),
      isReward(row.Int("isReward")),
      rewardID(row.Int("rewardID")),
      rewardAmount(row.Int("rewardAmount")),
      descID(row.Int("descID")),
      lockActivityID(row.Int("lockTheme")) {}
