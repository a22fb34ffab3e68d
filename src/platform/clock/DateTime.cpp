/*
 * Converts between calendar parts and a single tick count, the only state a DateTime holds.
 * DaysFromCivil and CivilFromDays are inverses over whole days since 0001-01-01; the factories use
 * the first to build ticks, and the date getters and ToString use the second to take them apart.
 * The factories and Add keep the count within 0..kMaxTicks by validating or clamping, and the
 * getters rely on that range.
 */
#include "platform/clock/DateTime.h"

#include <fmt/format.h>

#include <cassert>
#include <ctime>

// Calendar arithmetic uses the days-from-civil method on a calendar whose years start on 1 March, so the
// leap day falls at the end of a year and every era of 400 years has the same shape (146097 days).

namespace {

constexpr int64_t kDaysFrom0001To1970 = 719'162;

// Days since 0001-01-01 of a valid date.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February belong to the year that began the previous March.
    year -= month <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so a negative year is shifted first to round down to
    // its era.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Months count from March = 0 to February = 11, and (153 * m + 2) / 5 is the number of days
    // before month m: 0 for March, 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the distance from 0000-03-01 to 1970-01-01. For 0001-01-01 the day of the era is
    // 306, and 306 - 719468 + 719162 gives 0.
    return era * 146'097 + dayOfEra - 719'468 + kDaysFrom0001To1970;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Undoes DaysFromCivil. Day 0 gives z = 306, year of era 0 and mp = 10, which is January; the year
// then goes up by one, giving 0001-01-01.
Civil CivilFromDays(int64_t daysSince0001) {
    const int64_t z = daysSince0001 - kDaysFrom0001To1970 + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days before dividing by 365; without the corrections, the last days of
    // long spans would fall into the following year.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks);
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    // The assert stops a debug build; with NDEBUG defined, the clamp alone keeps the value in
    // range.
    assert(IsValidTicks(ticks) && "DateTime ticks out of range");
    return DateTime(ClampTicks(ticks));
}

bool DateTime::IsLeapYear(int year) {
    // 2000 and 2024 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range; a bad month has 0 days, so no day can be valid in it.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay +
                    hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                    second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    std::optional<DateTime> result = TryFromParts(year, month, day, hour, minute, second, millisecond);
    assert(result && "DateTime parts outside the calendar");
    // Reached with an empty result only when asserts are compiled out.
    return result.value_or(DateTime());
}

DateTime DateTime::FromSystemLocal(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // floor, not a truncating cast, keeps the fraction non-negative before 1970: -0.25 s becomes
    // second -1 plus 0.75 s.
    const auto wholeSeconds = floor<seconds>(when);
    const auto fraction = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(when - wholeSeconds);
    const std::time_t stamp = static_cast<std::time_t>(wholeSeconds.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&stamp, &local) == nullptr) return DateTime();
    // Built from the parts by adding, so a leap second (tm_sec 60) rolls into the next minute.
    const int64_t days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const int64_t ticks = days * TimeSpan::kTicksPerDay + local.tm_hour * TimeSpan::kTicksPerHour +
                          local.tm_min * TimeSpan::kTicksPerMinute +
                          local.tm_sec * TimeSpan::kTicksPerSecond + fraction.count();
    // The system clock can represent moments outside years 1 to 9999, so the sum is clamped.
    return DateTime(ClampTicks(ticks));
}

DateTime DateTime::DeviceNow() {
    return FromSystemLocal(std::chrono::system_clock::now());
}

int DateTime::Year() const {
    return CivilFromDays(mTicks / TimeSpan::kTicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(mTicks / TimeSpan::kTicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(mTicks / TimeSpan::kTicksPerDay).day;
}

int DateTime::DayOfYear() const {
    const int64_t days = mTicks / TimeSpan::kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday, and day 6 gives 0, Sunday.
    return static_cast<int>((mTicks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    // Compared before adding, so that adding to the calendar's ends saturates instead of overflowing.
    const int64_t delta = span.Ticks();
    // Neither bound can overflow, because mTicks is within 0..kMaxTicks.
    if (delta > kMaxTicks - mTicks) return DateTime(kMaxTicks);
    if (delta < -mTicks) return DateTime(0);
    return DateTime(mTicks + delta);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A huge value saturates in FromSeconds and then stops at the calendar's end in Add.
    return Add(TimeSpan::FromSeconds(seconds));
}

DateTime DateTime::AddDays(double days) const {
    return Add(TimeSpan::FromDays(days));
}

std::string DateTime::ToString() const {
    const Civil civil = CivilFromDays(mTicks / TimeSpan::kTicksPerDay);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(),
                       Minute(), Second());
}
