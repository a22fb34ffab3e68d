#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/outside/CashOutSimulator.h"

// What the local cash-out service pays for each event number. Like the maker's servers, it knows the
// game's reward rows: it reads them from a table in the assets (rows with "id", "reward_type" — 1 cash,
// anything else points — and "value"), on first use. A missing or malformed table is reported once and
// grants nothing.
class CashOutRewardTable {
public:
    static constexpr const char* kDefaultTable = "JsonFile/DazoZeva_Zorbit";

    // An empty name: a table that grants nothing.
    explicit CashOutRewardTable(std::string resourceName) : mResourceName(std::move(resourceName)) {}

    std::optional<CashOutSimulator::EventReward> Find(int sequence);

    // Reads the rows of a parsed table: a list of rows, or an object holding one list of rows.
    // Rows without a whole "id" or a numeric "value" are skipped.
    static std::map<int, CashOutSimulator::EventReward> ReadRows(const nlohmann::json& table);

private:
    void Load();

    std::string mResourceName;
    bool mLoaded = false;
    std::map<int, CashOutSimulator::EventReward> mRewards;
};
