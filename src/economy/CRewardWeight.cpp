/*
 * Joins a weight-table row with the coin catalogue. Each query looks the id up again, so the
 * answer follows the catalogue's present state.
 */
#include "economy/CRewardWeight.h"

#include "core/TableRow.h"
#include "economy/CoinCtrl.h"
#include "economy/CoinType.h"

namespace {

const CoinType* FindCoinType(int coinID) {
    if (!CoinCtrl::sInstance) return nullptr;
    return CoinCtrl::sInstance->FindCoinType(coinID);
}

}  // namespace

CRewardWeight::CRewardWeight(const TableRow& row) : coinID(row.Int("coinID")), weight(row.Int("weight")) {}

int CRewardWeight::GetWeight() const {
    const CoinType* coinType = FindCoinType(coinID);
    // The stored weight is not changed, so the kind returns to the draws as soon as IsCanUse is
    // true again.
    return coinType && coinType->IsCanUse() ? weight : 0;
}

int CRewardWeight::GetRewardAmount() const {
    const CoinType* coinType = FindCoinType(coinID);
    return coinType ? coinType->GetRewardAmount() : 0;
}

int CRewardWeight::GetCoinType() const {
    const CoinType* coinType = FindCoinType(coinID);
    return coinType ? coinType->type : CoinType::kPointsFill;
}
