/*
 * Translates flags, counters, time stamps and integer lists to and from the ints and texts that
 * PrefsStore holds. It keeps no state: the saving methods end in SetInt or SetString, and the
 * store commits those changes later. Counter arithmetic runs in 64 bits and is clamped before it
 * is stored. Damaged text is logged with its key and yields a default, nullopt or a shorter list.
 */
#include "platform/store/PrefsEncoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

namespace {

// The whole text must be the number: no sign but '-', no spaces, nothing after it.
template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so "12x" gives 12 with stop
    // short of end; only the comparison refuses it. A number too large for the type comes back as
    // an error.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

void WarnDamagedTime(std::string_view key, std::string_view text) {
    Debug::LogWarning("store: key '" + std::string(key) + "' holds '" + std::string(text) +
                      "', which is not a time stamp; the default is used");
}

}  // namespace

bool PrefsEncoding::GetFlag(std::string_view key) {
    // An absent key reads as 0, and a stored 2 also counts as not set.
    return PrefsStore::GetInt(key, 0) == 1;
}

void PrefsEncoding::SetFlag(std::string_view key, bool set) {
    PrefsStore::SetInt(key, set ? 1 : 0);
}

int PrefsEncoding::ClampedDecrement(int old, int n) {
    // Widened before subtracting so the int cannot overflow: 3 less 5 gives -2 and is clamped to
    // 0, while a negative n raises the value up to the int limit.
    const int64_t result = static_cast<int64_t>(old) - n;
    return static_cast<int>(std::clamp<int64_t>(result, 0, std::numeric_limits<int32_t>::max()));
}

int PrefsEncoding::Decrement(std::string_view key, int n, int defaultValue) {
    const int result = ClampedDecrement(PrefsStore::GetInt(key, defaultValue), n);
    // An absent key counts down from defaultValue and is created here, even when the result equals
    // that default.
    PrefsStore::SetInt(key, result);
    return result;
}

int PrefsEncoding::SaturatingAdd(int old, int n) {
    // 2147483647 plus 1 is 2147483648 in 64 bits and is clamped back to 2147483647; in plain int
    // the sum would overflow.
    const int64_t result = static_cast<int64_t>(old) + n;
    return static_cast<int>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

int PrefsEncoding::Increment(std::string_view key, int n, int defaultValue) {
    const int result = SaturatingAdd(PrefsStore::GetInt(key, defaultValue), n);
    PrefsStore::SetInt(key, result);
    return result;
}

int PrefsEncoding::GetAtLeast(std::string_view key, int defaultValue, int minimum) {
    const int stored = PrefsStore::GetInt(key, defaultValue);
    if (stored >= minimum) return stored;
    Debug::LogWarning("store: key '" + std::string(key) + "' holds " + std::to_string(stored) +
                      ", below the lowest value " + std::to_string(minimum) + "; " + std::to_string(minimum) +
                      " is used");
    // Storing the raised value means the next read passes the check and does not warn again. An
    // absent key whose default lies below minimum takes this path too.
    PrefsStore::SetInt(key, minimum);
    return minimum;
}

std::string PrefsEncoding::FormatTicks(DateTime time) {
    return std::to_string(time.Ticks());
}

std::optional<DateTime> PrefsEncoding::ParseTicks(std::string_view text) {
    std::optional<int64_t> ticks = ParseDecimal<int64_t>(text);
    // The range is checked before FromTicks, so a well-formed number outside the calendar is
    // treated like damaged text.
    if (!ticks || !DateTime::IsValidTicks(*ticks)) return std::nullopt;
    return DateTime::FromTicks(*ticks);
}

void PrefsEncoding::SaveTime(std::string_view key, DateTime time) {
    PrefsStore::SetString(key, FormatTicks(time));
}

DateTime PrefsEncoding::GetTime(std::string_view key, DateTime defaultValue) {
    // An emptied time stamp means "none" and reads as the default without a warning.
    const std::string text = PrefsStore::GetString(key, "");
    // Covers an absent key as well, and one holding a number, for which GetString has already
    // warned and returned the empty default.
    if (text.empty()) return defaultValue;
    if (std::optional<DateTime> time = ParseTicks(text)) return *time;
    WarnDamagedTime(key, text);
    return defaultValue;
}

std::optional<DateTime> PrefsEncoding::FindTime(std::string_view key) {
    const std::string text = PrefsStore::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> time = ParseTicks(text);
    // Damage and absence both return nullopt, so the warning is the only thing that tells them
    // apart.
    if (!time) WarnDamagedTime(key, text);
    return time;
}

std::string PrefsEncoding::FormatList(const std::vector<int>& list) {
    std::string text;
    // Room for three characters and a separator per element; longer numbers just make the text
    // grow.
    text.reserve(list.size() * 4);
    for (int value : list) {
        text += std::to_string(value);
        text += ';';
    }
    return text;
}

std::vector<int> PrefsEncoding::ParseList(std::string_view text, std::string_view key) {
    std::vector<int> list;
    while (!text.empty()) {
        const size_t split = text.find(';');
        const std::string_view piece = text.substr(0, split);
        // Without a further ';' the piece is the whole remainder and text becomes empty, which
        // ends the loop. "3;;x;12;" gives 3 and 12, with one warning for "x".
        text = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
        if (piece.empty()) continue;
        if (std::optional<int32_t> value = ParseDecimal<int32_t>(piece)) {
            list.push_back(*value);
        } else {
            Debug::LogWarning("store: key '" + std::string(key) + "' holds the list piece '" +
                              std::string(piece) + "', which is not a number; skipped");
        }
    }
    return list;
}

void PrefsEncoding::SaveList(std::string_view key, const std::vector<int>& list) {
    PrefsStore::SetString(key, FormatList(list));
}

std::vector<int> PrefsEncoding::GetList(std::string_view key) {
    // The temporary text lives until ParseList returns, and the list holds plain ints, so no view
    // outlives it.
    return ParseList(PrefsStore::GetString(key, ""), key);
}

std::string PrefsEncoding::IndexedKey(std::string_view prefix, int index) {
    std::string key(prefix);
    // No separator is added, so a prefix should not end in a digit: "a1" with 2 and "a" with 12
    // both give "a12".
    key += std::to_string(index);
    return key;
}
