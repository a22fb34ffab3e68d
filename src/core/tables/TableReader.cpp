/*
 * Opens one table for the checker and turns failures of loading and parsing into report entries
 * and empty values. The constructor loads the table once, the typed readers all go through
 * ReadCell, and rules add their own findings through Fail. Only TableError is caught; any other
 * exception reaches the caller.
 */
#include "core/tables/TableReader.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/TableError.h"
#include "core/TableRow.h"

TableReader::TableReader(std::string name, TableCheck::Report& report)
    : mName(std::move(name)), mReport(report) {
    // If loading throws, mTable stays the empty array, so size() is 0 and every read returns
    // empty.
    try {
        mTable = DataMgr::LoadTableJsonData(mName);
        mLoaded = true;
    } catch (const TableError& error) {
        mReport.Fail(error);
    }
}

// The cell goes through the loaders' own reader, so the checker and the game agree on what parses.
template <typename T, typename Read>
std::optional<T> TableReader::ReadCell(int row, Read read) {
    // A row out of range reads as empty without an entry in the report.
    if (row < 0 || row >= size()) return std::nullopt;
    try {
        // Built inside the try, so an error thrown for the row as a whole is reported like one for
        // a cell.
        const TableRow reader(mName, row, mTable[static_cast<size_t>(row)]);
        return read(reader);
    } catch (const TableError& error) {
        mReport.Fail(error);
        return std::nullopt;
    }
}

std::optional<int> TableReader::Int(int row, std::string_view field) {
    return ReadCell<int>(row, [field](const TableRow& r) { return r.Int(field); });
}

std::optional<float> TableReader::Float(int row, std::string_view field) {
    return ReadCell<float>(row, [field](const TableRow& r) { return r.Float(field); });
}

std::optional<std::string> TableReader::String(int row, std::string_view field) {
    return ReadCell<std::string>(row, [field](const TableRow& r) { return r.String(field); });
}

std::optional<std::vector<int>> TableReader::IntList(int row, std::string_view field) {
    return ReadCell<std::vector<int>>(row, [field](const TableRow& r) { return r.IntList(field); });
}

// Looks at the raw JSON instead of calling Int, which would report a bad id while another failure
// is being written.
std::string TableReader::RowId(int row) const {
    if (row < 0 || row >= size()) return "";
    const nlohmann::json& value = mTable[static_cast<size_t>(row)];
    if (!value.is_object()) return "";
    auto it = value.find("id");
    if (it == value.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    return it->is_number() ? it->dump() : "";
}

void TableReader::Fail(int row, std::string_view field, const std::string& message) {
    mReport.Fail(mName, row, RowId(row), field, message);
}

void TableReader::Fail(const std::string& message) {
    mReport.Fail(mName, TableError::kNoRow, "", "", message);
}

bool TableReader::ExpectIdAtPosition(int row, const std::string& why) {
    std::optional<int> id = Int(row, "id");
    // Int has already reported an id that does not parse, so no second entry is added.
    if (!id) return false;
    if (*id == row + 1) return true;
    Fail(row, "id",
         "row " + std::to_string(row) + " must hold id " + std::to_string(row + 1) + " (" + why + ")");
    return false;
}
