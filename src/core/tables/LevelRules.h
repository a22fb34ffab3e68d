#pragma once

#include "core/TableCheck.h"

// Rules of the level tables and of the treasure boxes that side games and chests pay from.

// "DazoZeva_Level" and "DazoZeva_Level2": a row for every level a player can reach, rewards that can be
// granted, unlocks the level-up panel and the activities menu can show, descriptions that exist.
void CheckLevels(TableCheck::Report& report);
// "DazoZeva_TreasureReward": every box type that is asked for has a paying row at every level.
void CheckTreasureBoxes(TableCheck::Report& report);
