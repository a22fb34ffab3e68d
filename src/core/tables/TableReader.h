#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TableCheck.h"

// One shipped table opened for the table checker. Every cell is read on its own: a missing table, a row
// that is not an object or a cell that does not parse is written to the report (naming table, row and
// field) and reads as empty, so a rule goes on and finds every other problem too.
class TableReader {
public:
    TableReader(std::string name, TableCheck::Report& report);

    const std::string& name() const { return mName; }
    bool loaded() const { return mLoaded; }
    int size() const { return static_cast<int>(mTable.size()); }

    std::optional<int> Int(int row, std::string_view field);
    std::optional<float> Float(int row, std::string_view field);
    std::optional<std::string> String(int row, std::string_view field);
    std::optional<std::vector<int>> IntList(int row, std::string_view field);

    // A problem of one cell, or of the whole table.
    void Fail(int row, std::string_view field, const std::string& message);
    void Fail(const std::string& message);
    // Row k must hold id k + 1 (tables addressed by position); reports and returns false otherwise.
    bool ExpectIdAtPosition(int row, const std::string& why);

private:
    template <typename T, typename Read>
    std::optional<T> ReadCell(int row, Read read);
    std::string RowId(int row) const;

    std::string mName;
    TableCheck::Report& mReport;
    nlohmann::json mTable = nlohmann::json::array();
    bool mLoaded = false;
};
