#pragma once

#include <compare>
#include <cstdint>

// A length of time in ticks of 100 ns; what subtracting two DateTimes gives. Durations of game timers
// (cooldowns, free-coin intervals, day lengths) are read from it as whole or fractional units.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : mTicks(ticks) {}

    // Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return mTicks; }

    double TotalSeconds() const { return static_cast<double>(mTicks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(mTicks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(mTicks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(mTicks) / kTicksPerDay; }

    // Whole components, truncated toward zero and carrying the sign: Seconds() is -59..59.
    int Days() const { return static_cast<int>(mTicks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(mTicks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(mTicks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(mTicks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(mTicks / kTicksPerMillisecond % 1000); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(mTicks + other.mTicks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(mTicks - other.mTicks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-mTicks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t mTicks = 0;
};
