#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock/TimeSpan.h"

// A local date and time as ticks of 100 ns since midnight of 1 January of year 1 (proleptic Gregorian
// calendar), with no time zone. Game times are stored as these ticks, so "0" is earlier than any real time.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;

    // Ticks outside 0..kMaxTicks are a caller error; they are clamped into range.
    static DateTime FromTicks(int64_t ticks);
    static constexpr bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }

    // Parts outside the calendar (month 13, 30 February, hour 24, ...) give nullopt.
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int millisecond = 0);
    // Same, for parts known to be valid; invalid parts are a caller error and give the year-1 instant.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    // The wall-clock time of the device in its local time zone.
    static DateTime FromSystemLocal(std::chrono::system_clock::time_point when);
    static DateTime DeviceNow();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return mTicks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerMillisecond % 1000); }
    // 1 for 1 January, 366 for 31 December of a leap year.
    int DayOfYear() const;
    // 0 = Sunday, 1 = Monday, ... 6 = Saturday.
    int DayOfWeek() const;
    // Midnight at the start of this day.
    DateTime Date() const { return DateTime(mTicks - mTicks % TimeSpan::kTicksPerDay); }

    // Rounded to the nearest tick; results beyond the calendar are clamped to its ends.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    DateTime Add(TimeSpan span) const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(mTicks - other.mTicks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ticks) : mTicks(ticks) {}

    int64_t mTicks = 0;
};
