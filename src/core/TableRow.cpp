/*
 * Reads typed values out of one JSON row. The constructor refuses a row that is not an object and
 * keeps its id for messages. The typed getters hand a conversion to ReadField, which finds the
 * cell through Value and throws a conversion's TableError again with table, row and field added.
 */
#include "core/TableRow.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/TableError.h"

TableRow::TableRow(std::string table, int index, const nlohmann::json& row)
    : mTable(std::move(table)), mIndex(index), mRow(row) {
    if (!mRow.is_object()) throw TableError(mTable, mIndex, "", "", "row is not an object");
    // The id only labels messages; a broken id is reported when a loader reads it as a field.
    if (auto it = mRow.find("id"); it != mRow.end() && (it->is_string() || it->is_number())) {
        // A string id is taken bare because dump would keep its JSON quotes; "4" and 4 both give
        // the label 4.
        mId = it->is_string() ? it->get<std::string>() : it->dump();
    }
}

const nlohmann::json& TableRow::Value(std::string_view field) const {
    auto it = mRow.find(field);
    if (it == mRow.end()) throw TableError(mTable, mIndex, mId, std::string(field), "missing");
    return *it;
}

// The return type is deduced from the body, so this definition has to stand before the getters
// that call it.
template <typename Read>
auto TableRow::ReadField(std::string_view field, Read read) const {
    // Value stays outside the try because its own error already carries the place.
    const nlohmann::json& value = Value(field);
    try {
        return read(value);
    } catch (const TableError& error) {
        throw error.At(mTable, mIndex, mId, std::string(field));
    }
}

int TableRow::Int(std::string_view field) const {
    return ReadField(field, [](const nlohmann::json& v) { return DataMgr::GetInt(v); });
}

int64_t TableRow::Long(std::string_view field) const {
    return ReadField(field, [](const nlohmann::json& v) { return DataMgr::GetLong(v); });
}

float TableRow::Float(std::string_view field) const {
    return ReadField(field, [](const nlohmann::json& v) { return DataMgr::GetFloat(v); });
}

std::string TableRow::String(std::string_view field) const {
    return ReadField(field, [](const nlohmann::json& v) { return DataMgr::GetString(v); });
}

std::vector<int> TableRow::IntList(std::string_view field) const {
    return ReadField(field, [](const nlohmann::json& v) {
        if (!v.is_array()) throw TableError("not a list: " + v.dump());
        std::vector<int> list;
        list.reserve(v.size());
        for (const nlohmann::json& item : v)
            list.push_back(DataMgr::GetInt(item));
        return list;
    });
}
