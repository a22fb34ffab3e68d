/*
 * Fills one slot result's weights from its table row, without range checks.
 */
#include "economy/CLHJWeight.h"

#include "core/TableRow.h"

CLHJWeight::CLHJWeight(const TableRow& row)
    : id(row.Int("id")), weight(row.Int("weight")), keyWeight(row.Int("keyWeight")) {}
