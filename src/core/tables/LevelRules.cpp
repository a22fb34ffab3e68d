/*
 * Checks the two level tables and the treasure-box table. CheckLevels runs the same row checks on
 * both level tables, and each run returns the activity unlocked by every row. The order check and
 * the comparison of the two tables work on those columns and need no second read. The treasure-box
 * rule stands apart: one pass over the rows gathers the lowest paying level of each box type, and
 * a second loop then judges the types.
 */
#include "core/tables/LevelRules.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/TableError.h"
#include "core/tables/EconomyTables.h"
#include "core/tables/TableReader.h"

using namespace EconomyTables;

namespace {

constexpr int kMinLevels = 300;
// The last row must be out of reach: completing it would raise the level past the table.
constexpr int kUnreachableExp = 100000000;
constexpr int kLastGrantedItem = 14;  // item 15 has a name but is never granted
constexpr int kHighestActivity = 6;
constexpr int kBoxTypes = 6;
// One column more than the items that count as payment, so column 15 is still checked for a
// negative amount.
constexpr int kRewardItems = 15;

// Some level has to unlock each of these. Activities 4 to 6 are accepted in the table but may be
// absent.
const std::map<int, std::string> kNamedActivities = {
    {1, "special coin"}, {2, "lucky draw"}, {3, "key chests"}};
const std::map<int, std::string> kBoxUsers = {{1, "the side games' level-1 box"},
                                              {2, "the side games' level-2 box and chest 2"},
                                              {3, "the side games' level-3 box and chest 3"},
                                              {4, "chest 4"},
                                              {5, "chest 5"},
                                              {6, "chest 1"}};

// The unlock column of one level table, by row.
std::vector<int> CheckLevelTable(const char* name, const std::set<int>& textKeys,
                                 TableCheck::Report& report) {
    TableReader table(name, report);
    std::vector<int> unlocks;
    // The empty column tells CheckLevels to leave out the comparison of the two tables.
    if (!table.loaded()) return unlocks;
    if (table.size() < kMinLevels) {
        table.Fail("has " + std::to_string(table.size()) + " rows; at least " + std::to_string(kMinLevels) +
                   " levels are needed");
    }
    std::set<int> unlocked;
    // Each row adds exactly one entry to unlocks, even when its cells do not read, so an index in
    // the column is also the row number.
    for (int row = 0; row < table.size(); ++row) {
        table.ExpectIdAtPosition(row, "levels are looked up by level - 1");
        std::optional<int> exp = table.Int(row, "exp");
        std::optional<int> isReward = table.Int(row, "isReward");
        std::optional<int> item = table.Int(row, "rewardID");
        std::optional<int> amount = table.Int(row, "rewardAmount");
        std::optional<int> desc = table.Int(row, "descID");
        std::optional<int> activity = table.Int(row, "lockTheme");
        // A row with an item reward never unlocks its activity.
        unlocks.push_back(isReward.value_or(0) == 1 ? 0 : activity.value_or(0));
        if (exp && *exp <= 0) table.Fail(row, "exp", "a level must need some experience");
        if (row == table.size() - 1 && exp && *exp < kUnreachableExp) {
            table.Fail(row, "exp",
                       "the last level must be out of reach (at least " + std::to_string(kUnreachableExp) +
                           "): completing it would lead to a level without a row");
        }
        // An empty key set means the language table gave nothing to compare with; testing against
        // it would report every descID.
        if (desc && !textKeys.empty() && !textKeys.count(*desc)) {
            table.Fail(row, "descID", "text key " + std::to_string(*desc) + " is not in " + kLanguage);
        }
        if (activity && *activity > kHighestActivity) {
            table.Fail(row, "lockTheme", "there is no activity " + std::to_string(*activity));
        }
        // An unreadable isReward goes to the else branch, in line with the value_or(0) used for
        // the column, so the set and the column agree on what the row unlocks.
        if (isReward && *isReward == 1) {
            if (item && (*item < 1 || *item > kLastGrantedItem)) {
                table.Fail(row, "rewardID",
                           "reward item " + std::to_string(*item) + " cannot be granted (items 1-" +
                               std::to_string(kLastGrantedItem) + " can)");
            }
            if (amount && *amount < 1)
                table.Fail(row, "rewardAmount", "an item reward needs an amount above 0");
            // Such a row adds nothing to unlocked. With isReward 1 and lockTheme 2, activity 2
            // needs another row that unlocks it, or the loop over the named activities reports it
            // too.
            if (activity && *activity > 0) {
                table.Fail(row, "lockTheme",
                           "the row grants an item, so the level-up panel never unlocks activity " +
                               std::to_string(*activity));
            }
        } else if (activity && *activity > 0) {
            unlocked.insert(*activity);
        }
    }
    // Whether an activity is never unlocked can be told only after the last row, and the problem
    // belongs to no single row.
    for (const auto& [activity, what] : kNamedActivities) {
        if (!unlocked.count(activity))
            table.Fail("no level unlocks activity " + std::to_string(activity) + " (" + what + ")");
    }
    return unlocks;
}

// The activities menu pairs the unlock levels of activities above 1 with its entries in table order.
void CheckUnlockOrder(const std::vector<int>& unlocks, TableCheck::Report& report) {
    // Counting starts at 2 because rows with activity 1, or with none, are passed over.
    int expected = 2;
    for (size_t row = 0; row < unlocks.size(); ++row) {
        if (unlocks[row] <= 1) continue;
        if (unlocks[row] != expected) {
            // The column holds no ids, so row + 1 serves as the id, the position rule that
            // CheckLevelTable holds the rows to.
            report.Fail(kLevel, static_cast<int>(row), std::to_string(row + 1), "lockTheme",
                        "unlocks activity " + std::to_string(unlocks[row]) +
                            ", but the activities menu reads this row as the unlock level of activity " +
                            std::to_string(expected) +
                            " (activities above 1 must be unlocked in order, once each)");
        }
        // The count moves on after a mismatch as well, because the menu pairs by position. Unlocks
        // of 2, 4, 3 give two problems: 4 where 3 was expected, then 3 where 4 was expected.
        ++expected;
    }
}

void CheckSameUnlocks(const std::vector<int>& level, const std::vector<int>& level2,
                      TableCheck::Report& report) {
    // Only a shorter second table is a problem. Extra rows in it are accepted and compared with
    // nothing, as the loop below stops at the end of the shorter column.
    if (level2.size() < level.size()) {
        report.Fail(kLevel2, TableError::kNoRow, "", "",
                    "has " + std::to_string(level2.size()) + " rows but " + kLevel +
                        " lets players reach level " + std::to_string(level.size()));
    }
    for (size_t row = 0; row < level.size() && row < level2.size(); ++row) {
        if (level[row] == level2[row]) continue;
        report.Fail(kLevel2, static_cast<int>(row), std::to_string(row + 1), "lockTheme",
                    "unlocks activity " + std::to_string(level2[row]) + " where " + kLevel + " unlocks " +
                        std::to_string(level[row]) + "; returning players are unlocked by " + kLevel +
                        ", so both tables must agree");
    }
}

}  // namespace

