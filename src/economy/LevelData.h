#pragma once

class TableRow;

// One experience level of "DazoZeva_Level" or "DazoZeva_Level2" (row k for level k + 1): the experience
// it needs, and what completing it grants: an item reward (isReward 1) or an activity unlocked.
class LevelData {
public:
    LevelData() = default;
    // Reads "id", "exp", "isReward", "rewardID", "rewardAmount", "descID" and "lockTheme".
    explicit LevelData(const TableRow& row);

    int level = 0;
    int needExp = 0;
    int isReward = 0;
    // A reward item 1..15.
    int rewardID = 0;
    int rewardAmount = 0;
    // Text key of the level-up panel's description.
    int descID = 0;
    // 0 or less: none.
    int lockActivityID = 0;
};
