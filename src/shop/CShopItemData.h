#pragma once

#include <string>
#include <vector>

class TableRow;

// One pack of the shop, a row of "DazoZeva_ShopItem": what it grants (coins, slot spins, wall and shake
// items), its name, prices and store product id. All packs are kept in table order, pack id = position.
class CShopItemData {
public:
    static constexpr const char* kTableName = "DazoZeva_ShopItem";
    static constexpr int kPriceLabels = 5;
    // Content kinds the shop screens ask for.
    static constexpr int kWallKind = 0;
    static constexpr int kShakeKind = 1;
    static constexpr int kLhjKind = 2;
    static constexpr int kCoinKind = 3;

    // Every pack, in table order.
    static std::vector<CShopItemData> shopItemDataList;

    // Reads the table into shopItemDataList (replacing it). A missing table or a broken row throws
    // TableError naming the table, row and field, and leaves the list as it was.
    static void LoadAll();
    // The pack with that id (position id - 1), or null.
    static const CShopItemData* Find(int id);

    CShopItemData() = default;
    // Reads every field of the row; the price-label lists are filled from "price1".."price5" and
    // "oriPrice1".."oriPrice5".
    explicit CShopItemData(const TableRow& row);

    // wallAmount, shakeAmount, lhjAmount or coinAmount for kinds 0 to 3; 0 for any other kind.
    int GetRewardAmount(int rewardType) const;
    // How many of the four amounts are above 0.
    int GetRewardTypeAmount() const;
    const std::string& GetIPAName() const { return ipaID; }

    int ID = 0;
    int coinAmount = 0;
    int lhjAmount = 0;
    int wallAmount = 0;
    int shakeAmount = 0;
    int leftShowCount = 0;
    int nickelShowCount = 0;
    int nameID = 0;
    int itemType = 0;
    float price = 0.0f;
    float oriPrice = 0.0f;
    std::vector<std::string> priceList;
    std::vector<std::string> oriPriceList;
    int sale = 0;
    std::string ipaID;
    std::string ipaIDIOS;
};
