/*
 * Checks the coin catalogue and the tables that lean on its ids or on reward ids, and writes what
 * it finds into the caller's report. Each table is opened through a TableReader bound to that
 * report and left alone when it did not load. Cells come back as optionals, so a cell without a
 * value is passed over by the tests that need it. The weight tables are compared with a map of the
 * catalogue that is read once, while the other rules walk a single table and take counts and id
 * lists from EconomyTables.
 */
#include "core/tables/CatalogueRules.h"

#include <map>
#include <string>
#include <vector>

#include "core/tables/EconomyTables.h"
#include "core/tables/TableReader.h"

using namespace EconomyTables;

namespace {

constexpr int kNeverFillsUp = 1;  // catalogue type that a new board only lays out while its rewards last

// One weight table to check; use is placed in messages after "every draw for", so it has to read
// as a noun phrase.
struct WeightTable {
    const char* name;
    const char* use;
    bool gatesSlot;  // its reward amounts switch the slot's cash or coin results on and off
};

// CheckWeightTable compares the name of the new-board table again, so a rename has to be made in
// both places.
constexpr WeightTable kWeightTables[] = {
    {"DazoZeva_CreateCoinData", "tapped coins", false},
    {"DazoZeva_DropCoinData", "coins a slot win pours", true},
    {"DazoZeva_DropCashData", "cash pieces a slot win pours", true},
    {"DazoZeva_ResetData", "new boards", false},
    {"DazoZeva_ShakeData", "the shake's giant piece", false},
};

// Both ends are inclusive; a single id is written as a range with equal ends, as 87 to 87 is.
struct FixedUse {
    int first;
    int last;
    bool cash;
    const char* who;
};

// Reward ids that code pays by number rather than through the catalogue.
constexpr FixedUse kFixedUses[] = {
    {1, 5, true, "today's cash prizes, which the slot warning adds up"},
    {60, 68, true, "the cash the local ledger asks of the cash-out service"},
    {69, 78, false, "the points the local ledger asks of the cash-out service"},
    {79, 85, true, "the product-prize screen's cash"},
    {87, 87, true, "the sign-in cash day, shown as \"$0.5\""},
};
// This id is tested twice: for cash through its range above, and for the exact amount below.
constexpr int kSignInReward = 87;
// 0.5 is exact in binary floating point, so the rule can compare with != and needs no tolerance.
constexpr float kSignInValue = 0.5f;

// Walks the rows once and notes whether any weight is above 0 and whether any piece can fill a
// board. Those two verdicts wait until after the loop, because a single later row can settle them.
void CheckWeightTable(const WeightTable& weights, const std::map<int, CatalogueEntry>& catalogue,
                      TableCheck::Report& report) {
    TableReader table(weights.name, report);
    if (!table.loaded()) return;
    // An empty table ends here; the checks after the loop would only add complaints about rows
    // that do not exist.
    if (table.size() == 0) {
        table.Fail("has no rows; every draw for " + std::string(weights.use) + " needs at least one");
        return;
    }
    bool anyWeight = false;
    bool anyFiller = false;
    std::map<int, int> rewardOwner;  // reward id -> row that already counts it
    for (int row = 0; row < table.size(); ++row) {
        std::optional<int> coin = table.Int(row, "coinID");
        std::optional<int> weight = table.Int(row, "weight");
        if (weight && *weight < 0) table.Fail(row, "weight", "is negative");
        if (weight && *weight > 0) anyWeight = true;
        // The weight has been looked at by now, so a row without a readable coinID still counts
        // towards anyWeight.
        if (!coin) continue;
        auto entry = catalogue.find(*coin);
        if (entry == catalogue.end()) {
            table.Fail(row, "coinID", "catalogue id " + std::to_string(*coin) + " is not in " + kCoinType);
            continue;
        }
        // ReadCatalogue stores an unreadable type as 0, which counts as a filler here, so that
        // cell does not set off the filler message as well.
        if (entry->second.type != kNeverFillsUp) anyFiller = true;
        if (entry->second.rewards.empty() && weight && *weight > 0) {
            table.Fail(row, "coinID",
                       "catalogue id " + std::to_string(*coin) +
                           " carries no reward id, so its weight always reads 0");
        }
        if (!weights.gatesSlot) continue;
        for (int reward : entry->second.rewards) {
            // emplace keeps the first row that carried a reward. With reward 12 in rows 2 and 5,
            // the second call leaves the owner at 2 and the problem is put on row 5. Comparing the
            // rows lets one row list the same reward twice.
            auto [owner, fresh] = rewardOwner.emplace(reward, row);
            if (!fresh && owner->second != row) {
                table.Fail(row, "coinID",
                           "reward id " + std::to_string(reward) + " is also carried by row " +
                               std::to_string(owner->second) +
                               "; the slot would count its amount twice and pour pieces it cannot pay");
                break;  // one line per row is enough to find it
            }
        }
    }
    if (!anyWeight)
        table.Fail("no row has a weight above 0, so every draw for " + std::string(weights.use) +
                   " falls back to the first row");
    // The name is wrapped in std::string so that the text is compared; two const char pointers
    // would compare addresses.
    if (std::string(weights.name) == "DazoZeva_ResetData" && !anyFiller) {
        table.Fail(
            "every row has catalogue type 1, so nothing can fill up a new board once the rewards run out");
    }
}

}  // namespace

