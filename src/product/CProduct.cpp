/*
 * Builds a product from a table row and works out its remaining stock. The count handed out lives
 * in PrefsStore under a key made from the id, so amount stays unchanged.
 */
#include "product/CProduct.h"

#include "core/TableRow.h"
#include "platform/store/PrefsStore.h"

namespace {

std::string UseAmountKey(int id) {
    return "product_use_amount_" + std::to_string(id);
}

}  // namespace

CProduct::CProduct(const TableRow& row)
    : ID(row.Int("id")), amount(row.Int("amount")), nameID(row.Int("nameID")), colorStr(row.String("color")) {}

int CProduct::GetUseAmount() const {
    return amount - PrefsStore::GetInt(UseAmountKey(ID), 0);
}

void CProduct::ConsumeCount() const {
    const std::string key = UseAmountKey(ID);
    PrefsStore::SetInt(key, PrefsStore::GetInt(key, 0) + 1);
}
