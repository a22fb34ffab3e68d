// CoinCtrl's tables. Every loader reads the whole table before it replaces its list, so loading twice
// gives the same lists and a broken row (a TableError naming table, row and field) leaves them as they
// were.
#include <string>
#include <utility>

#include "core/DataMgr.h"
#include "core/InitScene.h"
#include "core/TableError.h"
#include "core/TableRow.h"
#include "economy/CoinCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "shop/CShopItemData.h"

namespace {

// Record needs a constructor taking a TableRow. Rows keep the table's order, which matters because
// several lists are looked up by position, not by an id field.
template <class Record>
std::vector<Record> LoadRows(const std::string& tableName) {
    const nlohmann::json table = DataMgr::LoadTableJsonData(tableName);
    std::vector<Record> rows;
    rows.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        rows.emplace_back(TableRow(tableName, static_cast<int>(i), table[i]));
    return rows;
}

}  // namespace

// A TableError passes straight through, so tables loaded before the broken one are already
// replaced while the later ones keep their old lists.
void CoinCtrl::InitJsonData() {
    InitCoinDict();
    InitWeightList("DazoZeva_CreateCoinData", createCoinWeightList);
    InitWeightList("DazoZeva_DropCoinData", dropCoinWeightList);
    InitWeightList("DazoZeva_DropCashData", dropCashWeightList);
    InitWeightList("DazoZeva_ResetData", resetAllWeightList);
    InitWeightList("DazoZeva_ShakeData", shakeWeightList);
    InitReward2Ratio();
    InitLHJWeight();
    InitFruit();
    InitIPAID();
    // The theme list is shared with the scene chooser, which may have loaded it already.
    if (InitScene::themeDataList.empty()) InitScene::InitThemeData();
    InitCollectKeyData();
    InitFreeKeyData();
    InitCoinExp();
    InitLevelData();
    TreasureRewardCtrl::InitData();
}

void CoinCtrl::InitCoinDict() {
    const std::string name = "DazoZeva_CoinType";
    const nlohmann::json table = DataMgr::LoadTableJsonData(name);
    std::map<int, CoinType> coins;
    for (size_t i = 0; i < table.size(); ++i) {
        const TableRow row(name, static_cast<int>(i), table[i]);
        CoinType coinType(row);
        // Copied out first because coinType is moved from in the next statement, while the error
        // text still needs the id.
        const int coinID = coinType.coinID;
        // emplace leaves an existing entry alone and reports false, so a repeated id stops the
        // load instead of being silently dropped.
        if (!coins.emplace(coinID, std::move(coinType)).second) {
            throw TableError(name, row.index(), row.id(), "id",
                             "catalogue id " + std::to_string(coinID) + " is listed twice");
        }
    }
    coinDict = std::move(coins);
}

void CoinCtrl::InitWeightList(const std::string& tableName, std::vector<CRewardWeight>& list) {
    list = LoadRows<CRewardWeight>(tableName);
}

// Row order is board level order: IsHasLHJReward2 reads row userLevel - 1.
void CoinCtrl::InitReward2Ratio() {
    reward2RatioList = LoadRows<CReward2Ratio>("DazoZeva_LHjReward2");
}

// Row i holds result i + 1, so reordering the table would change what each spin result pays.
void CoinCtrl::InitLHJWeight() {
    lhjWeightList = LoadRows<CLHJWeight>("DazoZeva_LHjRewardOther");
}

// A fruit's id is its row position plus 1, as GetRandomFruitID computes it.
void CoinCtrl::InitFruit() {
    fruitWeightList = LoadRows<CFruitWeight>("DazoZeva_Fruit");
}

void CoinCtrl::InitIPAID() {
    CShopItemData::LoadAll();
}

void CoinCtrl::InitCollectKeyData() {
    collectKeyDataList = LoadRows<CCollectKeyData>("DazoZeva_CollectKey");
}

void CoinCtrl::InitFreeKeyData() {
    freeKeyDataList = LoadRows<CFreeKeyData>("DazoZeva_FreeKey");
}

// GetCoinExp reads row iconID - 1, and ids past the last row earn 0.
void CoinCtrl::InitCoinExp() {
    coinExpList = LoadRows<CoinExp>("DazoZeva_Exp");
}

void CoinCtrl::InitLevelData() {
    // Both tables read before either list changes.
    std::vector<LevelData> levels = LoadRows<LevelData>("DazoZeva_Level");
    std::vector<LevelData> levels2 = LoadRows<LevelData>("DazoZeva_Level2");
    // Moving vectors cannot fail halfway, so from here both lists change together. GetNeedExp
    // reads only the first, while GetLevelUpData picks one by IsMoneyModel.
    levelDataList = std::move(levels);
    levelDataList2 = std::move(levels2);
}
