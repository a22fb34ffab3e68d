#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/TableCheck.h"

// What the economy's table rules share: the table names, the catalogue ids the game's code drops by
// number, and the parts of other tables a rule looks up (read quietly, since their own rules report
// their broken cells).
namespace EconomyTables {

inline constexpr const char* kCoinType = "DazoZeva_CoinType";
inline constexpr const char* kRewardPools = "DazoZeva_Zorbit";
inline constexpr const char* kExp = "DazoZeva_Exp";
inline constexpr const char* kLevel = "DazoZeva_Level";
inline constexpr const char* kLevel2 = "DazoZeva_Level2";
inline constexpr const char* kTreasure = "DazoZeva_TreasureReward";
inline constexpr const char* kJackpot = "DazoZeva_LHjReward2";
inline constexpr const char* kSlot = "DazoZeva_LHjRewardOther";
inline constexpr const char* kFruit = "DazoZeva_Fruit";
inline constexpr const char* kCollectKey = "DazoZeva_CollectKey";
inline constexpr const char* kFreeKey = "DazoZeva_FreeKey";
inline constexpr const char* kShop = "DazoZeva_ShopItem";
inline constexpr const char* kTheme = "DazoZeva_Theme";
inline constexpr const char* kLanguage = "DazoZeva_Language";

struct CatalogueEntry {
    int row = 0;
    int type = 0;
    std::vector<int> rewards;
};

// Every catalogue id the code puts on the board by number, with what it is.
const std::map<int, std::string>& UsedCatalogueIds();
// The coin catalogue by id (rows that do not read are left out).
std::map<int, CatalogueEntry> ReadCatalogue(TableCheck::Report& report);
// Number of reward-pool rows (reward ids are 1..that); 0 when the table does not read.
int RewardPoolCount();
// Text keys of the language table; empty when it does not read (its own rule says why).
std::set<int> TextKeys();
// Rows of "DazoZeva_Level": the levels a player can reach.
int LevelCount();

}  // namespace EconomyTables
