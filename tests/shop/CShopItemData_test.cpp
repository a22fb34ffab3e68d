/*
 * Checks how the shop table becomes the list of packs and how packs answer questions about their
 * contents. The engine is pointed at a fixture folder, LoadAll fills a static list from the table
 * there, and the tests read that list directly or through Find. The list is shared by the whole
 * process, so the fixture clears it before and after each test. Further fixtures choose a folder
 * with a broken table or one without a table, where loading has to throw.
 */
#include "shop/CShopItemData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TableError.h"
#include "platform/engine/Engine.h"

namespace {

// The shop table read from a small fixture: pack 1 with 500 coins and 2 slot spins, pack 2 with all four
// contents and every number written as text, pack 3 granting nothing.
class CShopItemDataTest : public ::testing::Test {
protected:
    // The engine has to exist before LoadAll, as its settings say which folder the table is read
    // from. Derived fixtures only pass another folder name.
    explicit CShopItemDataTest(const char* folder = "shop")
        : engine(Engine::Settings{std::string(COINPUSHER_FIXTURES_DIR "/money/") + folder}) {
        CShopItemData::shopItemDataList.clear();
    }
    ~CShopItemDataTest() override { CShopItemData::shopItemDataList.clear(); }

    Engine engine;
};

TEST_F(CShopItemDataTest, EveryFieldIsReadFromNumbersOrTheirText) {
    CShopItemData::LoadAll();
    ASSERT_EQ(CShopItemData::shopItemDataList.size(), 3u);
    // Index 1 is pack 2, whose numbers are text in the table, so these checks cover the conversion
    // to int and float.
    const CShopItemData& pack = CShopItemData::shopItemDataList[1];
    EXPECT_EQ(pack.ID, 2);
    EXPECT_EQ(pack.coinAmount, 3000);
    EXPECT_EQ(pack.lhjAmount, 10);
    EXPECT_EQ(pack.wallAmount, 2);
    EXPECT_EQ(pack.shakeAmount, 3);
    EXPECT_EQ(pack.leftShowCount, 0);
    EXPECT_EQ(pack.nickelShowCount, 1);
    EXPECT_EQ(pack.nameID, 402);
    EXPECT_EQ(pack.itemType, 1);
    EXPECT_FLOAT_EQ(pack.price, 4.99f);
    EXPECT_FLOAT_EQ(pack.oriPrice, 9.99f);
    EXPECT_EQ(pack.sale, 50);
    EXPECT_EQ(pack.GetIPAName(), "pack.bundle.3000");
    EXPECT_EQ(pack.ipaIDIOS, "ios.pack.bundle.3000");
    // Prices stay text, so "4.5" is not rewritten as "4.50", and their order in the list is part
    // of the result.
    EXPECT_EQ(pack.priceList, (std::vector<std::string>{"4.99", "5.49", "25", "4.49", "4.5"}));
    EXPECT_EQ(pack.oriPriceList, (std::vector<std::string>{"9.99", "10.99", "50", "8.99", "9"}));
    // The empty fourth entry is kept in place; dropping it would move "0.89" from the fifth
    // position to the fourth.
    EXPECT_EQ(CShopItemData::shopItemDataList[0].priceList,
              (std::vector<std::string>{"0.99", "1.09", "5", "", "0.89"}));
}

// The index in amountByKind is the kind passed to GetRewardAmount, and kinds is how many of those
// amounts are above zero. Pack 1 has 0, 0, 2 and 500, which makes two.
struct ContentCase {
    int pack;
    std::vector<int> amountByKind;  // kinds 0 wall, 1 shake, 2 slot spins, 3 coins
    int kinds;
};

TEST_F(CShopItemDataTest, ContentsByKind) {
    CShopItemData::LoadAll();
    const std::vector<ContentCase> cases = {
        {1, {0, 0, 2, 500}, 2},
        {2, {2, 3, 10, 3000}, 4},
        {3, {0, 0, 0, 0}, 0},
    };
    for (const ContentCase& c : cases) {
        const CShopItemData* pack = CShopItemData::Find(c.pack);
        ASSERT_NE(pack, nullptr);
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(pack->GetRewardAmount(kind), c.amountByKind[kind])
                << "pack " << c.pack << " kind " << kind;
        // A kind outside 0 to 3 gives 0 rather than an error, on both sides of the range.
        EXPECT_EQ(pack->GetRewardAmount(4), 0);
        EXPECT_EQ(pack->GetRewardAmount(-1), 0);
        EXPECT_EQ(pack->GetRewardTypeAmount(), c.kinds) << "pack " << c.pack;
    }
}

TEST_F(CShopItemDataTest, PacksAreFoundByPosition) {
    CShopItemData::LoadAll();
    // Positions count from 1, so Find(1) returns the entry at index 0. With three packs, 0 and 4
    // are just outside and give null.
    EXPECT_EQ(CShopItemData::Find(1)->ID, 1);
    EXPECT_EQ(CShopItemData::Find(3)->ID, 3);
    EXPECT_EQ(CShopItemData::Find(0), nullptr);
    EXPECT_EQ(CShopItemData::Find(4), nullptr);
}

TEST_F(CShopItemDataTest, ReloadingReplacesThePacks) {
    CShopItemData::LoadAll();
    CShopItemData::LoadAll();
    ASSERT_EQ(CShopItemData::shopItemDataList.size(), 3u);
    // Five prices after two loads show that rows are built anew; adding to the old ones would
    // leave ten.
    EXPECT_EQ(CShopItemData::shopItemDataList[0].priceList.size(), 5u);
    EXPECT_EQ(CShopItemData::shopItemDataList[0].oriPriceList.size(), 5u);
}

class BrokenShopTableTest : public CShopItemDataTest {
protected:
    BrokenShopTableTest() : CShopItemDataTest("shop_broken") {}
};

TEST_F(BrokenShopTableTest, ABrokenRowIsNamedAndKeepsTheOldPacks) {
    CShopItemData kept;
    kept.ID = 1;
    // One pack stands for an earlier successful load. A failing load must leave it in the list, so
    // rows may replace the list only once the whole table has been read.
    CShopItemData::shopItemDataList = {kept};
    // Caught by hand because the message is checked too: it has to name both the table and the
    // column, so the bad cell can be found.
    try {
        CShopItemData::LoadAll();
        FAIL() << "a broken row is a packaging error";
    } catch (const TableError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("DazoZeva_ShopItem"), std::string::npos) << message;
        EXPECT_NE(message.find("coinAmount"), std::string::npos) << message;
    }
    EXPECT_EQ(CShopItemData::shopItemDataList.size(), 1u);
}

class MissingShopTableTest : public CShopItemDataTest {
protected:
    // The empty name leaves the engine on the parent folder of the fixtures, where loading finds
    // no shop table.
    MissingShopTableTest() : CShopItemDataTest("") {}
};

TEST_F(MissingShopTableTest, AMissingTableIsAPackagingError) {
    EXPECT_THROW(CShopItemData::LoadAll(), TableError);
}

}  // namespace
