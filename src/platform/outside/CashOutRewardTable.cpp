/*
 * Looks up the reward for an event number in a table that is read from the game's resources at the
 * first Find and kept in a map from then on.
 */
#include "platform/outside/CashOutRewardTable.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

std::optional<CashOutSimulator::EventReward> CashOutRewardTable::Find(int sequence) {
    if (!mLoaded) Load();
    auto it = mRewards.find(sequence);
    if (it == mRewards.end()) return std::nullopt;
    return it->second;
}

void CashOutRewardTable::Load() {
    // Set before reading, so a missing table is not read, or warned about, again at each Find.
    mLoaded = true;
    if (mResourceName.empty()) return;
    std::optional<nlohmann::json> table = Resources::LoadJson(mResourceName);
    if (table) mRewards = ReadRows(*table);
    if (mRewards.empty())
        Debug::LogWarning("cash-out: no reward rows in " + mResourceName + "; launch events grant nothing");
}

std::map<int, CashOutSimulator::EventReward> CashOutRewardTable::ReadRows(const nlohmann::json& table) {
    // For an object the first list in key order is taken, and nlohmann::json sorts its keys: with
    // lists under "a" and "b", "a" is used.
    const nlohmann::json* rows = table.is_array() ? &table : nullptr;
    if (table.is_object()) {
        for (const auto& [key, value] : table.items()) {
            if (value.is_array()) {
                rows = &value;
                break;
            }
        }
    }
    std::map<int, CashOutSimulator::EventReward> rewards;
    if (!rows) return rewards;
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object()) continue;
        auto id = row.find("id");
        auto value = row.find("value");
        if (id == row.end() || !id->is_number_integer() || value == row.end() || !value->is_number())
            continue;
        auto type = row.find("reward_type");
        const bool isCash = type != row.end() && type->is_number_integer() && type->get<int>() == 1;
        // A row with id 7, reward_type 1 and value 0.5 becomes rewards[7] = {true, 0.5}. A later
        // row with the same id replaces the earlier one.
        rewards[id->get<int>()] = {isCash, value->get<double>()};
    }
    return rewards;
}
