#pragma once

#include <cstdint>
#include <string>

// Every way the game writes money for the player. Rounding is to the nearest shown digit with halves
// away from zero, on the value as written with 15 significant digits (so 2.675 shows as 2.68 even though
// the nearest double is a little below it). Texts use "." for decimals and "," between thousands.
class MoneyFormat {
public:
    // "#0.00": at least one integer digit, exactly two decimals (1234.5 → "1234.50").
    static std::string Decimals2(double value);
    // "#0.0": one decimal (1234.5 → "1234.5").
    static std::string Decimals1(double value);
    // "F2": fixed point with two decimals; the same text as "#0.00".
    static std::string F2(double value);
    // A shop price: "$" and "F2" ($0.99).
    static std::string Dollars(double price);
    // value / 1000 in "#0.00" followed by "k" (12345.6 → "12.35k").
    static std::string Kilo(double value);
    // "N0": thousands grouped, no decimals (12345 → "12,345").
    static std::string N0(int64_t value);
    static std::string N0(double value);
    // The default number form: as few decimals as the value needs, at most six (7 → "7", 0.5 → "0.5").
    static std::string Plain(double value);

    // The board money bar: above 10000 in thousands ("k"); otherwise "#0.00" when there is a fraction,
    // else the whole number (7 → "7").
    static std::string BoardMoney(double gold);
    // The lucky-draw money bar: above 10000 in thousands; above 999 "#0.0"; else "#0.00" (7 → "7.00").
    static std::string LuckyDrawMoney(double gold);

    static constexpr double kKiloAbove = 10000;
    static constexpr double kOneDecimalAbove = 999;

private:
    // value rounded to the given decimals, as text.
    static std::string Fixed(double value, int decimals);
};
