/*
 * Builds the one-line message of a table problem and keeps its parts beside it. A problem may be
 * thrown before its place is known; At then makes a located copy from the bare problem text, so
 * the place is written in front of it only once.
 */
#include "core/TableError.h"

#include <utility>

TableError::TableError(std::string problem) : TableError("", kNoRow, "", "", std::move(problem)) {}

// The base class is initialised before the members, so Describe still sees the full strings that
// the members then take by move.
TableError::TableError(std::string table, int row, std::string rowId, std::string field, std::string problem)
    : std::runtime_error(Describe(table, row, rowId, field, problem)),
      mTable(std::move(table)),
      mRow(row),
      mRowId(std::move(rowId)),
      mField(std::move(field)),
      mProblem(std::move(problem)) {}

TableError TableError::At(std::string table, int row, std::string rowId, std::string field) const {
    return TableError(std::move(table), row, std::move(rowId), std::move(field), mProblem);
}

// "table DazoZeva_Zorbit, row 3 (id 4), field "value": not a number: "abc"" — the form the
// table checker prints too, so a packager finds the cell at once.
std::string TableError::Describe(const std::string& table, int row, const std::string& rowId,
                                 const std::string& field, const std::string& problem) {
    std::string text;
    if (!table.empty()) text += "table " + table;
    if (row != kNoRow) {
        if (!text.empty()) text += ", ";
        text += "row " + std::to_string(row);
        if (!rowId.empty()) text += " (id " + rowId + ")";
    }
    if (!field.empty()) {
        if (!text.empty()) text += ", ";
        text += "field \"" + field + "\"";
    }
    // With no table, row or field the text is still empty, and the problem stands without a
    // leading colon.
    if (!text.empty()) text += ": ";
    return text + problem;
}
