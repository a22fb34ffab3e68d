#pragma once

#include <array>

class TableRow;

// One key chest of "DazoZeva_CollectKey": the keys of each level 1..5 it takes to open, the keys it
// gives back, its value and its name's text key.
class CCollectKeyData {
public:
    static constexpr int kKeyLevels = 5;

    CCollectKeyData() = default;
    // Reads "id", "rewardValue", "nameID", "needKey1".."needKey5" and "rewardKey1".."rewardKey5".
    explicit CCollectKeyData(const TableRow& row);

    int ID = 0;
    int rewardValue = 0;
    int nameID = 0;
    // Entry k - 1 is for keys of level k.
    std::array<int, kKeyLevels> needKeyAmount{};
    std::array<int, kKeyLevels> rewardKeyAmount{};
};
