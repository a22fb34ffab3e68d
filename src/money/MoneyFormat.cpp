// Decimal rounding for money texts. Binary doubles cannot hold most cent amounts, so rounding them
// directly (printf's way) turns 2.675 into 2.67. Instead the value is first written with 15 significant
// digits, which gives back the decimal the player's amount stands for, and that digit string is rounded
// by hand: halves go away from zero, as a cashier would.

#include "money/MoneyFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kPlainDecimals = 6;

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| × 10^decimals rounded half away from zero, as decimal digits.
std::string ScaledDigits(double magnitude, int decimals) {
    // "d.dddddddddddddde±x": 15 significant digits and the power of ten of the first one.
    const std::string scientific = fmt::format("{:.{}e}", magnitude, kSignificantDigits - 1);
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // The digits stand for digits × 10^shift of the scaled value.
    const int shift = exponent - (kSignificantDigits - 1) + decimals;
    if (shift >= 0) return digits + std::string(static_cast<size_t>(shift), '0');
    const int cut = -shift;
    if (cut > kSignificantDigits) return "0";
    const bool roundUp = digits[static_cast<size_t>(kSignificantDigits - cut)] >= '5';
    digits.resize(static_cast<size_t>(kSignificantDigits - cut));
    if (digits.empty()) digits = "0";
    if (roundUp) Increment(digits);
    return digits;
}

std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped.append(digits, 0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        grouped.push_back(',');
        grouped.append(digits, i, 3);
    }
    return grouped;
}

}  // namespace

std::string MoneyFormat::Fixed(double value, int decimals) {
    // No money is infinite or undefined; a damaged amount shows as zero rather than as "nan".
    if (!std::isfinite(value)) value = 0;
    std::string digits = ScaledDigits(std::fabs(value), decimals);
    const size_t start = digits.find_first_not_of('0');
    const bool zero = start == std::string::npos;
    digits.erase(0, zero ? digits.size() : start);
    if (digits.size() < static_cast<size_t>(decimals) + 1)
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    // A negative amount that rounds to zero shows no sign.
    return value < 0 && !zero ? "-" + digits : digits;
}

std::string MoneyFormat::Decimals2(double value) {
    return Fixed(value, 2);
}

std::string MoneyFormat::Decimals1(double value) {
    return Fixed(value, 1);
}

std::string MoneyFormat::F2(double value) {
    return Fixed(value, 2);
}

std::string MoneyFormat::Dollars(double price) {
    return "$" + F2(price);
}

std::string MoneyFormat::Kilo(double value) {
    return Decimals2(value / 1000) + "k";
}

std::string MoneyFormat::N0(int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<uint64_t>(value));
    return (value < 0 ? "-" : "") + GroupThousands(digits);
}

std::string MoneyFormat::N0(double value) {
    const std::string rounded = Fixed(value, 0);
    if (rounded.front() == '-') return "-" + GroupThousands(rounded.substr(1));
    return GroupThousands(rounded);
}

std::string MoneyFormat::Plain(double value) {
    std::string text = Fixed(value, kPlainDecimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string MoneyFormat::BoardMoney(double gold) {
    if (!std::isfinite(gold)) gold = 0;
    if (gold > kKiloAbove) return Kilo(gold);
    if (gold != std::floor(gold)) return Decimals2(gold);
    return Fixed(gold, 0);
}

std::string MoneyFormat::LuckyDrawMoney(double gold) {
    if (!std::isfinite(gold)) gold = 0;
    if (gold > kKiloAbove) return Kilo(gold);
    if (gold > kOneDecimalAbove) return Decimals1(gold);
    return Decimals2(gold);
}
