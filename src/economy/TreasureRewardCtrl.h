#pragma once

#include <optional>
#include <vector>

#include "economy/CTreasureReward.h"

// The chest contents: the treasure table, and the draw of what a chest of some level holds at the
// player's experience level.
class TreasureRewardCtrl {
public:
    static std::vector<CTreasureReward> sTreasureRewardList;

    // Loads "DazoZeva_TreasureReward", replacing what was loaded before.
    static void InitData();
    // The 15 reward-item amounts of one row, drawn uniformly among the rows of that chest level that the
    // player's experience level has reached; none when there is no such row.
    static std::optional<std::vector<int>> GetTreasureReward(int chestLevel);
};
