/*
 * Hands the economy's rules to TableCheck by name; each check runs later, when RunAll calls it.
 * The order of the calls is the order of the report. Names must stay distinct, since a second rule
 * under the same name replaces the first.
 */
#include "core/tables/EconomyTableRules.h"

#include "core/TableCheck.h"
#include "core/tables/CatalogueRules.h"
#include "core/tables/LevelRules.h"
#include "core/tables/SideTableRules.h"

void RegisterEconomyTableRules() {
    TableCheck::AddRule("coin catalogue", CheckCoinCatalogue);
    TableCheck::AddRule("weight tables", CheckWeightTables);
    TableCheck::AddRule("reward pool uses", CheckRewardPoolUses);
    TableCheck::AddRule("experience", CheckExperience);
    TableCheck::AddRule("levels", CheckLevels);
    TableCheck::AddRule("treasure boxes", CheckTreasureBoxes);
    TableCheck::AddRule("key chests", CheckKeyChests);
    TableCheck::AddRule("slot odds", CheckSlotOdds);
    TableCheck::AddRule("fruit", CheckFruit);
    TableCheck::AddRule("shop packs", CheckShopPacks);
    TableCheck::AddRule("theme names", CheckThemeNames);
}
