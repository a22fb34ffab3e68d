/*
 * Fills one fruit's draw data from its table row, without range checks.
 */
#include "economy/CFruitWeight.h"

#include "core/TableRow.h"

CFruitWeight::CFruitWeight(const TableRow& row)
    : id(row.Int("id")),
      amount(row.Int("amount")),
      lockLevel(row.Int("locklevel")),
      weight(row.Int("weight")) {}