void CheckLevels(TableCheck::Report& report) {
    const std::set<int> textKeys = TextKeys();
    const std::vector<int> level = CheckLevelTable(kLevel, textKeys, report);
    const std::vector<int> level2 = CheckLevelTable(kLevel2, textKeys, report);
    // Only the first table is checked for order; the row-by-row comparison then holds the second
    // one to the same unlocks.
    CheckUnlockOrder(level, report);
    // An empty column comes from a table that did not load or has no rows. Comparing it would add
    // a row-count complaint to a problem that lies elsewhere.
    if (!level.empty() && !level2.empty()) CheckSameUnlocks(level, level2, report);
}

void CheckTreasureBoxes(TableCheck::Report& report) {
    TableReader table(kTreasure, report);
    if (!table.loaded()) return;
    std::map<int, int> lowestLevel;  // box type -> lowest "LV" of a paying row
    for (int row = 0; row < table.size(); ++row) {
        std::optional<int> level = table.Int(row, "LV");
        std::optional<int> rewardID = table.Int(row, "rewardID");
        bool pays = false;
        for (int item = 1; item <= kRewardItems; ++item) {
            const std::string field = "rewardItem" + std::to_string(item);
            std::optional<int> amount = table.Int(row, field);
            if (amount && *amount < 0) table.Fail(row, field, "is negative");
            // An amount in column 15 alone does not make a row pay, since that item is never
            // granted.
            if (amount && *amount > 0 && item <= kLastGrantedItem) pays = true;
        }
        if (!rewardID) continue;
        // Integer division drops the last three digits: 2005 gives box 2, while 999 gives box 0
        // and is refused.
        const int box = *rewardID / 1000;
        if (box < 1 || box > kBoxTypes) {
            table.Fail(row, "rewardID",
                       "box type " + std::to_string(box) +
                           " (rewardID / 1000) is never asked for; box types are 1-" +
                           std::to_string(kBoxTypes));
            continue;
        }
        if (!pays) {
            // The problem concerns all the item columns, but a report line takes one field, so the
            // first column is named.
            table.Fail(row, "rewardItem1",
                       "the row grants nothing (items 1-" + std::to_string(kLastGrantedItem) + " are all 0)");
            // Rows that pay nothing stay out of lowestLevel, as do rows with a bad box type, so
            // neither kind can hide a box type that lacks a paying row.
            continue;
        }
        if (level) {
            auto [lowest, fresh] = lowestLevel.emplace(box, *level);
            // Rows may come in any order: a box with "LV" 5 and later 3 ends at 3.
            if (!fresh && *level < lowest->second) lowest->second = *level;
        }
    }
    // A box draws among the rows with "LV" up to the player's level, so the lowest row covers every level.
    for (const auto& [box, users] : kBoxUsers) {
        // The loop goes over the known box types and not over lowestLevel, so a type without any
        // paying row is noticed. If the lowest paying row has "LV" 4, the message names levels 1
        // to 3; a lowest "LV" of 1 passes.
        auto lowest = lowestLevel.find(box);
        if (lowest == lowestLevel.end()) {
            table.Fail("box type " + std::to_string(box) + " (" + users +
                       ") has no row that grants something");
        } else if (lowest->second > 1) {
            table.Fail("box type " + std::to_string(box) + " (" + users + ") has no row for levels 1 to " +
                       std::to_string(lowest->second - 1));
        }
    }
}
