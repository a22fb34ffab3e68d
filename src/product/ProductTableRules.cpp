/*
 * Loads the product tables through the same InitJson the controller uses, then compares their rows
 * with what the board, the sign-in and the name lookups rely on. RegisterProductTableRules hands
 * CheckProducts to TableCheck, which calls it with a report to fill. A broken row is reported and
 * the pass goes on, so one run can list several faults.
 */
#include "product/ProductTableRules.h"

#include <set>
#include <string>

#include "core/DataMgr.h"
#include "core/TableCheck.h"
#include "core/TableError.h"
#include "product/ProductRewardCtrl.h"
#include "ui/LanguageCtrl.h"

namespace {

void CheckProducts(TableCheck::Report& report) {
    ProductRewardCtrl tables;  // a scratch copy: loading must not touch the player's state
    try {
        tables.InitJson();
    } catch (const TableError& error) {
        // A table that does not load ends the rule here, since the checks below would read lists
        // that are empty or half filled.
        report.Fail(error);
        return;
    }
    std::set<int> textKeys;
    for (const nlohmann::json& row : DataMgr::LoadTableJsonData(LanguageCtrl::kLanguageTable))
        textKeys.insert(DataMgr::GetInt(row.at("index")));
    for (size_t i = 0; i < tables.productList.size(); ++i) {
        const CProduct& product = tables.productList[i];
        const std::string id = std::to_string(product.ID);
        // Ids start at 1 and have no gaps: row 3 holding id 5 is reported as "must hold id 4".
        if (product.ID != static_cast<int>(i) + 1)
            report.Fail("DazoZeva_Product", static_cast<int>(i), id, "id", "row " + std::to_string(i) + " must hold id " + std::to_string(i + 1));
        if (product.HasName() && !textKeys.contains(product.nameID))
            report.Fail("DazoZeva_Product", static_cast<int>(i), id, "nameID", "text key " + std::to_string(product.nameID) + " has no row");
    }
    if (tables.productList.size() < ProductRewardCtrl::PRODUCT_SPIN)
        report.Fail("DazoZeva_Product", TableError::kNoRow, "", "", "needs the products 1..11 the rules name");
    // The match is exact because SpinDraw steps round the board modulo 8.
    if (tables.spinWeightList.size() != ProductRewardCtrl::SPIN_FIELD_AMOUNT)
        report.Fail("DazoZeva_ProductSpin", TableError::kNoRow, "", "", "needs exactly 8 spin fields");
    // A double-spin prize needs a field for its selector to stop on; a negative index means that
    // no field shows the product.
    for (size_t i = 0; i < tables.luckWeightList.size(); ++i) {
        if (tables.GetSpinIndexByProductID(tables.luckWeightList[i].productID) < 0)
            report.Fail("DazoZeva_ProductLuck", static_cast<int>(i), std::to_string(i + 1), "productID", "no spin field shows this product");
    }
    if (tables.signDataList.size() < ProductRewardCtrl::MAX_SIGN_DAY)
        report.Fail("DazoZeva_ProductSign", TableError::kNoRow, "", "", "needs a row for each of the 14 sign-in days");
    if (tables.nameList.empty()) report.Fail("DazoZeva_Name", TableError::kNoRow, "", "", "needs at least one name");
}

}  // namespace

void RegisterProductTableRules() {
    TableCheck::AddRule("product prizes", CheckProducts);
}
