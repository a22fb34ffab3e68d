#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/CRewardPool.h"

// Loads the shipped balancing tables ("JsonFile/DazoZeva_*") and reads their field values. A value may
// be a JSON number or a string holding the number: 12 and "12" read the same. Anything a loader cannot
// read is a packaging error (TableError) naming the table, row and field.
class DataMgr {
public:
    // The reward-pool table "DazoZeva_Zorbit", row k holding reward id k + 1.
    static std::vector<CRewardPool> s_RewardPoolList;

    // The table as a JSON array of rows; a missing or malformed table throws TableError.
    static nlohmann::json LoadTableJsonData(const std::string& name);

    // Field readers: the value's text form parsed as a decimal number ("." as the decimal separator).
    // A value that is not a number (or does not fit) throws TableError without a location; TableRow
    // adds the table, row and field.
    static int GetInt(const nlohmann::json& value);
    static int64_t GetLong(const nlohmann::json& value);
    static float GetFloat(const nlohmann::json& value);
    static std::string GetString(const nlohmann::json& value);

    // The economy's tables: CoinCtrl's, then the reward pools. Needs CoinCtrl::sInstance.
    static void Init();
    static void InitRewardPool();
};
