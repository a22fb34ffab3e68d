#pragma once

#include <vector>

class TableRow;

// One possible content of a chest, a row of "DazoZeva_TreasureReward": the 15 reward-item amounts it
// gives, from which experience level on, and (in rewardID's thousands digit) which chest level it is for.
class CTreasureReward {
public:
    static constexpr int kRewardItems = 15;

    CTreasureReward() = default;
    // Reads "id", "LV", "rewardID" and "rewardItem1".."rewardItem15".
    explicit CTreasureReward(const TableRow& row);

    int ChestLevel() const { return rewardID / 1000; }

    int ID = 0;
    int level = 0;
    int rewardID = 0;
    // Entry i - 1 is the amount of reward item i.
    std::vector<int> rewardList;
};
