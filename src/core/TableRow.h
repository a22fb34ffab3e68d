#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// One row of a shipped table, read field by field. A row that is not an object, a missing field or a
// value that does not parse throws a TableError naming the table, the row (position and id) and the field.
class TableRow {
public:
    // The row must outlive this reader.
    TableRow(std::string table, int index, const nlohmann::json& row);

    int Int(std::string_view field) const;
    int64_t Long(std::string_view field) const;
    float Float(std::string_view field) const;
    std::string String(std::string_view field) const;
    // A list-valued field: a JSON array of values, each read as an int.
    std::vector<int> IntList(std::string_view field) const;

    bool Has(std::string_view field) const { return mRow.contains(field); }
    // The raw value; throws when the field is missing.
    const nlohmann::json& Value(std::string_view field) const;

    const std::string& table() const { return mTable; }
    int index() const { return mIndex; }
    // The row's "id" as text, or "" when it has none.
    const std::string& id() const { return mId; }

private:
    template <typename Read>
    auto ReadField(std::string_view field, Read read) const;

    std::string mTable;
    int mIndex;
    const nlohmann::json& mRow;
    std::string mId;
};
