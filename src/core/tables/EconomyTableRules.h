#pragma once

// Adds the rules of the economy's balancing tables to TableCheck: the coin catalogue and its weight
// tables, the fixed uses of reward ids, experience and levels, treasure boxes, key chests and free keys,
// slot odds and fruit, shop packs and theme names. Each problem names the table, the row and the field.
void RegisterEconomyTableRules();
