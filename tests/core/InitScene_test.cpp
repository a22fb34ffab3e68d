/*
 * Checks how the theme table becomes the theme list in memory, which scene the list and the stored
 * theme lead to, and when a return home goes to the product screen instead of the board. The list
 * has to be filled before ChangeScene chooses from it; StartGame sees to that, while tests that
 * skip it call InitThemeData themselves. A frame is run after each choice before the active scene
 * is read. The last test covers the loading cover, which appears at the first start only.
 */
#include "core/InitScene.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreTestContext.h"
#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/Loading.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"

namespace {

std::string ActiveScene() {
    return SceneManager::GetActiveScene().name;
}

// The scene named in the shipped theme table's row at position row, read straight from the file.
std::string SceneOfTableRow(int row) {
    // Goes round the list in memory, whose rows are rearranged, so that the expectation does not
    // depend on the code under test. A missing row or key throws and fails the test.
    return Resources::LoadJson("JsonFile/DazoZeva_Theme")->at(row).at("sceneName").get<std::string>();
}

TEST(InitSceneThemes, RowsFourAndZeroSwapEverythingButTheAmount) {
    CoreTestContext context;
    const nlohmann::json table = *Resources::LoadJson("JsonFile/DazoZeva_Theme");
    InitScene::InitThemeData();
    ASSERT_EQ(InitScene::themeDataList.size(), table.size());

    // Takes two source rows because the amount does not travel with the rest: position 0 shows row
    // 4's id, name and scene but asks for row 0's amount.
    auto expectRow = [&](size_t position, size_t sourceRow, size_t amountRow) {
        SCOPED_TRACE(position);
        const CTheme& theme = InitScene::themeDataList[position];
        EXPECT_EQ(theme.ID, table[sourceRow]["id"].get<int>());
        EXPECT_EQ(theme.nameID, table[sourceRow]["nameID"].get<int>());
        EXPECT_EQ(theme.sceneName, table[sourceRow]["sceneName"].get<std::string>());
        EXPECT_EQ(theme.needAmount, table[amountRow]["needAmount"].get<int>());
    };
    expectRow(0, 4, 0);
    expectRow(4, 0, 4);
    for (size_t middle = 1; middle < 4; ++middle)
        expectRow(middle, middle, middle);

    // Loading again gives the same list, not a swap back.
    InitScene::InitThemeData();
    expectRow(0, 4, 0);
}

TEST(InitSceneThemes, ThemeOneOpensTheFifthRowsBoard) {
    CoreTestContext context;
    PrefsStore::SetInt("cur_Theme", 1);
    context.StartGame();
    context.Step();
    // Stored themes count from 1, so theme 1 is list position 0, which holds the file's fifth row
    // after the swap.
    EXPECT_EQ(ActiveScene(), SceneOfTableRow(4));
    EXPECT_FALSE(InitScene::bFirstShow);
}

TEST(InitSceneThemes, FewerThanFiveThemesStopTheStart) {
    CoreTestContext::Options options;
    options.replacedTables["DazoZeva_Theme"] = "Theme_four_rows.json";
    CoreTestContext context(options);
    context.StartGame();
    context.Step(3);
    EXPECT_TRUE(GameMain::StartupFailed());
    EXPECT_EQ(GameMain::StartupError(), "table DazoZeva_Theme: has 4 rows; at least 5 themes are needed");
    EXPECT_EQ(ActiveScene(), "Init");
}

TEST(InitSceneThemes, AStoredThemeThatNamesNoThemePlaysThemeOne) {
    CoreTestContext context;
    InitScene::InitThemeData();
    const std::string themeOneScene = InitScene::themeDataList[0].sceneName;
    // One below the first theme, one above the last of five, and a negative number.
    for (int stored : {0, 6, -3}) {
        SCOPED_TRACE(stored);
        PrefsStore::SetInt("cur_Theme", stored);
        // Each round must count as a first choice; otherwise the rule for returning home could
        // come into play.
        InitScene::bFirstShow = true;
        InitScene::ChangeScene();
        context.Step();
        EXPECT_EQ(ActiveScene(), themeOneScene);
        EXPECT_EQ(PrefsStore::GetInt("cur_Theme"), stored)
            << "the stored choice is the theme screen's to fix";
    }
    // Three bad values give one warning in all, so the message is not repeated at every scene
    // choice.
    EXPECT_EQ(context.CountLogged(Debug::Level::Warning, "cur_Theme"), 1);
}

// The scene choice on a return home, some seconds after the first choice, for a money user on a fresh
// install (five forced shows and a free spin waiting).
class ForcedProductShow : public ::testing::Test {
protected:
    // Builds only the parts the choice needs instead of starting the whole game, so the money-user
    // flag can be set by hand. The list must be filled before the board's name is read from it.
    void SetUp() override {
        ProductRewardCtrl::Init();
        GameMain::IsMoneyUser = true;
        InitScene::InitThemeData();
        board = InitScene::themeDataList[0].sceneName;
        InitScene::ChangeScene();  // the first start
        context.Step();
    }
    std::string ReturnHomeAfter(double seconds) {
        // The clock jumps without frames, so the wait is measured by the clock and nothing else
        // happens in the meantime.
        context.clock().Advance(seconds);
        InitScene::ChangeScene();
        context.Step();
        return ActiveScene();
    }

