#pragma once

class TableRow;

// The fields every prize-pool table row holds, the board's ("DazoZeva_Zorbit") and the lucky draw's
// ("DazoZeva_LuckyDraw") alike: what a reward id pays (cash in dollars, or coins and points), how often
// per day and in total, and from which login day on. The pools add how much is left, each from the
// counters of its own screen.
struct CRewardRow {
    static constexpr int kCashType = 1;

    CRewardRow() = default;
    // Reads "id", "pool_id", "day_limit", "life_limit", "reward_type", "value" and "active_day".
    explicit CRewardRow(const TableRow& row);

    bool IsMoney() const { return m_RewardType == kCashType; }

    int m_ID = 0;
    int m_TypeID = 0;
    int m_DayLimit = 0;
    int m_LifeLimit = 0;
    int m_RewardType = 0;
    float m_Value = 0.0f;
    int m_ActiveDay = 0;
};
