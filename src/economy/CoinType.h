#pragma once

#include <vector>

class TableRow;

// One kind of board piece from "DazoZeva_CoinType": its look is picked by coinID, and rewardList names
// the reward ids a piece of this kind may carry, best first. A reward counts as available while its pool
// has an amount left, which already subtracts the pieces on the board carrying it.
class CoinType {
public:
    // Layout kinds read by the board layout draw.
    static constexpr int kNeverFill = 1;
    static constexpr int kPointsFill = 2;

    CoinType() = default;
    // Reads "id", "type", "value" and "reward_list".
    explicit CoinType(const TableRow& row);

    // Some reward of the list has an amount left.
    bool IsCanUse() const;
    // The amounts left of every reward of the list, summed as they are (they can be negative).
    int GetRewardAmount() const;
    // The first reward with an amount left; -1 when none.
    int GetRewardID() const;
    // The scan stops at the first occurrence of rewardID: true only when that one has an amount left.
    bool IsHasRewardID(int rewardID) const;

    int coinID = 0;
    int type = 0;
    float value = 0.0f;
    std::vector<int> rewardList;
};
