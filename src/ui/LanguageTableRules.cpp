/*
 * Checks the language table and collects its problems in a list instead of stopping at the first.
 * CheckLanguageTable walks the rows, remembers where each index was first seen and passes the row
 * to CheckTexts, which compares the translations with the English text. Only then does it look for
 * keys without a row, because that needs the complete set of indexes. RegisterLanguageTableRules
 * feeds it the table and the game's text keys and reports the results.
 */
#include "ui/LanguageTableRules.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <unordered_map>

#include "core/DataMgr.h"
#include "core/TableCheck.h"
#include "core/TableRow.h"
#include "ui/GameLanguage.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

// "$" followed by letters: "$time", "$money". "$0.5" is a price, not a placeholder.
std::set<std::string> PlaceholdersIn(const std::string& text) {
    // A set, so repeats and order do not matter: "Win $money in $time!" gives "$money" and
    // "$time", just as the reverse order would.
    std::set<std::string> found;
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() &&
               (std::isalpha(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_')) {
            ++end;
        }
        // A lone "$" leaves end at at + 1 and is skipped; in "$$time" the second "$" still starts
        // a find.
        if (end > at + 1) found.insert(text.substr(at, end - at));
    }
    return found;
}

bool Contains(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The six texts of one row, checked against each other.
void CheckTexts(const TableRow& row, int index, bool emptyAllowed, std::vector<TableError>& problems) {
    const std::string rowId = std::to_string(index);
    // Filled in the first round, as English is language 0, and compared against in the later ones.
    // If the English text cannot be read it stays empty, and no placeholder is reported missing
    // for this row.
    std::set<std::string> english;
    for (int language = 0; language < kGameLanguageCount; ++language) {
        const std::string column = LanguageCtrl::ColumnName(language);
        std::string text;
        try {
            text = row.String(column);
        } catch (const TableError& error) {
            problems.push_back(error.At(row.table(), row.index(), rowId, column));
            continue;
        }
        // An empty text still goes on to the placeholder test, so an empty translation of "$time
        // left" gives two problems, or one where empty is allowed.
        if (text.empty() && !emptyAllowed) {
            problems.emplace_back(row.table(), row.index(), rowId, column, "empty text");
        }
        if (language == static_cast<int>(GameLanguage::English)) {
            english = PlaceholdersIn(text);
            continue;
        }
        const std::set<std::string> here = PlaceholdersIn(text);
        // Compared in one direction: a placeholder that only the translation has is not reported.
        for (const std::string& placeholder : english) {
            if (here.count(placeholder) == 0) {
                problems.emplace_back(row.table(), row.index(), rowId, column,
                                      "placeholder " + placeholder + " of the English text is missing");
            }
        }
    }
}

}  // namespace

std::vector<TableError> CheckLanguageTable(const nlohmann::json& table, const std::vector<int>& keys,
                                           const std::vector<int>& mayBeEmpty) {
    const std::string name = LanguageCtrl::kLanguageTable;
    std::vector<TableError> problems;
    if (!table.is_array()) {
        problems.emplace_back(name, TableError::kNoRow, "", "", "not a list of rows");
        return problems;
    }
    std::unordered_map<int, int> rowOfIndex;
    for (int position = 0; position < static_cast<int>(table.size()); ++position) {
        // Caught per row, so one unreadable row does not hide the problems of those after it.
        try {
            const TableRow row(name, position, table[position]);
            const int index = row.Int("index");
            // emplace keeps the first position: if rows 2 and 5 both have index 7, the problem is
            // placed at row 5 and names row 2. The texts of the repeated row are checked all the
            // same.
            if (auto [first, inserted] = rowOfIndex.emplace(index, position); !inserted) {
                problems.emplace_back(name, position, std::to_string(index), "index",
                                      "index " + std::to_string(index) + " appears again (first in row " +
                                          std::to_string(first->second) + ")");
            }
            CheckTexts(row, index, Contains(mayBeEmpty, index), problems);
        } catch (const TableError& error) {
            problems.push_back(error);
        }
    }
    for (int key : keys) {
        // A row whose index could not be read is not in the map, so its key is reported here as
        // well.
        if (rowOfIndex.count(key) == 0) {
            problems.emplace_back(name, TableError::kNoRow, "", "index",
                                  "text key " + std::to_string(key) + " has no row");
        }
    }
    return problems;
}

void RegisterLanguageTableRules() {
    TableCheck::AddRule("language", [](TableCheck::Report& report) {
        const nlohmann::json table = DataMgr::LoadTableJsonData(LanguageCtrl::kLanguageTable);
        std::vector<int> keys = TextKeys::AllTextKeys();
        const std::vector<int> mayBeEmpty = TextKeys::MayBeEmptyTextKeys();
        // Keys whose text may be empty still need a row, so they join the required keys too.
        keys.insert(keys.end(), mayBeEmpty.begin(), mayBeEmpty.end());
        for (const TableError& problem : CheckLanguageTable(table, keys, mayBeEmpty))
            report.Fail(problem);
    });
}
