#pragma once

#include <optional>
#include <string>
#include <string_view>

// Money amounts kept in the store as decimal text. The text is always written and read with "." and
// without grouping, whatever the language, so a value reads back exactly as it was written.
class MoneyPrefs {
public:
    // The stored amount; defaultValue when the key is absent or empty, and (with a warning naming the
    // key) when the text is not a finite decimal number.
    static double GetDecimal(std::string_view key, double defaultValue);
    static void SetDecimal(std::string_view key, double value);

    // The shortest text that reads back as the same value: 12.5 → "12.5", 3 → "3".
    static std::string FormatDecimal(double value);
    // nullopt for anything but a whole finite decimal number ("12.5", "-3", "1e2").
    static std::optional<double> ParseDecimal(std::string_view text);
};
