/*
 * Checks the text that MoneyFormat makes from amounts, comparing exact strings. Tables pair each
 * input with its expected text, and a loop runs every row through the formatters and prints the
 * value when a row fails. The rows cluster around the places where the form changes: just above
 * 10000, at halves, at results that round to zero and at values that are not finite.
 */
#include "money/MoneyFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    double value;
    std::string board;      // the board money bar
    std::string luckyDraw;  // the lucky-draw money bar
};

// The amounts the money bars show, after the currency symbol.
TEST(MoneyFormatTest, MoneyBarsShowAmountsByTheirSize) {
    // The k form starts above 10000, not at it: 10000 stays plain while 10000.5 is divided by 1000
    // and shown as 10.00k. In the same way 12345.6 becomes 12.3456 and then 12.35k. The two bars
    // differ below that point: 7 is "7" on one and "7.00" on the other.
    const std::vector<FormatCase> cases = {
        {12345.6, "12.35k", "12.35k"},
        {1234.5, "1234.50", "1234.5"},
        {7, "7", "7.00"},
        {10000, "10000", "10000.0"},
        {10000.5, "10.00k", "10.00k"},
        {10001, "10.00k", "10.00k"},
        {999, "999", "999.00"},
        {999.5, "999.50", "999.5"},
        {1000, "1000", "1000.0"},
        {0, "0", "0.00"},
        {0.05, "0.05", "0.05"},
        {2.675, "2.68", "2.68"},
        {123456789, "123456.79k", "123456.79k"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(MoneyFormat::BoardMoney(c.value), c.board) << c.value;
        EXPECT_EQ(MoneyFormat::LuckyDrawMoney(c.value), c.luckyDraw) << c.value;
    }
}

struct RoundCase {
    double value;
    std::string twoDecimals;
    std::string oneDecimal;
};

// Halves go away from zero on the decimal the value stands for, not on its binary neighbour.
TEST(MoneyFormatTest, DecimalsRoundHalvesAwayFromZero) {
    // A double holds 1.005 as slightly less than 1.005, so rounding the stored value would give
    // 1.00 where 1.01 is expected. A result that rounds to zero loses its minus sign, as -0.001
    // does.
    const std::vector<RoundCase> cases = {
        {0.125, "0.13", "0.1"},    {0.005, "0.01", "0.0"},
        {1.005, "1.01", "1.0"},    {2.675, "2.68", "2.7"},
        {0.25, "0.25", "0.3"},     {0.35, "0.35", "0.4"},
        {9.995, "10.00", "10.0"},  {99.95, "99.95", "100.0"},
        {-1.005, "-1.01", "-1.0"}, {-0.001, "0.00", "0.0"},
        {-0.05, "-0.05", "-0.1"},  {0.0049, "0.00", "0.0"},
        {1e-9, "0.00", "0.0"},     {123456789.125, "123456789.13", "123456789.1"},
        {0.1f, "0.10", "0.1"},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(MoneyFormat::Decimals2(c.value), c.twoDecimals) << c.value;
        EXPECT_EQ(MoneyFormat::F2(c.value), c.twoDecimals) << c.value;
        EXPECT_EQ(MoneyFormat::Decimals1(c.value), c.oneDecimal) << c.value;
    }
}

TEST(MoneyFormatTest, PointsAreGroupedByThousands) {
    // INT64_MIN has no positive counterpart in int64_t, so its row fails if the sign is removed by
    // plain negation.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {12345, "12,345"},
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {9000000, "9,000,000"},
        {-1234567, "-1,234,567"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(MoneyFormat::N0(value), text) << value;
    // Fractional input is rounded to a whole number before grouping, so -999.5 gains a digit and a
    // comma.
    EXPECT_EQ(MoneyFormat::N0(1234.5), "1,235");
    EXPECT_EQ(MoneyFormat::N0(-999.5), "-1,000");
    EXPECT_EQ(MoneyFormat::N0(0.4), "0");
}

TEST(MoneyFormatTest, PlainFormShowsOnlyTheDecimalsNeeded) {
    const std::vector<std::pair<double, std::string>> cases = {
        {7, "7"},     {2, "2"}, {0.5, "0.5"},   {12.25, "12.25"},
        {100, "100"}, {0, "0"}, {-3.5, "-3.5"}, {1.0000004, "1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(MoneyFormat::Plain(value), text) << value;
}

TEST(MoneyFormatTest, AmountsThatAreNotNumbersShowAsZero) {
    // The fallback follows each formatter's own way of writing zero, hence "0.00" beside "0".
    for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        EXPECT_EQ(MoneyFormat::Decimals2(bad), "0.00");
        EXPECT_EQ(MoneyFormat::BoardMoney(bad), "0");
        EXPECT_EQ(MoneyFormat::N0(bad), "0");
    }
}

}  // namespace
