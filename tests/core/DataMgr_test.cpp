/*
 * Checks how table values become typed fields and how a fault in a table is reported. DataMgr's
 * readers convert a single JSON value, TableRow adds the table, row, id and field to a failure,
 * and InitRewardPool loads a whole table into the static s_RewardPoolList. Reader and row tests
 * work on JSON built in place, while loader tests need a CoreTestContext, with the table swapped
 * for a fixture when it has to be broken.
 */
#include "core/DataMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreTestContext.h"
#include "core/TableError.h"
#include "core/TableRow.h"

namespace {

using nlohmann::json;

TEST(DataMgrFieldReaders, NumbersAndNumberTextsReadTheSame) {
    struct Case {
        json value;
        int expected;
    };
    // Surrounding blanks and a plus sign are accepted, and 2147483647 is the largest value an int
    // can hold.
    const Case cases[] = {
        {12, 12}, {"12", 12}, {" 12 ", 12}, {"+12", 12},
        {-7, -7}, {"-7", -7}, {0, 0},       {"2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(DataMgr::GetInt(c.value), c.expected);
        EXPECT_EQ(DataMgr::GetLong(c.value), c.expected);
    }
    // Nine thousand million does not fit an int, so only the long reader is asked for it.
    EXPECT_EQ(DataMgr::GetLong("9000000000"), 9000000000LL);
    EXPECT_FLOAT_EQ(DataMgr::GetFloat(0.5), 0.5f);
    EXPECT_FLOAT_EQ(DataMgr::GetFloat("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(DataMgr::GetFloat(3), 3.0f);
    EXPECT_FLOAT_EQ(DataMgr::GetFloat("-1.25"), -1.25f);
    EXPECT_EQ(DataMgr::GetString("Theme1"), "Theme1");
    EXPECT_EQ(DataMgr::GetString(12), "12");
}

TEST(DataMgrFieldReaders, ValuesThatAreNotNumbersAreRefused) {
    // The whole text must be a number: a parser that stops at the first odd character would take
    // "12abc" as 12 and "1 2" as 1. Fractions are refused, not cut off, and 3000000000 is over the
    // int limit both as text and as a number.
    const json notInts[] = {"abc",
                            "12.5",
                            12.5,
                            "",
                            "1 2",
                            "0x10",
                            "12abc",
                            true,
                            nullptr,
                            json::array({1}),
                            json::object({{"a", 1}}),
                            "3000000000",
                            3000000000LL};
    for (const json& value : notInts) {
        SCOPED_TRACE(value.dump());
        EXPECT_THROW(DataMgr::GetInt(value), TableError);
    }
    // The C library's float parsing accepts "nan" and "inf", so the reader has to refuse them
    // itself.
    const json notFloats[] = {"abc", "nan", "inf", "1,5", "", "0.5x", json::array()};
    for (const json& value : notFloats) {
        SCOPED_TRACE(value.dump());
        EXPECT_THROW(DataMgr::GetFloat(value), TableError);
    }
}

TEST(TableRowTest, ProblemsNameTableRowIdAndField) {
    const json row = {{"id", 2}, {"value", "abc"}, {"list", json::array({1, "x"})}};
    // The 1 given here is the row index that messages show; the id 2 comes from the row's own
    // data.
    const TableRow reader("DazoZeva_Test", 1, row);

    try {
        (void)reader.Int("day_limit");
        FAIL() << "a missing field must throw";
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "table DazoZeva_Test, row 1 (id 2), field \"day_limit\": missing");
    }
    try {
        (void)reader.Float("value");
        FAIL() << "an unparsable field must throw";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "DazoZeva_Test");
        EXPECT_EQ(error.row(), 1);
        EXPECT_EQ(error.rowId(), "2");
        EXPECT_EQ(error.field(), "value");
        EXPECT_STREQ(error.what(),
                     "table DazoZeva_Test, row 1 (id 2), field \"value\": not a number: \"abc\"");
    }
    // The first element is a valid 1, so the throw comes from "x": one bad element refuses the
    // whole list.
    EXPECT_THROW((void)reader.IntList("list"), TableError);
    // A row that is not an object fails on construction, before a field is asked for.
    EXPECT_THROW(TableRow("DazoZeva_Test", 4, json::array()), TableError);
}

class DataMgrTables : public ::testing::Test {
protected:
    static CoreTestContext::Options With(const std::string& table, const std::string& fixture) {
        CoreTestContext::Options options;
        // The fixture is a file name, or an empty string for a table whose file cannot be read.
        options.replacedTables[table] = fixture;
        return options;
    }
};

TEST_F(DataMgrTables, ShippedRewardPoolsLoadInIdOrderAndReloadReplaces) {
    CoreTestContext context;
    DataMgr::InitRewardPool();
    DataMgr::InitRewardPool();
    // Loading twice must still give 87 rows; a loader that appended would end with 174.
    ASSERT_EQ(DataMgr::s_RewardPoolList.size(), 87u);
    for (size_t i = 0; i < DataMgr::s_RewardPoolList.size(); ++i) {
        // Ids run from 1 without gaps, so index 86 below is the row with id 87.
        EXPECT_EQ(DataMgr::s_RewardPoolList[i].m_ID, static_cast<int>(i) + 1);
    }
    // The sign-in day's cash.
    const CRewardPool& signIn = DataMgr::s_RewardPoolList[86];
    EXPECT_TRUE(signIn.IsMoney());
    EXPECT_FLOAT_EQ(signIn.m_Value, 0.5f);
}

TEST(RewardPoolRow, NumbersGivenAsTextLoadLikeNumbers) {
    const json table = json::parse(R"([
        {"id": 1, "pool_id": 1, "day_limit": 25, "life_limit": 2500, "reward_type": 1, "value": 0.02, "active_day": 1},
        {"id": "1", "pool_id": "1", "day_limit": "25", "life_limit": "2500", "reward_type": "1", "value": "0.02",
         "active_day": "1"}])");
    // The name "t" and the row index matter only to error messages, so they cannot affect the
    // comparison.
    const CRewardPool asNumbers(TableRow("t", 0, table[0]));
    const CRewardPool asTexts(TableRow("t", 1, table[1]));
    EXPECT_EQ(asNumbers.m_DayLimit, asTexts.m_DayLimit);
    EXPECT_EQ(asNumbers.m_LifeLimit, asTexts.m_LifeLimit);
    EXPECT_EQ(asNumbers.m_RewardType, asTexts.m_RewardType);
    EXPECT_FLOAT_EQ(asNumbers.m_Value, asTexts.m_Value);
}

TEST_F(DataMgrTables, BrokenRowStopsWithItsPlaceAndKeepsTheLoadedList) {
    struct Case {
        const char* fixture;
        const char* message;
    };
    const Case cases[] = {
        {"Zorbit_bad_value.json",
         "table DazoZeva_Zorbit, row 2 (id 3), field \"value\": not a number: \"abc\""},
        {"Zorbit_missing_field.json", "table DazoZeva_Zorbit, row 1 (id 2), field \"day_limit\": missing"},
        {"not_a_list.json", "table DazoZeva_Zorbit: not a list of rows"},
        {"broken_json.json", "table DazoZeva_Zorbit: missing or not valid JSON"},
        {"", "table DazoZeva_Zorbit: missing or not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The replaced table is fixed when the context is built, so each case needs its own.
        CoreTestContext context(With("DazoZeva_Zorbit", c.fixture));
        // Three placeholder rows stand for an earlier load. The bad value sits at row 2, so a
        // loader that cleared the list and filled it directly would leave 2 rows there, not 3.
        DataMgr::s_RewardPoolList.assign(3, CRewardPool());
        try {
            DataMgr::InitRewardPool();
            // ADD_FAILURE lets the test carry on, so the size check and the remaining cases still
            // run; FAIL would return from the test.
            ADD_FAILURE() << "a broken table must stop the loader";
        } catch (const TableError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(DataMgr::s_RewardPoolList.size(), 3u);
    }
}

}  // namespace
