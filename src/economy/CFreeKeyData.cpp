/*
 * Fills one free-key offer from its table row, without range checks.
 */
#include "economy/CFreeKeyData.h"

#include "core/TableRow.h"

CFreeKeyData::CFreeKeyData(const TableRow& row)
    : id(row.Int("id")), amount(row.Int("amount")), limit(row.Int("limit")) {}