void CheckCoinCatalogue(TableCheck::Report& report) {
    TableReader table(kCoinType, report);
    if (!table.loaded()) return;
    const int rewardCount = RewardPoolCount();
    std::map<int, int> rowOfId;
    for (int row = 0; row < table.size(); ++row) {
        std::optional<int> id = table.Int(row, "id");
        // The results of these two reads are dropped: they are made so that the reader can report
        // a bad cell.
        table.Int(row, "type");
        table.Float(row, "value");
        std::optional<std::vector<int>> rewards = table.IntList(row, "reward_list");
        if (id) {
            // The map keeps the first row of each id, so every later duplicate is reported against
            // that one.
            auto [first, fresh] = rowOfId.emplace(*id, row);
            if (!fresh)
                table.Fail(
                    row, "id",
                    "catalogue id " + std::to_string(*id) + " is also row " + std::to_string(first->second));
        }
        // A count of 0 means there is no pool table to measure against; without this test every
        // reward id would be reported as outside 1..0.
        if (!rewards || rewardCount == 0) continue;
        for (int reward : *rewards) {
            if (reward < 1 || reward > rewardCount) {
                table.Fail(row, "reward_list",
                           "reward id " + std::to_string(reward) + " does not exist (" + kRewardPools +
                               " has ids 1.." + std::to_string(rewardCount) + ")");
            }
        }
    }
    // Rows may hold their ids in any order, so a missing id is known only once the whole table has
    // been read.
    for (const auto& [id, what] : UsedCatalogueIds()) {
        if (!rowOfId.count(id))
            table.Fail("no row for catalogue id " + std::to_string(id) + " (" + what + ")");
    }
}

void CheckWeightTables(TableCheck::Report& report) {
    TableCheck::Report quiet;  // the catalogue's own rule reports its broken cells
    const std::map<int, CatalogueEntry> catalogue = ReadCatalogue(quiet);
    for (const WeightTable& weights : kWeightTables)
        CheckWeightTable(weights, catalogue, report);
}

void CheckRewardPoolUses(TableCheck::Report& report) {
    TableReader table(kRewardPools, report);
    if (!table.loaded()) return;
    for (int row = 0; row < table.size(); ++row) {
        std::optional<int> day = table.Int(row, "day_limit");
        std::optional<int> life = table.Int(row, "life_limit");
        std::optional<int> active = table.Int(row, "active_day");
        std::optional<float> value = table.Float(row, "value");
        std::optional<int> type = table.Int(row, "reward_type");
        table.Int(row, "pool_id");
        if (day && *day < 0) table.Fail(row, "day_limit", "is negative");
        if (life && *life < 0) table.Fail(row, "life_limit", "is negative");
        if (active && *active < 1) table.Fail(row, "active_day", "login days start at 1");
        if (value && *value <= 0) table.Fail(row, "value", "a reward must pay more than 0");
        const int id = row + 1;  // the core's rule checks that row k holds id k + 1
        // The ranges do not overlap, so an id meets at most one of them.
        for (const FixedUse& use : kFixedUses) {
            if (id < use.first || id > use.last || !type) continue;
            // Type 1 has to go with a cash range. Id 60 with type 2 gives false against true and
            // is reported; id 70 with type 2 gives false against false and passes.
            if ((*type == 1) != use.cash) {
                table.Fail(row, "reward_type",
                           "reward ids " + std::to_string(use.first) + "-" + std::to_string(use.last) +
                               " are " + use.who + "; reward_type must be " +
                               (use.cash ? "1 (cash)" : "2 (points)"));
            }
        }
        if (id == kSignInReward && value && *value != kSignInValue) {
            table.Fail(row, "value", "the sign-in screen shows this reward as \"$0.5\"");
        }
    }
}

void CheckExperience(TableCheck::Report& report) {
    TableReader table(kExp, report);
    if (!table.loaded()) return;
    for (int row = 0; row < table.size(); ++row) {
        table.ExpectIdAtPosition(row, "experience is looked up by catalogue id - 1");
        std::optional<int> exp = table.Int(row, "exp");
        if (exp && *exp < 0) table.Fail(row, "exp", "is negative");
    }
    // The map is sorted by id, so its last entry is the highest id, 77. A table of 76 rows would
    // leave that id without a row. rbegin relies on the list not being empty, which its fixed
    // entries ensure.
    const int highest = UsedCatalogueIds().rbegin()->first;
    if (table.size() < highest) {
        table.Fail("has " + std::to_string(table.size()) + " rows; catalogue ids up to " +
                   std::to_string(highest) + " need one row each");
    }
}