    CoreTestContext context;
    std::string board;
};

TEST_F(ForcedProductShow, ComesOnlyWhenPossibleAndAfterFiveMinutes) {
    struct Case {
        bool moneyUser;  // an ordinary player is never forced onto the screen
        double seconds;
        bool closingProductScreen;  // the product screen sets bFirstShow before going home
        bool expectProduct;
    };
    // 299 seconds is just too short and 300 is enough. The last two rows wait twice as long to
    // show that time alone does not force the screen.
    const Case cases[] = {
        {true, 299.0, false, false},
        {true, 300.0, false, true},
        {false, 600.0, false, false},
        {true, 600.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.moneyUser << " " << c.seconds << " " << c.closingProductScreen);
        // A first choice at the head of each round restarts the five minutes, so no round inherits
        // waiting time from the one before. The case's own flags are set only after it.
        InitScene::bFirstShow = true;
        InitScene::ChangeScene();
        context.Step();
        GameMain::IsMoneyUser = c.moneyUser;
        InitScene::bFirstShow = c.closingProductScreen;
        const int shownBefore = context.statistics().Count("bonus_show");
        EXPECT_EQ(ReturnHomeAfter(c.seconds), c.expectProduct ? "ProductReward" : board);
        EXPECT_EQ(context.statistics().Count("bonus_show") - shownBefore, c.expectProduct ? 1 : 0);
    }
}

TEST_F(ForcedProductShow, EachForcedShowRestartsTheFiveMinutes) {
    EXPECT_EQ(ReturnHomeAfter(300.0), "ProductReward");
    const auto shows = context.statistics().With("bonus_show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].statisticsObject, "2");
    // A fresh install has five forced shows and each one uses one up: 5 to 4 here, then to 3
    // below.
    EXPECT_EQ(PrefsStore::GetInt("force_show_pd_count"), 4);

    // Going back to the board does not restart the wait: these 299 seconds and the next single
    // second add up to the 300 needed.
    EXPECT_EQ(ReturnHomeAfter(299.0), board);
    EXPECT_EQ(ReturnHomeAfter(1.0), "ProductReward");
    EXPECT_EQ(PrefsStore::GetInt("force_show_pd_count"), 3);
}

TEST(LoadingCover, ShowsTwoSecondsOnlyAtTheFirstStart) {
    CoreTestContext context;
    GameObject* first = GameObject::Create("Cover");
    first->AddComponent<Loading>();
    // The runs end at 1.9 and 2.1 seconds, on either side of the two-second limit.
    context.RunSeconds(1.9);
    EXPECT_TRUE(first->activeSelf());
    context.RunSeconds(0.2);
    EXPECT_FALSE(first->activeSelf());

    GameObject* later = GameObject::Create("Cover2");
    later->AddComponent<Loading>();
    // No frame has run since the component was added, so a later cover is hidden at once and never
    // flashes up.
    EXPECT_FALSE(later->activeSelf());
}

}  // namespace
