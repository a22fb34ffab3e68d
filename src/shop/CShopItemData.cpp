/*
 * Turns the shop table into a list of packs held in memory and answers lookups on it. LoadAll
 * builds one object per row through the TableRow constructor. Find and the reward getters then
 * work from those loaded fields without going back to the table, so before LoadAll has run Find
 * returns null for any id.
 */
#include "shop/CShopItemData.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/TableRow.h"

std::vector<CShopItemData> CShopItemData::shopItemDataList;

void CShopItemData::LoadAll() {
    const nlohmann::json table = DataMgr::LoadTableJsonData(kTableName);
    std::vector<CShopItemData> packs;
    packs.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        packs.emplace_back(TableRow(kTableName, static_cast<int>(i), table[i]));
    // Replaces the packs only after each row has been read. Pointers from an earlier Find are not
    // valid after this move.
    shopItemDataList = std::move(packs);
}

const CShopItemData* CShopItemData::Find(int id) {
    // Ids count from 1: with 3 packs, id 3 reads position 2, while 0 and 4 give null.
    if (id < 1 || id > static_cast<int>(shopItemDataList.size())) return nullptr;
    return &shopItemDataList[static_cast<size_t>(id - 1)];
}

CShopItemData::CShopItemData(const TableRow& row)
    : ID(row.Int("id")),
      coinAmount(row.Int("coinAmount")),
      lhjAmount(row.Int("lhjAmount")),
      wallAmount(row.Int("wallAmount")),
      shakeAmount(row.Int("shakeAmount")),
      leftShowCount(row.Int("leftShowCount")),
      nickelShowCount(row.Int("nickelShowCount")),
      nameID(row.Int("name")),
      itemType(row.Int("itemType")),
      price(row.Float("price")),
      oriPrice(row.Float("oriPrice")),
      sale(row.Int("sale")),
      ipaID(row.String("ipaid")),
      ipaIDIOS(row.String("ipaidIOS")) {
    for (int k = 1; k <= kPriceLabels; ++k) {
        // Label k lands at position k - 1, so "price1" is priceList[0].
        priceList.push_back(row.String("price" + std::to_string(k)));
        oriPriceList.push_back(row.String("oriPrice" + std::to_string(k)));
    }
}

int CShopItemData::GetRewardAmount(int rewardType) const {
    switch (rewardType) {
        case kWallKind:
            return wallAmount;
        case kShakeKind:
            return shakeAmount;
        case kLhjKind:
            return lhjAmount;
        case kCoinKind:
            return coinAmount;
        default:
            return 0;
    }
}

int CShopItemData::GetRewardTypeAmount() const {
    int kinds = 0;
    for (int amount : {wallAmount, shakeAmount, lhjAmount, coinAmount})
        kinds += amount > 0 ? 1 : 0;
    return kinds;
}
