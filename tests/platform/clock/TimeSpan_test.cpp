/*
 * Checks how a time span built from seconds splits into components and totals, and how it rounds
 * and saturates at the limits of its ticks.
 */
#include "platform/clock/TimeSpan.h"

#include <gtest/gtest.h>

TEST(TimeSpanTest, ComponentsAndTotals) {
    // Components are what is left after the larger units: 90061.5 is 86400 + 3600 + 60 + 1.5.
    // Negative spans cut towards zero, so -125.25 gives -2, -5 and -250.
    const struct {
        double seconds;
        int days, hours, minutes, wholeSeconds, milliseconds;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {59.999, 0, 0, 0, 59, 999},
        {90061.5, 1, 1, 1, 1, 500},
        {-125.25, 0, 0, -2, -5, -250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds);
        EXPECT_DOUBLE_EQ(span.TotalMinutes(), c.seconds / 60);
        EXPECT_DOUBLE_EQ(span.TotalHours(), c.seconds / 3600);
        EXPECT_DOUBLE_EQ(span.TotalDays(), c.seconds / 86400);
        EXPECT_EQ(span.Days(), c.days);
        EXPECT_EQ(span.Hours(), c.hours);
        EXPECT_EQ(span.Minutes(), c.minutes);
        EXPECT_EQ(span.Seconds(), c.wholeSeconds);
        EXPECT_EQ(span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpanTest, FromSecondsRoundsToTheNearestTickAndSaturates) {
    EXPECT_EQ(TimeSpan::FromSeconds(1e-7 * 0.6).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(1e-7 * 0.4).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::kTicksPerDay);
    // Far more ticks than an int64_t holds, so the result must stop at the limit; a plain cast of
    // such a value would be undefined.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), INT64_MIN);
}
