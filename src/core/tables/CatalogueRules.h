#pragma once

#include "core/TableCheck.h"

// Rules of the coin catalogue and what hangs on it: the catalogue itself, the five weight tables, the
// fixed uses of reward ids in the reward-pool table and the experience of each catalogue id.

// "DazoZeva_CoinType": unique ids, a row for every catalogue id the game drops, reward lists that name
// existing reward ids.
void CheckCoinCatalogue(TableCheck::Report& report);
// The five weight tables: rows present, catalogue ids known, weights not negative and not all 0, every
// weighted piece able to carry a reward; the slot's drop tables count each reward id once.
void CheckWeightTables(TableCheck::Report& report);
// "DazoZeva_Zorbit": sane limits and amounts, and cash or points where the game relies on it.
void CheckRewardPoolUses(TableCheck::Report& report);
// "DazoZeva_Exp": row k for catalogue id k + 1, covering every catalogue id the game drops.
void CheckExperience(TableCheck::Report& report);
