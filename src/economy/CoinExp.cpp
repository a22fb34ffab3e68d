/*
 * Builds the experience entry of a piece from its table row.
 */
#include "economy/CoinExp.h"

#include "core/TableRow.h"

// activityExp copies exp, so exp must stay declared before it.
CoinExp::CoinExp(const TableRow& row) : ID(row.Int("id")), exp(row.Int("exp")), activityExp(exp) {}
