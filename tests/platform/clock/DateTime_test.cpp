/*
 * Checks calendar conversion, arithmetic, formatting and local time against values that do not
 * come from the code under test. Fixed dates pin the tick scale, and a walk over 400 years then
 * covers the days between by comparing each with its neighbour. The time zone test changes the TZ
 * variable of the whole process and relies on a scope object to put it back.
 */
#include "platform/clock/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// One instant in both forms. Ticks are 100 ns long and count from midnight on 1 January of year 1,
// so that date has tick 0.
struct KnownDate {
    int year, month, day, hour, minute, second;
    int64_t ticks;
    int dayOfWeek;  // 0 = Sunday
    int dayOfYear;
};

// Ticks, weekdays and days of the year worked out independently of this code.
const KnownDate kKnownDates[] = {
    {1, 1, 1, 0, 0, 0, 0, 1, 1},
    {1900, 3, 1, 0, 0, 0, 599317056000000000, 4, 60},
    {1970, 1, 1, 0, 0, 0, 621355968000000000, 4, 1},
    {2000, 2, 29, 12, 30, 15, 630874242150000000, 2, 60},
    {2024, 12, 31, 23, 59, 59, 638712863990000000, 2, 366},
    {2026, 12, 23, 8, 0, 0, 639336096000000000, 3, 357},
    {9999, 12, 31, 23, 59, 59, 3155378975990000000, 5, 365},
};

}  // namespace

TEST(DateTimeTest, KnownDatesConvertBothWays) {
    for (const KnownDate& known : kKnownDates) {
        // Names the date in the failure output, since the checks below are the same for each row.
        SCOPED_TRACE(std::to_string(known.year) + "-" + std::to_string(known.month) + "-" +
                     std::to_string(known.day));
        const DateTime time =
            DateTime::FromParts(known.year, known.month, known.day, known.hour, known.minute, known.second);
        EXPECT_EQ(time.Ticks(), known.ticks);
        const DateTime back = DateTime::FromTicks(known.ticks);
        EXPECT_EQ(back.Year(), known.year);
        EXPECT_EQ(back.Month(), known.month);
        EXPECT_EQ(back.Day(), known.day);
        EXPECT_EQ(back.Hour(), known.hour);
        EXPECT_EQ(back.Minute(), known.minute);
        EXPECT_EQ(back.Second(), known.second);
        EXPECT_EQ(back.DayOfWeek(), known.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), known.dayOfYear);
    }
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{2000, true}, {1900, false}, {2024, true}, {2023, false}, {2100, false}, {2400, true}};
    // A leap day shifts the dates after it: 1 March is day 31 + 28 + 1 = 60 in a common year and
    // 61 in a leap year. Years divisible by 100 are leap only when 400 divides them too, hence
    // 2000 but not 1900.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DateTime::TryFromParts(c.year, 2, 29).has_value(), c.leap);
        EXPECT_EQ(DateTime::FromParts(c.year, 12, 31).DayOfYear(), c.leap ? 366 : 365);
        EXPECT_EQ(DateTime::FromParts(c.year, 3, 1).DayOfYear(), c.leap ? 61 : 60);
    }
}

// Each call breaks a single field by the smallest step past its limit, such as 31 April or hour
// 24, and leaves the others valid.
TEST(DateTimeTest, PartsOutsideTheCalendarAreRefused) {
    EXPECT_FALSE(DateTime::TryFromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::TryFromParts(10000, 1, 1));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 13, 1));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 4, 31));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 1, 1, 0, 0, 0, 1000));
}

TEST(DateTimeTest, EveryDayOfAFourHundredYearCycleRoundTrips) {
    DateTime day = DateTime::FromParts(1999, 12, 31);
    int expectedDayOfYear = 365;
    // 400 years hold 400 * 365 + 97 leap days = 146097 days. Starting on 31 December makes the
    // first step cross into a new year.
    for (int i = 0; i < 146097; ++i) {
        const DateTime rebuilt = DateTime::FromParts(day.Year(), day.Month(), day.Day());
        // ASSERT stops at the first bad day; EXPECT could report the same fault many thousands of
        // times.
        ASSERT_EQ(rebuilt, day) << day.ToString();
        ASSERT_EQ(day.DayOfYear(), expectedDayOfYear) << day.ToString();
        const DateTime next = day.AddDays(1);
        // The expected number is counted here, not asked of DayOfYear, so an error there cannot
        // hide itself. It restarts at 1 when the year changes.
        expectedDayOfYear = next.Year() != day.Year() ? 1 : expectedDayOfYear + 1;
        ASSERT_EQ(next.DayOfWeek(), (day.DayOfWeek() + 1) % 7);
        day = next;
    }
}

