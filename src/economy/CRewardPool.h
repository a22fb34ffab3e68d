#pragma once

class TableRow;

// One row of the reward-pool table "DazoZeva_Zorbit": what a reward id pays (cash in dollars or points)
// and how often per game day and in total, and from which login day on. The amounts left today are
// worked out by the reward-pool counters.
class CRewardPool {
public:
    static constexpr int kCashType = 1;

    CRewardPool() = default;
    // Reads "id", "pool_id", "day_limit", "life_limit", "reward_type", "value" and "active_day".
    explicit CRewardPool(const TableRow& row);

    bool IsMoney() const { return m_RewardType == kCashType; }

    int m_ID = 0;
    int m_TypeID = 0;
    int m_DayLimit = 0;
    int m_LifeLimit = 0;
    int m_RewardType = 0;
    float m_Value = 0.0f;
    int m_ActiveDay = 0;
};
