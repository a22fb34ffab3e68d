#pragma once

#include "core/TableCheck.h"

// Rules of the tables around the board: key chests and free keys, slot odds, fruit, shop packs and the
// theme names.

// "DazoZeva_CollectKey" (chests 1-5) and "DazoZeva_FreeKey" (key levels 1-5).
void CheckKeyChests(TableCheck::Report& report);
// "DazoZeva_LHjRewardOther" (a row per result id, at least ten) and "DazoZeva_LHjReward2" (forced jackpot).
void CheckSlotOdds(TableCheck::Report& report);
// "DazoZeva_Fruit": 36 fruit in id order, some of them drawable on the first board level.
void CheckFruit(TableCheck::Report& report);
// "DazoZeva_ShopItem": pack n in row n, every pack the big shop lists, each one selling something.
void CheckShopPacks(TableCheck::Report& report);
// "DazoZeva_Theme": names that exist and picture ids 1..number of themes.
void CheckThemeNames(TableCheck::Report& report);