TEST(DateTimeTest, ArithmeticAndDate) {
    const DateTime start = DateTime::FromParts(2024, 2, 28, 23, 59, 30);
    // 23:59:30 plus 45 seconds passes midnight, and 2024 is a leap year, so the result falls on 29
    // February.
    EXPECT_EQ(start.AddSeconds(45), DateTime::FromParts(2024, 2, 29, 0, 0, 15));
    EXPECT_EQ(start.AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(start.AddDays(2).Date(), DateTime::FromParts(2024, 3, 1));
    EXPECT_EQ(start.AddSeconds(-30).Second(), 0);
    EXPECT_EQ(start.Date(), DateTime::FromParts(2024, 2, 28));

    // Sums beyond the calendar stay at its ends.
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks).AddDays(1).Ticks(), DateTime::kMaxTicks);
}

TEST(DateTimeTest, DifferenceGivesTimeSpan) {
    const DateTime a = DateTime::FromParts(2026, 12, 23, 8, 2, 5, 500);
    const DateTime b = DateTime::FromParts(2026, 12, 23, 8, 0, 0);
    const TimeSpan span = a - b;
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 125.5);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_EQ(span.Minutes(), 2);
    // A negative span has negative components: -125.5 seconds reads as -2 minutes and -5 seconds,
    // not as a borrowed positive remainder.
    EXPECT_DOUBLE_EQ((b - a).TotalSeconds(), -125.5);
    EXPECT_EQ((b - a).Seconds(), -5);
    EXPECT_EQ(b + span, a);
    EXPECT_LT(b, a);
    // The year-1 instant is earlier than any real time, which makes "0" an already-passed deadline.
    EXPECT_LT(DateTime(), DateTime::FromParts(1970, 1, 1));
}

TEST(DateTimeTest, ToStringUsesFixedWidthFields) {
    EXPECT_EQ(DateTime::FromParts(2026, 3, 4, 5, 6, 7).ToString(), "2026-03-04 05:06:07");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
}

// Sets the time zone of the process for one scope. tzset has to follow each change of TZ so that
// the C library takes up the new value.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) {
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("TZ")) mOld = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalTimeZone() {
        if (mOld.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", mOld.c_str(), 1);
        }
        tzset();
    }

private:
    std::string mOld;
};

TEST(DateTimeTest, SystemTimeIsReadInTheLocalZone) {
    using namespace std::chrono;
    // 08:01:02 UTC with a fraction of 345,678 microseconds. At ten ticks per microsecond that is
    // 3,456,780 ticks, which must survive the conversion.
    const system_clock::time_point when =
        sys_days{year{2026} / 12 / 23} + hours{8} + minutes{1} + seconds{2} + microseconds{345'678};
    {
        LocalTimeZone utc("UTC0");
        EXPECT_EQ(DateTime::FromSystemLocal(when),
                  DateTime::FromParts(2026, 12, 23, 8, 1, 2).Add(TimeSpan(3'456'780)));
    }
    {
        // POSIX zone strings give what is added to local time to reach UTC, so the sign is the
        // reverse of the usual one: -2 turns 08:01:02 UTC into 10:01:02.
        LocalTimeZone east("XXX-2");  // two hours ahead of UTC
        EXPECT_EQ(DateTime::FromSystemLocal(when).ToString(), "2026-12-23 10:01:02");
    }
    {
        LocalTimeZone west("YYY9");  // nine hours behind UTC: the day before
        EXPECT_EQ(DateTime::FromSystemLocal(when).ToString(), "2026-12-22 23:01:02");
    }
}
