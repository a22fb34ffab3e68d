/*
 * Loads the chest table and draws a chest's contents from it. InitData has to run first, as
 * GetTreasureReward finds no candidates in an empty list.
 */
#include "economy/TreasureRewardCtrl.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/TableRow.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"

std::vector<CTreasureReward> TreasureRewardCtrl::sTreasureRewardList;

namespace {

constexpr const char* kTreasureTable = "DazoZeva_TreasureReward";

}  // namespace

void TreasureRewardCtrl::InitData() {
    const nlohmann::json table = DataMgr::LoadTableJsonData(kTreasureTable);
    // Read everything first: a broken row leaves the list as it was.
    std::vector<CTreasureReward> rows;
    rows.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        rows.emplace_back(TableRow(kTreasureTable, static_cast<int>(i), table[i]));
    sTreasureRewardList = std::move(rows);
}

std::optional<std::vector<int>> TreasureRewardCtrl::GetTreasureReward(int chestLevel) {
    // Without a wallet the player counts as level 1, so rows for higher levels stay out of the
    // draw.
    const int playerLevel = CoinCtrl::sInstance ? CoinCtrl::sInstance->newLevel : 1;
    std::vector<const CTreasureReward*> candidates;
    for (const CTreasureReward& row : sTreasureRewardList) {
        // Points into the static list instead of copying rows, so the list must not be reloaded
        // before the pick is returned.
        if (row.level <= playerLevel && row.ChestLevel() == chestLevel) candidates.push_back(&row);
    }
    if (candidates.empty()) return std::nullopt;
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    // The caller gets its own copy of the amounts and may change them freely.
    return candidates[pick]->rewardList;
}
