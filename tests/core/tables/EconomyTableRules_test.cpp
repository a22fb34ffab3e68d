/*
 * Runs the economy table rules on the shipped tables, which have to pass, and on copies with one
 * deliberate break each. TableCopy makes the copy and edits a table in it, Check runs the
 * registered rules on a given assets folder, and the result holds the number of problems and the
 * printed text. The breaks are listed as data, and each entry becomes a test of its own. A case
 * fixes both the exact line and the total, so a rule that stays silent and one that reports too
 * much both fail.
 */
#include "core/tables/EconomyTableRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/TableCheck.h"
#include "platform/engine/Engine.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The path comes from the build, so the tests do not depend on the folder they are started in.
fs::path ShippedAssets() {
    return fs::path(COINPUSHER_SOURCE_DIR) / "assets";
}

// A private copy of the shipped tables in which a test breaks one table.
class TableCopy {
public:
    TableCopy() {
        // copy_file does not create folders, so the target has to exist first.
        fs::create_directories(mDir.Path() / "JsonFile");
        for (const fs::directory_entry& entry : fs::directory_iterator(ShippedAssets() / "JsonFile"))
            fs::copy_file(entry.path(), mDir.Path() / "JsonFile" / entry.path().filename());
    }

    // Rewrites the whole table after the edit. A misspelt table name fails the test, because
    // parsing a stream that did not open throws.
    void Edit(const std::string& table, const std::function<void(json&)>& edit) {
        const fs::path path = mDir.Path() / "JsonFile" / (table + ".json");
        json rows;
        {
            // The inner block closes the file before the same path is opened for writing.
            std::ifstream in(path);
            rows = json::parse(in);
        }
        edit(rows);
        // The stream is a temporary, so the file is complete and closed at the end of this
        // statement, before a check reads it.
        std::ofstream(path) << rows.dump(1);
    }

    void Remove(const std::string& table) { fs::remove(mDir.Path() / "JsonFile" / (table + ".json")); }

    const fs::path& Path() const { return mDir.Path(); }

private:
    TempDirectory mDir;
};

struct CheckResult {
    int problems = 0;
    std::string text;

    // The line break ties the match to the end of a line; the text is given without it.
    bool Has(const std::string& line) const { return text.find(line + "\n") != std::string::npos; }
};

class EconomyTableRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first, so that only the economy rules run and the number of rules in the summary
        // holds.
        TableCheck::ClearRules();
        RegisterEconomyTableRules();
    }
    void TearDown() override { TableCheck::ClearRules(); }

    static CheckResult Check(const fs::path& assets) {
        ScopedLogCapture quiet;  // a missing table is also logged by the resource loader
        // Not used again by name; it has to exist while the rules run, as they read their tables
        // from its assets.
        Engine engine(Engine::Settings{assets});
        std::ostringstream out;
        CheckResult result;
        result.problems = TableCheck::RunAll(out);
        result.text = out.str();
        return result;
    }
};

TEST_F(EconomyTableRulesTest, ShippedTablesKeepEveryRule) {
    const CheckResult result = Check(ShippedAssets());
    EXPECT_EQ(result.problems, 0) << result.text;
    // Names the number of rules, so adding or removing one means changing this line.
    EXPECT_TRUE(result.Has("all tables pass (11 rules)")) << result.text;
}

// Builds a new array in the old order instead of erasing during the loop; the caller assigns it
// back to the table.
json WithoutRows(const json& rows, const std::function<bool(const json&)>& drop) {
    json kept = json::array();
    for (const json& row : rows) {
        if (!drop(row)) kept.push_back(row);
    }
    return kept;
}

// count must not be above the number of rows, or the iterator would pass the end.
void KeepFirst(json& rows, size_t count) {
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(count), rows.end());
}

struct BrokenCase {
    // Becomes the test's name, so it has to be unique even after the other characters are turned
    // into underscores.
    const char* what;
    const char* table;
    std::function<void(json&)> edit;
    std::string line;
    // All problems of the run, of which line shows one. It is above 1 where a single break has
    // several results, as with the swapped unlocks, which give four.
    int problems;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BrokenTableTest : public EconomyTableRulesTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTableTest, IsReportedByTableRowAndField) {
    const BrokenCase& broken = GetParam();
    TableCopy copy;
    copy.Edit(broken.table, broken.edit);
    const CheckResult result = Check(copy.Path());
    EXPECT_TRUE(result.Has(broken.line)) << result.text;
    // Shows that the break sets off no further reports than those expected.
    EXPECT_EQ(result.problems, broken.problems) << result.text;
}

