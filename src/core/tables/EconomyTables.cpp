/*
 * Holds the lookups that the table rules share: a fixed list of catalogue ids, and reads of the
 * catalogue, reward pools, text keys and levels. The catalogue read writes to the caller's report,
 * so the caller decides whether bad cells show. The other reads use a report of their own and drop
 * it.
 */
#include "core/tables/EconomyTables.h"

#include "core/tables/TableReader.h"

namespace EconomyTables {

const std::map<int, std::string>& UsedCatalogueIds() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and iterators into it.
    static const std::map<int, std::string> ids = [] {
        std::map<int, std::string> used;
        for (int id = 1; id <= 9; ++id)
            used[id] = "board coin";
        // Fruit 1-24 are ids 10-33, fruit 25-36 are ids 42-53.
        for (int fruit = 1; fruit <= 36; ++fruit)
            used[fruit < 25 ? fruit + 9 : fruit + 17] = "fruit " + std::to_string(fruit);
        used[34] = "super-shake piece";
        // Ids 54 to 65 have no entry in this list, so the catalogue rule does not ask for rows for
        // them.
        for (int id : {35, 36, 41, 66, 67, 68})
            used[id] = "shooter theme coin";
        used[37] = "wall item";
        used[38] = "shake item";
        used[39] = "ten-coin piece";
        used[40] = "break-the-egg piece";
        for (int level = 1; level <= 5; ++level)
            used[68 + level] = "key of level " + std::to_string(level);
        used[74] = "whack-a-mole piece";
        used[75] = "small experience piece";
        used[76] = "big experience piece";
        used[77] = "slot-chance piece";
        return used;
    }();
    return ids;
}

std::map<int, CatalogueEntry> ReadCatalogue(TableCheck::Report& report) {
    TableReader table(kCoinType, report);
    std::map<int, CatalogueEntry> entries;
    for (int row = 0; row < table.size(); ++row) {
        std::optional<int> id = table.Int(row, "id");
        std::optional<int> type = table.Int(row, "type");
        std::optional<std::vector<int>> rewards = table.IntList(row, "reward_list");
        // The first row with an id wins; CheckCoinCatalogue reports later ones. An unreadable type
        // becomes 0 and an unreadable reward list becomes empty, so the id itself stays known.
        if (id && !entries.count(*id))
            entries[*id] = {row, type.value_or(0), rewards.value_or(std::vector<int>{})};
    }
    return entries;
}

int RewardPoolCount() {
    TableCheck::Report quiet;
    return TableReader(kRewardPools, quiet).size();
}

std::set<int> TextKeys() {
    TableCheck::Report quiet;
    TableReader table(kLanguage, quiet);
    std::set<int> keys;
    for (int row = 0; row < table.size(); ++row) {
        if (std::optional<int> key = table.Int(row, "index")) keys.insert(*key);
    }
    return keys;
}

int LevelCount() {
    TableCheck::Report quiet;
    return TableReader(kLevel, quiet).size();
}

}  // namespace EconomyTables
