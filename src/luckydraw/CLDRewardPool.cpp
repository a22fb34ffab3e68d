/*
 * Compares a reward's lifetime and daily counters with its row's limits; the smaller remainder
 * caps the wins left.
 */
#include "luckydraw/CLDRewardPool.h"

#include <algorithm>

#include "luckydraw/LDDataCtrl.h"

bool CLDRewardPool::IsCanUse() const {
    return LDDataCtrl::GetLifeCount(m_ID) < m_LifeLimit && LDDataCtrl::GetTodayCount(m_ID) < m_DayLimit;
}

int CLDRewardPool::GetCanUseAmount() const {
    if (!LDDataCtrl::IsActive(m_ID)) return 0;
    return std::min(m_DayLimit - LDDataCtrl::GetTodayCount(m_ID), m_LifeLimit - LDDataCtrl::GetLifeCount(m_ID));
}
