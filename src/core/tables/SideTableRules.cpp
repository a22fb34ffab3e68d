/*
 * Checks the tables around the board and writes each broken rule to the shared report instead of
 * stopping at the first. Each table is opened through a TableReader, skipped if it did not load,
 * and otherwise walked row by row. Reading a cell is itself a check: one that does not parse is
 * reported by the reader and comes back empty, so the range rules here test only values that
 * exist. The checks share no state except the report.
 */
#include "core/tables/SideTableRules.h"

#include <map>
#include <set>
#include <string>

#include "core/tables/EconomyTables.h"
#include "core/tables/TableReader.h"

using namespace EconomyTables;

namespace {

constexpr int kChests = 5;
constexpr int kKeyLevels = 5;
constexpr int kKeyLanes = 3;        // the chest's key flight shows keys of at most three levels
constexpr int kFreeKeyOffered = 3;  // free-key adverts offer key levels 1-3
constexpr int kMinSlotResults = 10;
constexpr int kFruits = 36;
constexpr int kShopPackIds[] = {1, 2, 3, 7, 8, 9, 11, 12, 13, 14, 18};  // the big shop's two views
constexpr int kPriceLabels = 5;

// An empty key set turns the lookup off, so missing language data does not add a failure to every
// row. The field must still parse as an int.
void CheckTextKey(TableReader& table, int row, const char* field, const std::set<int>& keys) {
    std::optional<int> key = table.Int(row, field);
    if (key && !keys.empty() && !keys.count(*key)) {
        table.Fail(row, field, "text key " + std::to_string(*key) + " is not in " + kLanguage);
    }
}

// Reports on the table as a whole and lets the caller go on, so the rows that do exist are still
// checked.
void CheckRowCount(TableReader& table, int rows, const std::string& why) {
    if (table.size() != rows) {
        table.Fail("has " + std::to_string(table.size()) + " rows; " + why + " need exactly " +
                   std::to_string(rows));
    }
}

void CheckChests(const std::set<int>& keys, TableCheck::Report& report) {
    TableReader table(kCollectKey, report);
    if (!table.loaded()) return;
    CheckRowCount(table, kChests, "chest levels 1-5");
    for (int row = 0; row < table.size(); ++row) {
        table.ExpectIdAtPosition(row, "row i is chest level i + 1");
        // Read only so that a cell that does not parse is reported; the value itself has no rule.
        table.Int(row, "rewardValue");
        CheckTextKey(table, row, "nameID", keys);
        // Counts the key levels with a need above 0: needs of 2, 0, 1, 0, 0 give 2 and pass, while
        // 1, 1, 1, 1, 0 give 4, more than the key flight can show.
        int levels = 0;
        for (int level = 1; level <= kKeyLevels; ++level) {
            const std::string need = "needKey" + std::to_string(level);
            std::optional<int> amount = table.Int(row, need);
            table.Int(row, "rewardKey" + std::to_string(level));
            if (amount && *amount < 0) table.Fail(row, need, "is negative");
            if (amount && *amount > 0) ++levels;
        }
        if (levels == 0)
            table.Fail(row, "needKey1", "the chest needs no key, so it opens again and again for free");
        if (levels > kKeyLanes) {
            table.Fail(row, "needKey1",
                       "the chest needs keys of " + std::to_string(levels) +
                           " levels; its key flight shows at most " + std::to_string(kKeyLanes));
        }
    }
}

void CheckFreeKeys(TableCheck::Report& report) {
    TableReader table(kFreeKey, report);
    if (!table.loaded()) return;
    CheckRowCount(table, kKeyLevels, "key levels 1-5");
    for (int row = 0; row < table.size(); ++row) {
        table.ExpectIdAtPosition(row, "row i is key level i + 1");
        std::optional<int> amount = table.Int(row, "amount");
        std::optional<int> limit = table.Int(row, "limit");
        if (limit && *limit < 0) table.Fail(row, "limit", "is negative");
        // Only rows 0 to 2 are offered by adverts, so an amount of 0 fails in row 2 but passes in
        // row 3.
        if (amount && *amount < 1 && row < kFreeKeyOffered) {
            table.Fail(row, "amount", "a free-key advert of this level must give at least one key");
        }
    }
}

}  // namespace

void CheckKeyChests(TableCheck::Report& report) {
    CheckChests(TextKeys(), report);
    CheckFreeKeys(report);
}

void CheckSlotOdds(TableCheck::Report& report) {
    TableReader results(kSlot, report);
    // A nested block rather than an early return, so the jackpot table is still checked when the
    // results table does not load.
    if (results.loaded()) {
        // This is a lower bound, not an exact count: further result rows are accepted and go
        // through the same row rules.
        if (results.size() < kMinSlotResults) {
            results.Fail("has " + std::to_string(results.size()) +
                         " rows; the slot needs a row for each result id, at least " +
                         std::to_string(kMinSlotResults));
        }
        // Stays false for weights such as 50, 0, 0, because the first row does not count towards
        // it.
        bool anyResult = false;
        for (int row = 0; row < results.size(); ++row) {
            results.ExpectIdAtPosition(row, "row k is slot result k + 1");
            std::optional<int> weight = results.Int(row, "weight");
            std::optional<int> keyWeight = results.Int(row, "keyWeight");
            if (weight && *weight < 0) results.Fail(row, "weight", "is negative");
            if (keyWeight && *keyWeight < 0) results.Fail(row, "keyWeight", "is negative");
            if (row > 0 && weight && *weight > 0) anyResult = true;  // result 1 is never drawn
        }
        if (!anyResult) results.Fail("no result above 1 has a weight, so every spin shows result 1");
    }
    TableReader jackpot(kJackpot, report);
    if (!jackpot.loaded()) return;
    // The loop below would pass over an empty table in silence, so that case is reported here.
    if (jackpot.size() == 0) jackpot.Fail("has no rows; the forced jackpot needs one per board level");
    for (int row = 0; row < jackpot.size(); ++row) {
        jackpot.ExpectIdAtPosition(row, "row r is board level r + 1");
        std::optional<int> least = jackpot.Int(row, "minCount");
        std::optional<int> most = jackpot.Int(row, "maxCount");
        if (most && *most < 1) jackpot.Fail(row, "maxCount", "the jackpot must come after at least one spin");
        // The left side is the divisor of the odds: a minCount and maxCount of 5 and 5 give 1 and
        // pass, 6 and 5 give 0 and fail. Both cells must have parsed for the test to mean
        // anything.
        if (least && most && *most - *least + 1 <= 0) {
            jackpot.Fail(row, "minCount",
                         "must not be above maxCount (the jackpot odds divide by maxCount - minCount + 1)");
        }
    }
}

