/*
 * Checks the rules for the language table, first directly and then through TableCheck.
 * CheckLanguageTable takes a JSON table and the keys that are needed, and returns the problems as
 * a list of TableErrors instead of throwing. The broken-table cases each damage a good table in
 * one way and compare row, field and message of the single problem found.
 * RegisterLanguageTableRules adds the rules to TableCheck, whose RunAll writes the problems to a
 * stream and returns their number. That registry is shared, so the tests using it clear it before
 * and after.
 */
#include "ui/LanguageTableRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LanguageTestContext.h"
#include "core/TableCheck.h"
#include "platform/engine/Engine.h"
#include "ui/TextKeys.h"

using nlohmann::json;

namespace {

// The first text goes into "language1" and the second into the other five columns. Without a
// second text the first fills all six, so Row(901, "", "Englisch") is empty in English only.
json Row(int index, const std::string& english, const std::string& other = "") {
    const std::string text = other.empty() ? english : other;
    return {{"index", index},    {"language1", english}, {"language2", text}, {"language3", text},
            {"language4", text}, {"language5", text},    {"language6", text}};
}

// Two good rows; each case breaks them in one way.
json GoodTable() {
    return json::array({Row(101, "Coins", "Münzen"), Row(707, "Free in $time", "Frei in $time")});
}

struct Case {
    const char* name;
    std::function<void(json&)> breakIt;
    // Position in the table counted from 0, not the value of "index".
    int row;            // TableError::kNoRow for a table-wide problem
    const char* field;  // the field the problem names
    const char* words;  // part of the message
};

// GoogleTest finds this by the argument's namespace, so it must stay next to Case; without it a
// failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CheckLanguageTableCase : public ::testing::TestWithParam<Case> {};

TEST_P(CheckLanguageTableCase, NamesRowAndField) {
    json table = GoodTable();
    GetParam().breakIt(table);
    const std::vector<TableError> problems = CheckLanguageTable(table, {101, 707});
    // Exactly one: a single fault must not set off follow-up reports. The message checks for an
    // empty list before it reads the first entry.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].what());
    EXPECT_EQ(problems[0].table(), "DazoZeva_Language");
    EXPECT_EQ(problems[0].row(), GetParam().row);
    EXPECT_EQ(problems[0].field(), GetParam().field);
    EXPECT_NE(std::string(problems[0].what()).find(GetParam().words), std::string::npos)
        << problems[0].what();
}

// A row appended to the two good ones is row 2. "MissingKey" erases the row of 707, so there is no
// row to point at and the message has to carry the key. The last argument turns each case name
// into part of the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    BrokenTables, CheckLanguageTableCase,
    ::testing::Values(
        Case{"MissingColumn", [](json& t) { t[1].erase("language6"); }, 1, "language6", "missing"},
        Case{"DuplicateIndex", [](json& t) { t.push_back(Row(101, "Coins")); }, 2, "index", "appears again"},
        Case{"LostPlaceholder", [](json& t) { t[1]["language4"] = "Gratis en 5"; }, 1, "language4", "$time"},
        Case{"RenamedPlaceholder", [](json& t) { t[1]["language3"] = "Libre en $temps"; }, 1, "language3",
             "$time"},
        Case{"EmptyText", [](json& t) { t[0]["language5"] = ""; }, 0, "language5", "empty"},
        Case{"MissingKey", [](json& t) { t.erase(1); }, TableError::kNoRow, "index", "707"},
        Case{"IndexNotANumber",
             [](json& t) {
                 // The 0 is only a filler, replaced in the next line because Row takes an int.
                 t.push_back(Row(0, "x"));
                 t[2]["index"] = "abc";
             },
             2, "index", "not an integer"},
        Case{"RowNotAnObject", [](json& t) { t.push_back(3); }, 2, "", "not an object"},
        Case{"NotAList", [](json& t) { t = json::object(); }, TableError::kNoRow, "", "not a list"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CheckLanguageTable, GoodTablePasses) {
    EXPECT_TRUE(CheckLanguageTable(GoodTable(), {101, 707}).empty());
}

TEST(CheckLanguageTable, IndexAsTextAndPriceSignAreFine) {
    json table = json::array({Row(813, "Win $0.5", "Gewinne $0.5")});
    // An index may be text if it reads as an integer: "813" satisfies the needed key 813, while
    // "abc" above does not.
    table[0]["index"] = "813";
    EXPECT_TRUE(CheckLanguageTable(table, {813}).empty());
}

TEST(CheckLanguageTable, SecondNamesMayBeEmptyButMustExist) {
    json table = GoodTable();
    json secondName = Row(901, "", "Englisch");
    table.push_back(secondName);
    // The third argument lists keys whose texts may be empty. It excuses the empty English text of
    // 901, but not a missing row, as the second call shows.
    EXPECT_TRUE(CheckLanguageTable(table, {101, 707, 901}, {901}).empty());

    const std::vector<TableError> problems = CheckLanguageTable(GoodTable(), {101, 707, 901}, {901});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(std::string(problems[0].what()).find("901"), std::string::npos);
}

TEST(CheckLanguageTable, ReportsEveryProblemNotJustTheFirst) {
    json table = GoodTable();
    table[0].erase("language2");
    table[1]["language6"] = "ฟรี";
    // Row 0 lacks "language2", the Thai text of row 1 has lost "$time", and key 555 has no row:
    // three problems in one run.
    EXPECT_EQ(CheckLanguageTable(table, {101, 707, 555}).size(), 3u);
}

// The shipped table keeps every rule.
TEST(LanguageTableRules, ShippedTablePasses) {
    // Runs on the real assets folder instead of the small table, and has to stay alive until
    // RunAll is done.
    Engine engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
    TableCheck::ClearRules();
    RegisterLanguageTableRules();
    std::ostringstream out;
    EXPECT_EQ(TableCheck::RunAll(out), 0) << out.str();
    TableCheck::ClearRules();
}

using LanguageTableRulesTest = LanguageTestContext;

TEST_F(LanguageTableRulesTest, RuleReportsEveryMissingKeyOfTheCode) {
    TableCheck::ClearRules();
    RegisterLanguageTableRules();
    std::ostringstream out;
    // Expects one report for each entry of the two lists, less the rows present. Giving the small
    // table a row for another of these keys would lower the count.
    const int expected =
        static_cast<int>(TextKeys::AllTextKeys().size() + TextKeys::MayBeEmptyTextKeys().size()) - 2;
    EXPECT_EQ(TableCheck::RunAll(out), expected) << out.str();  // the small table has 101 and 707
    EXPECT_NE(out.str().find("[language] table DazoZeva_Language, field \"index\": text key 604 has no row"),
              std::string::npos)
        << out.str();
    TableCheck::ClearRules();
}

}  // namespace
