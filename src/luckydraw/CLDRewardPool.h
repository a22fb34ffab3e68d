#pragma once

class TableRow;

// One row of the lucky-draw prize table "DazoZeva_LuckyDraw": what a lucky-draw reward id pays (cash in
// dollars or coins), how often per lucky-draw day and in total, and from which lucky-draw login day on.
// The amounts left come from the counters LDDataCtrl keeps per reward id.
class CLDRewardPool {
public:
    static constexpr int kCashType = 1;

    CLDRewardPool() = default;
    // Reads "id", "pool_id", "day_limit", "life_limit", "reward_type", "value" and "active_day".
    explicit CLDRewardPool(const TableRow& row);

    bool IsMoney() const { return m_RewardType == kCashType; }
    // Both limits have room (whether the pool is active is not asked).
    bool IsCanUse() const;
    // Wins left within both limits; 0 while the pool is not active; may be zero or negative (none).
    int GetCanUseAmount() const;

    int m_ID = 0;
    int m_TypeID = 0;
    int m_DayLimit = 0;
    int m_LifeLimit = 0;
    int m_RewardType = 0;
    float m_Value = 0.0f;
    int m_ActiveDay = 0;
};