void CheckFruit(TableCheck::Report& report) {
    TableReader table(kFruit, report);
    if (!table.loaded()) return;
    CheckRowCount(table, kFruits, "the fruit collection's 36 fruit");
    // One fruit with a weight above 0 and a lock level of 1 or lower is enough. A row where either
    // cell did not parse does not count.
    bool firstLevel = false;
    for (int row = 0; row < table.size(); ++row) {
        table.ExpectIdAtPosition(row, "row k is fruit k + 1");
        table.Int(row, "amount");
        std::optional<int> lock = table.Int(row, "locklevel");
        std::optional<int> weight = table.Int(row, "weight");
        if (weight && *weight < 0) table.Fail(row, "weight", "is negative");
        if (weight && *weight > 0 && lock && *lock <= 1) firstLevel = true;
    }
    if (!firstLevel) table.Fail("no fruit can be drawn on board level 1 (weight above 0 and locklevel 1)");
}

void CheckShopPacks(TableCheck::Report& report) {
    TableReader table(kShop, report);
    if (!table.loaded()) return;
    const std::set<int> keys = TextKeys();
    // Maps each product id to the first row that uses it.
    std::map<std::string, int> productRow;
    for (int row = 0; row < table.size(); ++row) {
        table.ExpectIdAtPosition(row, "packs are looked up by id - 1");
        // Counts the amounts above 0; a pack may sell several things at once, but at least one is
        // required.
        int kinds = 0;
        for (const char* amount : {"coinAmount", "lhjAmount", "wallAmount", "shakeAmount"}) {
            std::optional<int> value = table.Int(row, amount);
            if (value && *value < 0) table.Fail(row, amount, "is negative");
            if (value && *value > 0) ++kinds;
        }
        if (kinds == 0) table.Fail(row, "coinAmount", "the pack sells nothing");
        // These fields only have to parse as ints; no range is set for them.
        for (const char* field : {"leftShowCount", "nickelShowCount", "itemType", "sale"})
            table.Int(row, field);
        CheckTextKey(table, row, "name", keys);
        std::optional<float> price = table.Float(row, "price");
        table.Float(row, "oriPrice");
        if (price && *price <= 0) table.Fail(row, "price", "a pack must cost something");
        for (int label = 1; label <= kPriceLabels; ++label) {
            table.String(row, "price" + std::to_string(label));
            table.String(row, "oriPrice" + std::to_string(label));
        }
        // The iOS id only has to parse, while the "ipaid" read next must also be filled in and
        // unique.
        table.String(row, "ipaidIOS");
        std::optional<std::string> product = table.String(row, "ipaid");
        // This skips the rest of the row, so a rule that does not depend on the product id has to
        // stand above it.
        if (!product) continue;
        // Empty ids are caught before they reach the map, so two of them are not also reported as
        // duplicates of each other.
        if (product->empty()) {
            table.Fail(row, "ipaid", "the store needs a product id");
        } else if (auto [first, fresh] = productRow.emplace(*product, row); !fresh) {
            // A failed emplace leaves the first entry in place: with the same id in rows 2, 5 and
            // 7, both later rows name row 2.
            table.Fail(row, "ipaid",
                       "product id \"" + *product + "\" is also row " + std::to_string(first->second));
        }
    }
    for (int pack : kShopPackIds) {
        // Pack n has to sit in row n - 1, so comparing with the row count is enough: a table of 17
        // rows fails for pack 18 alone.
        if (pack > table.size()) table.Fail("no pack " + std::to_string(pack) + ", which the big shop lists");
    }
}

void CheckThemeNames(TableCheck::Report& report) {
    TableReader table(kTheme, report);
    if (!table.loaded()) return;
    const std::set<int> keys = TextKeys();
    // Theme ids may stand in any row order, so ExpectIdAtPosition is not used. The range test and
    // this map together make the ids a rearrangement of 1..size: for three themes 2, 3, 1 passes,
    // while 1, 1, 3 fails at row 1.
    std::map<int, int> rowOfId;
    for (int row = 0; row < table.size(); ++row) {
        CheckTextKey(table, row, "nameID", keys);
        std::optional<int> need = table.Int(row, "needAmount");
        if (need && *need < 0) table.Fail(row, "needAmount", "is negative");
        std::optional<int> id = table.Int(row, "id");
        if (!id) continue;
        if (*id < 1 || *id > table.size()) {
            table.Fail(
                row, "id",
                "theme pictures are chosen by id, so ids run from 1 to " + std::to_string(table.size()));
        } else if (auto [first, fresh] = rowOfId.emplace(*id, row); !fresh) {
            table.Fail(row, "id",
                       "id " + std::to_string(*id) + " is also row " + std::to_string(first->second));
        }
    }
}
