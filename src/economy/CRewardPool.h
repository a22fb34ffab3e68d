#pragma once

#include "economy/CRewardRow.h"

// One row of the reward-pool table "DazoZeva_Zorbit": what a reward id pays (cash in dollars or points),
// how often per game day and in total, and from which login day on. The amounts left come from the
// counters PropCtrl keeps per reward id.
class CRewardPool : public CRewardRow {
public:
    using CRewardRow::CRewardRow;

    // What the board may still put on pieces: GetTodayUseAmount less the pieces now carrying the id.
    // 0 while the pool is not active; may go negative.
    int GetCanUseAmount() const;
    // Payments left today within both limits, for payers that do not go through the board; 0 while the
    // pool is not active.
    int GetTodayUseAmount() const;
    // Both limits have room (whether the pool is active is not asked).
    bool IsCanUse() const;
    bool IsActivePool() const;
};
