#include "luckydraw/CLDRewardPool.h"

#include <algorithm>

#include "core/TableRow.h"
#include "luckydraw/LDDataCtrl.h"

CLDRewardPool::CLDRewardPool(const TableRow& row)
    : m_ID(row.Int("id")),
      m_TypeID(row.Int("pool_id")),
      m_DayLimit(row.Int("day_limit")),
      m_LifeLimit(row.Int("life_limit")),
      m_RewardType(row.Int("reward_type")),
      m_Value(row.Float("value")),
      m_ActiveDay(row.Int("active_day")) {}

bool CLDRewardPool::IsCanUse() const {
    return LDDataCtrl::GetLifeCount(m_ID) < m_LifeLimit && LDDataCtrl::GetTodayCount(m_ID) < m_DayLimit;
}

int CLDRewardPool::GetCanUseAmount() const {
    if (!LDDataCtrl::IsActive(m_ID)) return 0;
    return std::min(m_DayLimit - LDDataCtrl::GetTodayCount(m_ID), m_LifeLimit - LDDataCtrl::GetLifeCount(m_ID));
}
