#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/DateTime.h"

// How the game's values sit on top of the store's ints and texts: flags, clamped counters, time stamps
// as decimal ticks, integer lists ("3;7;12;") and indexed key families. Game code uses these and never
// encodes by hand. Reads of a damaged text warn, naming the key, and never throw.
class PrefsEncoding {
public:
    // Set only when the stored int is exactly 1.
    static bool GetFlag(std::string_view key);
    static void SetFlag(std::string_view key, bool set);

    // max(0, old - n); stores and returns the new value.
    static int Decrement(std::string_view key, int n, int defaultValue = 0);
    static int ClampedDecrement(int old, int n);
    // old + n held inside the int range: a counter at the limit stays there instead of wrapping.
    static int SaturatingAdd(int old, int n);
    // SaturatingAdd on the stored value; stores and returns the new value.
    static int Increment(std::string_view key, int n, int defaultValue = 0);
    // The stored int, raised to minimum with a warning naming the key when it lies below it (a value
    // the game never writes); the raised value is stored.
    static int GetAtLeast(std::string_view key, int defaultValue, int minimum);

    // Time stamps: the decimal text of the ticks.
    static std::string FormatTicks(DateTime time);
    // nullopt for anything that is not a 64-bit decimal within the calendar.
    static std::optional<DateTime> ParseTicks(std::string_view text);
    static void SaveTime(std::string_view key, DateTime time);
    // The stored time; defaultValue (the year-1 instant, as "0") when absent or empty, and when damaged
    // with a warning.
    static DateTime GetTime(std::string_view key, DateTime defaultValue = DateTime());
    // The stored time, or nullopt when the key is absent or empty (damaged: nullopt with a warning).
    static std::optional<DateTime> FindTime(std::string_view key);

    // Integer lists: every element followed by ";"; the empty list is the empty text.
    static std::string FormatList(const std::vector<int>& list);
    // Splits at ";" and reads every non-empty piece in order; a piece that is not a decimal int is
    // skipped with a warning naming the key.
    static std::vector<int> ParseList(std::string_view text, std::string_view key);
    static void SaveList(std::string_view key, const std::vector<int>& list);
    static std::vector<int> GetList(std::string_view key);

    // prefix immediately followed by the decimal index: ("coin_type_usestr_", 4) is "coin_type_usestr_4".
    static std::string IndexedKey(std::string_view prefix, int index);
};
