/*
 * Keeps the cashed-in money and coins in memory and mirrors them to a small JSON file. The balance
 * is loaded once at construction, and each Add rewrites the file with both totals.
 */
#include "platform/outside/CashOutBalance.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/outside/SimulatorFile.h"

CashOutBalance::CashOutBalance(std::filesystem::path file) : mFile(std::move(file)) {
    if (!mFile.empty()) Load();
}

void CashOutBalance::Add(double cashDollars, int64_t coin) {
    // Whole millionths avoid the drift of summing doubles: 0.25 becomes 250000. A negative amount
    // larger than the balance leaves zero, not a debt.
    const auto micros = static_cast<int64_t>(std::llround(cashDollars * 1e6));
    mCashMicros = std::max<int64_t>(0, mCashMicros + micros);
    mCoin = std::max<int64_t>(0, mCoin + coin);
    Save();
}

void CashOutBalance::Load() {
    const std::optional<std::string> text = SimulatorFile::Read(mFile);
    if (!text) return;  // first run: nothing cashed in yet

    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // Parsing without exceptions turns broken text into a non-object, which fails here too. The
    // contains checks must come first, since indexing a const object by an absent key is
    // undefined.
    const bool whole = json.is_object() && json.contains("cashMicros") &&
                       json["cashMicros"].is_number_integer() && json.contains("coin") &&
                       json["coin"].is_number_integer() && json["cashMicros"].get<int64_t>() >= 0 &&
                       json["coin"].get<int64_t>() >= 0;
    if (whole) {
        mCashMicros = json["cashMicros"].get<int64_t>();
        mCoin = json["coin"].get<int64_t>();
        return;
    }

    // Moved before any Save can overwrite the damaged contents.
    const std::filesystem::path aside = SimulatorFile::MoveAside(mFile);
    Debug::LogWarning("cash-out: balance file " + mFile.string() + " is damaged; moved aside to " +
                      aside.string() + " and the balance starts from zero");
}

void CashOutBalance::Save() const {
    // An empty path means the balance lives in memory only.
    if (mFile.empty()) return;
    const std::string text = nlohmann::json{{"cashMicros", mCashMicros}, {"coin", mCoin}}.dump() + "\n";
    if (!SimulatorFile::WriteWhole(mFile, text))
        Debug::LogWarning("cash-out: could not write the balance file " + mFile.string());
}
