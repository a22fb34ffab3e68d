/*
 * Loads the lucky-draw prize table into a static list and finds prizes in it by id. Loading proves
 * that each row's position matches its id, and that is what lets FindRewardPool index the list
 * directly instead of searching.
 */
#include "core/JsonDataMgr.h"

#include "core/DataMgr.h"
#include "core/TableError.h"
#include "core/TableRow.h"

std::vector<CLDRewardPool> JsonDataMgr::s_RewardPoolList;

nlohmann::json JsonDataMgr::LoadTableJsonData(const std::string& name) {
    return DataMgr::LoadTableJsonData(name);
}

void JsonDataMgr::Init() {
    InitRewardPool();
}

void JsonDataMgr::InitRewardPool() {
    const nlohmann::json table = LoadTableJsonData(kLuckyDrawTable);
    // Read everything first: a broken row leaves the list as it was.
    std::vector<CLDRewardPool> rows;
    rows.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const TableRow row(kLuckyDrawTable, static_cast<int>(i), table[i]);
        CLDRewardPool pool(row);
        // Catches gaps, duplicates and wrong order alike: ids 1, 2, 4 fail at index 2, where 3 is
        // required.
        if (pool.m_ID != static_cast<int>(i) + 1) {
            throw TableError(kLuckyDrawTable, static_cast<int>(i), row.id(), "id",
                             "must be " + std::to_string(i + 1) + ": prizes are looked up by position");
        }
        rows.push_back(pool);
    }
    // As positions match ids by now, 59 rows mean ids 1 to 59 are all present; further rows are
    // allowed.
    if (rows.size() < static_cast<size_t>(kRewardRows)) {
        throw TableError(kLuckyDrawTable, TableError::kNoRow, "", "",
                         "has " + std::to_string(rows.size()) + " rows; ids 1 to " + std::to_string(kRewardRows) +
                             " are needed");
    }
    s_RewardPoolList = std::move(rows);
}

const CLDRewardPool* JsonDataMgr::FindRewardPool(int rewardID) {
    if (rewardID < 1 || rewardID > static_cast<int>(s_RewardPoolList.size())) return nullptr;
    // Points into the list, so it must not be kept across another InitRewardPool, which replaces
    // the rows.
    return &s_RewardPoolList[static_cast<size_t>(rewardID) - 1];
}
