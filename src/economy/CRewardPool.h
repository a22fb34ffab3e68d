#pragma once

class TableRow;

// One row of the reward-pool table "DazoZeva_Zorbit": what a reward id pays (cash in dollars or points),
// how often per game day and in total, and from which login day on. The amounts left come from the
// counters PropCtrl keeps per reward id.
class CRewardPool {
public:
    static constexpr int kCashType = 1;

    CRewardPool() = default;
    // Reads "id", "pool_id", "day_limit", "life_limit", "reward_type", "value" and "active_day".
    explicit CRewardPool(const TableRow& row);

    // What the board may still put on pieces: GetTodayUseAmount less the pieces now carrying the id.
    // 0 while the pool is not active; may go negative.
    int GetCanUseAmount() const;
    // Payments left today within both limits, for payers that do not go through the board; 0 while the
    // pool is not active.
    int GetTodayUseAmount() const;
    // Both limits have room (whether the pool is active is not asked).
    bool IsCanUse() const;
    bool IsMoney() const { return m_RewardType == kCashType; }
    bool IsActivePool() const;

    int m_ID = 0;
    int m_TypeID = 0;
    int m_DayLimit = 0;
    int m_LifeLimit = 0;
    int m_RewardType = 0;
    float m_Value = 0.0f;
    int m_ActiveDay = 0;
};
