#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "core/TableError.h"

// The rules "DazoZeva_Language" must keep, for the shipped-table checker.

// Problems of a language table: rows that are not objects or lack a readable "index", an index that
// appears twice, a missing language column, an empty text (except for keys in mayBeEmpty), a placeholder
// ("$time", "$money", ...) of the English text that another language lost, and every key of keys that
// has no row. Each problem names the table, the row and the field.
std::vector<TableError> CheckLanguageTable(const nlohmann::json& table, const std::vector<int>& keys,
                                           const std::vector<int>& mayBeEmpty = {});

// Adds the "language" rule to TableCheck: the shipped table checked against TextKeys.
void RegisterLanguageTableRules();
