/*
 * Works out how many payments a reward id has left, from the row's two limits and PropCtrl's
 * counters. The board's figure also subtracts pieces already carrying the id, so they hold their
 * payment in reserve.
 */
#include "economy/CRewardPool.h"

#include <algorithm>

#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"

int CRewardPool::GetCanUseAmount() const {
    if (!IsActivePool()) return 0;
    const int onBoard = CoinCtrl::sInstance ? CoinCtrl::sInstance->GetRewardAmountInCourt(m_ID) : 0;
    return GetTodayUseAmount() - onBoard;
}

int CRewardPool::GetTodayUseAmount() const {
    if (!IsActivePool()) return 0;
    // The tighter limit wins: 3 left today but 1 left in total gives 1.
    return std::min(m_DayLimit - PropCtrl::GetTodayRewardCount(m_ID),
                    m_LifeLimit - PropCtrl::GetLifeRewardCount(m_ID));
}

bool CRewardPool::IsCanUse() const {
    return PropCtrl::GetLifeRewardCount(m_ID) < m_LifeLimit &&
           PropCtrl::GetTodayRewardCount(m_ID) < m_DayLimit;
}

bool CRewardPool::IsActivePool() const {
    const std::vector<int>& active = PropCtrl::s_ActiveRewardPool;
    return std::find(active.begin(), active.end(), m_ID) != active.end();
}
