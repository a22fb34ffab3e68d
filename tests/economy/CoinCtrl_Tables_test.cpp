/*
 * Checks how the economy's JSON tables become the wallet's lists, the treasure list and the theme
 * list shared with the scene chooser. The first fixture runs on the shared fixture folder and
 * compares list sizes and single rows with what those tables contain. The second copies the folder
 * and starts the context on the copy, so a complete load comes first. Its tests then damage one
 * table and load again. A failed load must throw a TableError and leave the list from the start-up
 * load as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EconomyTestContext.h"
#include "core/DataMgr.h"
#include "core/InitScene.h"
#include "core/TableError.h"
#include "economy/CoinCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

class TablesTest : public ::testing::Test {
protected:
    CoinCtrl& wallet() { return context.wallet(); }

    EconomyTestContext context;
};

TEST_F(TablesTest, EveryTableIsLoaded) {
    // These are the row counts of the fixture tables, so a row added to or taken from a fixture
    // has to be matched here.
    EXPECT_EQ(wallet().coinDict.size(), 11u);
    EXPECT_EQ(wallet().createCoinWeightList.size(), 4u);
    EXPECT_EQ(wallet().dropCoinWeightList.size(), 2u);
    EXPECT_EQ(wallet().dropCashWeightList.size(), 1u);
    EXPECT_EQ(wallet().resetAllWeightList.size(), 4u);
    EXPECT_EQ(wallet().shakeWeightList.size(), 3u);
    EXPECT_EQ(wallet().reward2RatioList.size(), 4u);
    EXPECT_EQ(wallet().lhjWeightList.size(), 12u);
    EXPECT_EQ(wallet().fruitWeightList.size(), 5u);
    EXPECT_EQ(wallet().collectKeyDataList.size(), 5u);
    EXPECT_EQ(wallet().freeKeyDataList.size(), 3u);
    EXPECT_EQ(wallet().coinExpList.size(), 9u);
    EXPECT_EQ(wallet().levelDataList.size(), 3u);
    EXPECT_EQ(wallet().levelDataList2.size(), 3u);
    EXPECT_EQ(TreasureRewardCtrl::sTreasureRewardList.size(), 3u);
    // Comparing addresses proves that both names reach one list; two equal copies would fail.
    EXPECT_EQ(&wallet().themeDataList, &InitScene::themeDataList) << "shared with the scene chooser";
    EXPECT_EQ(wallet().themeDataList.size(), 5u);
}

TEST_F(TablesTest, RowsReadEveryField) {
    const CoinType& coin5 = wallet().coinDict.at(5);
    EXPECT_EQ(coin5.type, 0);
    EXPECT_FLOAT_EQ(coin5.value, 1.5f) << "given as the text \"1.5\"";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(coin5.rewardList, (std::vector<int>{5, 6}));
    EXPECT_EQ(wallet().coinDict.at(7).rewardList, std::vector<int>{7}) << "given as the text \"7\"";
    EXPECT_EQ(wallet().dropCashWeightList[0].weight, 100) << "given as the text \"100\"";

    const CReward2Ratio& ratio = wallet().reward2RatioList[1];
    EXPECT_EQ(ratio.level, 2);
    EXPECT_EQ(ratio.minCount, 8);
    EXPECT_EQ(ratio.maxCount, 15);
    EXPECT_EQ(wallet().lhjWeightList[1].keyWeight, 50);
    EXPECT_EQ(wallet().fruitWeightList[2].lockLevel, 3);
    EXPECT_EQ(wallet().coinExpList[2].exp, 15);
    // The same number is expected in both fields of this row, so this pair alone would not notice
    // the two being swapped.
    EXPECT_EQ(wallet().coinExpList[2].activityExp, 15);

    const LevelData& level2 = wallet().levelDataList[1];
    EXPECT_EQ(level2.level, 2);
    EXPECT_EQ(level2.needExp, 150);
    EXPECT_EQ(level2.descID, 801);
    EXPECT_EQ(level2.lockActivityID, 2);
    EXPECT_EQ(wallet().levelDataList[0].rewardID, 6);
    EXPECT_EQ(wallet().levelDataList[0].rewardAmount, 2);

    const CFreeKeyData& freeKey = wallet().freeKeyDataList[0];
    EXPECT_EQ(freeKey.amount, 2);
    EXPECT_EQ(freeKey.limit, 3);
}

TEST_F(TablesTest, ChestRowsHoldFiveKeyCountsInKeyOrder) {
    // Fixture chest i needs 3 keys of levels 1..i and gives back one key of level i + 1 (5 for chest 5).
    const CCollectKeyData& chest3 = wallet().collectKeyDataList[2];
    EXPECT_EQ(chest3.ID, 3);
    EXPECT_EQ(chest3.rewardValue, 300);
    EXPECT_EQ(chest3.nameID, 703);
    EXPECT_EQ(chest3.needKeyAmount, (std::array<int, 5>{3, 3, 3, 0, 0}));
    EXPECT_EQ(chest3.rewardKeyAmount, (std::array<int, 5>{0, 0, 0, 1, 0}));
}

TEST_F(TablesTest, ReloadingReplacesTheLists) {
    // The context has already loaded the tables once, so these are the second and third loads. A
    // loader that appended would leave 12 rows in createCoinWeightList instead of 4.
    wallet().InitJsonData();
    wallet().InitJsonData();
    EXPECT_EQ(wallet().coinDict.size(), 11u);
    EXPECT_EQ(wallet().createCoinWeightList.size(), 4u);
    EXPECT_EQ(wallet().levelDataList.size(), 3u);
    EXPECT_EQ(wallet().collectKeyDataList.size(), 5u);
    EXPECT_EQ(TreasureRewardCtrl::sTreasureRewardList.size(), 3u);
}

// A copy of the fixture tables that a test may break.
class BrokenTablesTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the folder must exist before it is filled,
    // and the copy must be complete before the context loads from it. Destruction runs the other
    // way, so the context goes while the folder is still there.
    BrokenTablesTest() : copy(MakeCopy(folder)), context(copy) {}

    static fs::path MakeCopy(const TempDirectory& folder) {
        fs::copy(EconomyTestContext::FixtureAssets(), folder.Path(), fs::copy_options::recursive);
        return folder.Path();
    }
    void Replace(const std::string& table, const std::string& text) {
        // Opening the stream drops the file's old content. The unnamed stream closes at the end of
        // this statement, so the text is on disk before the test loads again.
        std::ofstream(copy / "JsonFile" / (table + ".json")) << text;
    }

    TempDirectory folder;
    fs::path copy;
    EconomyTestContext context;
};

TEST_F(BrokenTablesTest, AMissingFieldNamesTableRowAndFieldAndKeepsTheList) {
    // The first row is complete and only the second lacks "exp", so the error has to come from a
    // row that follows a good one.
    Replace("DazoZeva_Level", R"([{"id": 1, "exp": 100, "isReward": 0, "rewardID": 0, "rewardAmount": 0,
                                 "descID": 1, "lockTheme": 0},
                                {"id": 2, "isReward": 0, "rewardID": 0, "rewardAmount": 0, "descID": 1,
                                 "lockTheme": 0}])");
    try {
        context.wallet().InitLevelData();
        // FAIL leaves the test by returning, not by throwing, so the handler below does not see
        // it.
        FAIL() << "a row without \"exp\" must not load";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "DazoZeva_Level");
        // Rows are counted from 0, so the row with id 2 is row 1.
        EXPECT_EQ(error.row(), 1);
        EXPECT_EQ(error.field(), "exp");
    }
    // The three start-up rows are still there. A loader that filled the list in place would have
    // left just the one good row.
    EXPECT_EQ(context.wallet().levelDataList.size(), 3u);
    EXPECT_EQ(context.wallet().levelDataList2.size(), 3u);
}

TEST_F(BrokenTablesTest, ACatalogueIdListedTwiceIsAPackagingError) {
    Replace("DazoZeva_CoinType", R"([{"id": 1, "type": 0, "value": 1, "reward_list": [1]},
                                    {"id": 1, "type": 2, "value": 1, "reward_list": [3]}])");
    try {
        context.wallet().InitCoinDict();
        FAIL() << "duplicate catalogue ids must not load";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "DazoZeva_CoinType");
        // The row that repeats the id is blamed, not the one that used it first.
        EXPECT_EQ(error.row(), 1);
        EXPECT_EQ(error.field(), "id");
    }
    EXPECT_EQ(context.wallet().coinDict.size(), 11u);
}

TEST_F(BrokenTablesTest, AMissingTableStopsTheLoad) {
    fs::remove(copy / "JsonFile" / "DazoZeva_Fruit.json");
    EXPECT_THROW(context.wallet().InitJsonData(), TableError);
    // Only the list of the missing table is checked; the test says nothing about the tables read
    // before the failure.
    EXPECT_EQ(context.wallet().fruitWeightList.size(), 5u);
}

TEST_F(BrokenTablesTest, AnEmptyTableGivesAnEmptyList) {
    // An empty array is a valid table with no rows, unlike a missing file, so this load must not
    // throw.
    Replace("DazoZeva_ShakeData", "[]");
    context.wallet().InitJsonData();
    EXPECT_TRUE(context.wallet().shakeWeightList.empty());
    // A draw from an empty list has no row to choose and answers 0.
    EXPECT_EQ(context.wallet().GetShakeItemID(), 0);
}

}  // namespace
