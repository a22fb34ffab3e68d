/*
 * Exercises the TableCheck rule registry: each test registers rules, runs them all into a string
 * stream, and compares the returned problem count and the text written. The shipped tables must
 * give no problem, while replaced fixture tables must give lines naming the rule, table, row, id
 * and field. The rules are static state shared by the whole test process, so the fixture empties
 * them around each test. Where real tables are read, a CoreTestContext is built first, and
 * replacements go in through its options.
 */
#include "core/TableCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "CoreTestContext.h"
#include "board/BoardTableRules.h"
#include "core/CoreTableRules.h"
#include "core/TableError.h"

namespace {

class TableCheckTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so rules registered outside this fixture cannot raise the
    // counts either.
    void SetUp() override { TableCheck::ClearRules(); }
    void TearDown() override { TableCheck::ClearRules(); }

    // The added newline ties the match to the end of an output line, so a longer message with the
    // same beginning does not pass.
    static bool HasLine(const std::string& output, const std::string& line) {
        return output.find(line + "\n") != std::string::npos;
    }
};

TEST_F(TableCheckTest, ShippedTablesKeepEveryRule) {
    CoreTestContext context;
    RegisterAllTableRules();
    std::ostringstream out;
    EXPECT_EQ(TableCheck::RunAll(out), 0) << out.str();
    EXPECT_NE(out.str().find("all tables pass"), std::string::npos);
}

TEST_F(TableCheckTest, BrokenCoreTablesAreReportedCellByCell) {
    CoreTestContext::Options options;
    options.replacedTables["DazoZeva_Theme"] = "Theme_missing_scene.json";
    options.replacedTables["DazoZeva_Zorbit"] = "Zorbit_wrong_ids.json";
    CoreTestContext context(options);
    RegisterCoreTableRules();
    std::ostringstream out;
    const int failures = TableCheck::RunAll(out);
    const std::string text = out.str();

    EXPECT_TRUE(HasLine(text,
                        "[themes] table DazoZeva_Theme, row 2 (id 3), field \"sceneName\": no scene file "
                        "scenes/NoSuchBoard.json"))
        << text;
    EXPECT_TRUE(
        HasLine(text, "[reward pools] table DazoZeva_Zorbit: has 3 rows; reward ids 1..87 need exactly 87"))
        << text;
    // Rows count from 0 and ids from 1, so row 1 must hold id 2; the fixture has 3 there.
    EXPECT_TRUE(HasLine(
        text, "[reward pools] table DazoZeva_Zorbit, row 1 (id 3), field \"id\": row 1 must hold id 2"))
        << text;
    // The loaders stop at the first unreadable cell of the theme table.
    EXPECT_TRUE(HasLine(text,
                        "[start-up loaders] table DazoZeva_Theme, row 4 (id 1), field \"nameID\": not an "
                        "integer: \"nine fifty\""))
        << text;
    // One problem for the scene, two for the reward pools and one for the loaders. An extra report
    // from another core rule fails here even when the lines above match.
    EXPECT_EQ(failures, 4) << text;
    EXPECT_NE(text.find("4 problems"), std::string::npos);
}

TEST_F(TableCheckTest, TooFewThemesAndMissingTablesAreProblems) {
    CoreTestContext::Options options;
    options.replacedTables["DazoZeva_Theme"] = "Theme_four_rows.json";
    options.replacedTables["DazoZeva_Zorbit"] = "";
    CoreTestContext context(options);
    RegisterCoreTableRules();
    std::ostringstream out;
    // Only the two lines below are pinned down; how many further problems other rules report is
    // left open.
    EXPECT_GT(TableCheck::RunAll(out), 0);
    const std::string text = out.str();
    EXPECT_TRUE(HasLine(text, "[themes] table DazoZeva_Theme: has 4 rows; at least 5 themes are needed"))
        << text;
    EXPECT_TRUE(HasLine(text, "[reward pools] table DazoZeva_Zorbit: missing or not valid JSON")) << text;
}

// A catalogue id without a piece template could be laid on the board and saved, and a saved piece without
// its template stops the start: the checker names it before shipping.
TEST_F(TableCheckTest, ACatalogueIdWithoutPieceTemplateIsAProblem) {
    CoreTestContext::Options options;
    options.replacedTables["DazoZeva_CoinType"] = "CoinType_piece_without_template.json";
    CoreTestContext context(options);
    // Only the board rules are registered, so problems of the core rules cannot blur the count of
    // 1.
    RegisterBoardTableRules();
    std::ostringstream out;
    EXPECT_EQ(TableCheck::RunAll(out), 1) << out.str();
    EXPECT_TRUE(HasLine(out.str(),
                        "[piece templates] table DazoZeva_CoinType, row 65 (id 54), field \"id\": coin id 54 has "
                        "no piece template in prefabs/catalogue.json"))
        << out.str();
}

// A second rule under a taken name replaces the first and keeps its place in the order. A rule
// that throws counts as one problem and the rules after it still run, so three rules give 3.
TEST_F(TableCheckTest, RulesRunToTheEndAndReplaceTheirNamesakes) {
    TableCheck::AddRule("first",
                        [](TableCheck::Report& report) { report.Fail("T", 0, "1", "f", "old rule"); });
    TableCheck::AddRule("crashing", [](TableCheck::Report&) { throw std::runtime_error("boom"); });
    TableCheck::AddRule("first",
                        [](TableCheck::Report& report) { report.Fail("T", 0, "1", "f", "new rule"); });
    // A thrown TableError is printed with its table, row and field like a reported problem; other
    // exceptions only show their text after "check stopped".
    TableCheck::AddRule("last", [](TableCheck::Report&) { throw TableError("T", 2, "", "g", "bad"); });

    std::ostringstream out;
    EXPECT_EQ(TableCheck::RunAll(out), 3);
    const std::string text = out.str();
    EXPECT_EQ(TableCheck::RuleNames(), (std::vector<std::string>{"first", "crashing", "last"}));
    EXPECT_TRUE(HasLine(text, "[first] table T, row 0 (id 1), field \"f\": new rule")) << text;
    EXPECT_EQ(text.find("old rule"), std::string::npos);
    EXPECT_TRUE(HasLine(text, "[crashing] check stopped: boom")) << text;
    EXPECT_TRUE(HasLine(text, "[last] table T, row 2, field \"g\": bad")) << text;
}

}  // namespace
