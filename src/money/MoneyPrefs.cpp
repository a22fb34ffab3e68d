/*
 * Reads and writes money amounts as text in the preference store. SetDecimal writes what
 * FormatDecimal produces, and GetDecimal reads it back through ParseDecimal, falling back to the
 * caller's default.
 */
#include "money/MoneyPrefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

double MoneyPrefs::GetDecimal(std::string_view key, double defaultValue) {
    const std::string text = PrefsStore::GetString(key, "");
    if (text.empty()) return defaultValue;
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
        Debug::LogWarning(fmt::format("money: stored value of \"{}\" is not a number; using {}", key,
                                      FormatDecimal(defaultValue)));
        // The damaged text stays in the store, so the warning repeats on each read until
        // SetDecimal overwrites it.
        return defaultValue;
    }
    return *value;
}

void MoneyPrefs::SetDecimal(std::string_view key, double value) {
    PrefsStore::SetString(key, FormatDecimal(value));
}

std::string MoneyPrefs::FormatDecimal(double value) {
    if (value == 0) return "0";  // also for -0
    return fmt::format("{}", value);
}

std::optional<double> MoneyPrefs::ParseDecimal(std::string_view text) {
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The end check refuses partly numeric text such as "12,5", and isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}
