#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "luckydraw/CLDRewardPool.h"

// The lucky-draw screen's table loader: the prize table "DazoZeva_LuckyDraw", read as DataMgr reads
// tables. Rows are addressed by position, so a table whose row r does not hold id r, or that lacks one
// of the ids the lucky draw pays, stops the start-up with a message naming the row.
class JsonDataMgr {
public:
    static constexpr const char* kLuckyDrawTable = "DazoZeva_LuckyDraw";
    // Ids 1..59 must all be present.
    static constexpr int kRewardRows = 59;

    // Rows in table order (row r - 1 holds id r).
    static std::vector<CLDRewardPool> s_RewardPoolList;

    // Same as DataMgr::LoadTableJsonData.
    static nlohmann::json LoadTableJsonData(const std::string& name);
    // Clears the rows and loads them again; throws TableError for a broken table (the old rows stay).
    static void Init();
    static void InitRewardPool();
    // The row of a reward id, or nullptr for an id the table does not have.
    static const CLDRewardPool* FindRewardPool(int rewardID);
};