const BrokenCase kBrokenCases[] = {
    {"unknown reward id", "DazoZeva_CoinType",
     [](json& t) {
         // Id 6 exists and 88 is the first past the range 1..87, so only one of the two is
         // reported.
         t[0]["reward_list"] = {6, 88};
     },
     "[coin catalogue] table DazoZeva_CoinType, row 0 (id 1), field \"reward_list\": reward id 88 does not "
     "exist "
     "(DazoZeva_Zorbit has ids 1..87)",
     1},
    {"missing catalogue id", "DazoZeva_CoinType",
     [](json& t) { t = WithoutRows(t, [](const json& row) { return row["id"] == 74; }); },
     "[coin catalogue] table DazoZeva_CoinType: no row for catalogue id 74 (whack-a-mole piece)", 1},
    {"unknown weighted coin", "DazoZeva_DropCashData", [](json& t) { t[2]["coinID"] = 99; },
     "[weight tables] table DazoZeva_DropCashData, row 2, field \"coinID\": catalogue id 99 is not in "
     "DazoZeva_CoinType",
     1},
    {"slot gate counting a reward twice", "DazoZeva_DropCashData",
     [](json& t) {
         // The table has three rows, so the new one becomes row 3. Its coin 4 carries reward id
         // 14, as the coin of row 0 already does.
         t.push_back({{"coinID", 4}, {"weight", 5}});
     },
     "[weight tables] table DazoZeva_DropCashData, row 3, field \"coinID\": reward id 14 is also carried by "
     "row 0; "
     "the slot would count its amount twice and pour pieces it cannot pay",
     1},
    {"empty weight table", "DazoZeva_CreateCoinData", [](json& t) { t = json::array(); },
     "[weight tables] table DazoZeva_CreateCoinData: has no rows; every draw for tapped coins needs at least "
     "one",
     1},
    {"ledger cash paid as points", "DazoZeva_Zorbit", [](json& t) { t[62]["reward_type"] = 2; },
     "[reward pool uses] table DazoZeva_Zorbit, row 62 (id 63), field \"reward_type\": reward ids 60-68 are "
     "the "
     "cash the local ledger asks of the cash-out service; reward_type must be 1 (cash)",
     1},
    {"experience rows short of the catalogue", "DazoZeva_Exp", [](json& t) { KeepFirst(t, 70); },
     "[experience] table DazoZeva_Exp: has 70 rows; catalogue ids up to 77 need one row each", 1},
    {"too few levels", "DazoZeva_Level", [](json& t) { KeepFirst(t, 250); },
     "[levels] table DazoZeva_Level: has 250 rows; at least 300 levels are needed", 2},
    {"reachable last level", "DazoZeva_Level2", [](json& t) { t.back()["exp"] = 5000; },
     "[levels] table DazoZeva_Level2, row 299 (id 300), field \"exp\": the last level must be out of reach "
     "(at least "
     "100000000): completing it would lead to a level without a row",
     1},
    {"menu unlocks out of order", "DazoZeva_Level",
     [](json& t) {
         // Activity 3 is now unlocked at row 2 and activity 2 only at row 4, the reverse of the
         // order the menu needs.
         t[2]["lockTheme"] = 3;
         t[4]["lockTheme"] = 2;
     },
     "[levels] table DazoZeva_Level, row 2 (id 3), field \"lockTheme\": unlocks activity 3, but the "
     "activities menu "
     "reads this row as the unlock level of activity 2 (activities above 1 must be unlocked in order, once "
     "each)",
     4},
    {"unlock hidden behind an item", "DazoZeva_Level2", [](json& t) { t[3]["lockTheme"] = 2; },
     "[levels] table DazoZeva_Level2, row 3 (id 4), field \"lockTheme\": the row grants an item, so the "
     "level-up "
     "panel never unlocks activity 2",
     1},
    {"unknown description", "DazoZeva_Level", [](json& t) { t[1]["descID"] = 12345; },
     "[levels] table DazoZeva_Level, row 1 (id 2), field \"descID\": text key 12345 is not in "
     "DazoZeva_Language",
     1},
    {"box type missing at low levels", "DazoZeva_TreasureReward",
     [](json& t) {
         // Integer division by 1000 gives the box type, so 4000 to 4999 are type 4. Without its
         // rows for LV 1 that type has nothing for levels 1 to 9.
         t = WithoutRows(
             t, [](const json& row) { return row["rewardID"].get<int>() / 1000 == 4 && row["LV"] == 1; });
     },
     "[treasure boxes] table DazoZeva_TreasureReward: box type 4 (chest 4) has no row for levels 1 to 9", 1},
    {"chest with four key levels", "DazoZeva_CollectKey",
     [](json& t) {
         // Brings the chest to four key levels, one more than its key flight can show.
         t[1]["needKey3"] = 1;
         t[1]["needKey4"] = 1;
     },
     "[key chests] table DazoZeva_CollectKey, row 1 (id 2), field \"needKey1\": the chest needs keys of 4 "
     "levels; "
     "its key flight shows at most 3",
     1},
    {"free-key advert giving nothing", "DazoZeva_FreeKey", [](json& t) { t[0]["amount"] = 0; },
     "[key chests] table DazoZeva_FreeKey, row 0 (id 1), field \"amount\": a free-key advert of this level "
     "must give "
     "at least one key",
     1},
    {"jackpot odds dividing by zero", "DazoZeva_LHjReward2",
     [](json& t) {
         // The smallest step over the limit, and the one that makes the divisor zero: 40 - 41 + 1
         // = 0.
         t[0]["minCount"] = 41;
         t[0]["maxCount"] = 40;
     },
     "[slot odds] table DazoZeva_LHjReward2, row 0 (id 1), field \"minCount\": must not be above maxCount "
     "(the "
     "jackpot odds divide by maxCount - minCount + 1)",
     1},
    {"too few slot results", "DazoZeva_LHjRewardOther", [](json& t) { KeepFirst(t, 9); },
     "[slot odds] table DazoZeva_LHjRewardOther: has 9 rows; the slot needs a row for each result id, at "
     "least 10",
     1},
    {"unreadable fruit weight", "DazoZeva_Fruit", [](json& t) { t[10]["weight"] = "heavy"; },
     "[fruit] table DazoZeva_Fruit, row 10 (id 11), field \"weight\": not an integer: \"heavy\"", 1},
    {"fruit missing", "DazoZeva_Fruit", [](json& t) { t.erase(t.end() - 1); },
     "[fruit] table DazoZeva_Fruit: has 35 rows; the fruit collection's 36 fruit need exactly 36", 1},
    {"big shop pack missing", "DazoZeva_ShopItem", [](json& t) { KeepFirst(t, 17); },
     "[shop packs] table DazoZeva_ShopItem: no pack 18, which the big shop lists", 1},
    {"store product sold twice", "DazoZeva_ShopItem", [](json& t) { t[4]["ipaid"] = t[3]["ipaid"]; },
     "[shop packs] table DazoZeva_ShopItem, row 4 (id 5), field \"ipaid\": product id \"coinpusher.pack04\" "
     "is also "
     "row 3",
     1},
    {"theme without a name", "DazoZeva_Theme", [](json& t) { t[1]["nameID"] = 999; },
     "[theme names] table DazoZeva_Theme, row 1 (id 2), field \"nameID\": text key 999 is not in "
     "DazoZeva_Language",
     1},
};

// GoogleTest allows only letters, digits and underscores in such a name, so "unknown reward id"
// becomes "unknown_reward_id". The cast to unsigned char is needed because isalnum is undefined
// for negative values.
INSTANTIATE_TEST_SUITE_P(EveryRule, BrokenTableTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(EconomyTableRulesTest, MissingTableIsOneProblemAndTheOtherRulesStillRun) {
    TableCopy copy;
    // One table is missing and another has a bad value, so the second report proves that the
    // missing table did not stop the run.
    copy.Remove("DazoZeva_FreeKey");
    copy.Edit("DazoZeva_Fruit", [](json& t) { t[0]["weight"] = -1; });
    const CheckResult result = Check(copy.Path());
    EXPECT_TRUE(result.Has("[key chests] table DazoZeva_FreeKey: missing or not valid JSON")) << result.text;
    EXPECT_TRUE(result.Has("[fruit] table DazoZeva_Fruit, row 0 (id 1), field \"weight\": is negative"))
        << result.text;
    // The missing table counts once, with no follow-up problems from the rows that could not be
    // read.
    EXPECT_EQ(result.problems, 2) << result.text;
}

}  // namespace
