#pragma once

#include <stdexcept>
#include <string>

// A shipped table that cannot be read: missing, not a list of rows, a row without a field the game needs,
// or a value that does not parse. The game refuses to start with its message, which names the table,
// the row (position and id when known) and the field.
class TableError : public std::runtime_error {
public:
    static constexpr int kNoRow = -1;

    // A problem with one value, before the caller knows where the value came from.
    explicit TableError(std::string problem);
    // A problem located in a table; row and field may be left out (kNoRow, "").
    TableError(std::string table, int row, std::string rowId, std::string field, std::string problem);

    // The same problem, placed at table / row / field.
    TableError At(std::string table, int row, std::string rowId, std::string field) const;

    const std::string& table() const { return mTable; }
    int row() const { return mRow; }
    const std::string& rowId() const { return mRowId; }
    const std::string& field() const { return mField; }
    const std::string& problem() const { return mProblem; }

    // "table T, row 3 (id 4), field "f": problem", leaving out the parts that are not known.
    static std::string Describe(const std::string& table, int row, const std::string& rowId,
                                const std::string& field, const std::string& problem);

private:
    std::string mTable;
    int mRow = kNoRow;
    std::string mRowId;
    std::string mField;
    std::string mProblem;
};
