#pragma once

#include "economy/CRewardRow.h"

// One row of the lucky-draw prize table "DazoZeva_LuckyDraw": what a lucky-draw reward id pays (cash in
// dollars or coins), how often per lucky-draw day and in total, and from which lucky-draw login day on.
// The amounts left come from the counters LDDataCtrl keeps per reward id.
class CLDRewardPool : public CRewardRow {
public:
    using CRewardRow::CRewardRow;

    // Both limits have room (whether the pool is active is not asked).
    bool IsCanUse() const;
    // Wins left within both limits; 0 while the pool is not active; may be zero or negative (none).
    int GetCanUseAmount() const;
};
