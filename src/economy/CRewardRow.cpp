/*
 * Fills a prize-pool row from its named columns; m_TypeID is the one field whose column,
 * "pool_id", is named differently.
 */
#include "economy/CRewardRow.h"

#include "core/TableRow.h"

CRewardRow::CRewardRow(const TableRow& row)
    : m_ID(row.Int("id")),
      m_TypeID(row.Int("pool_id")),
      m_DayLimit(row.Int("day_limit")),
      m_LifeLimit(row.Int("life_limit")),
      m_RewardType(row.Int("reward_type")),
      m_Value(row.Float("value")),
      m_ActiveDay(row.Int("active_day")) {}
