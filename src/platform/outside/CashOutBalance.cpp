/*
 * Keeps a cash and points balance in memory and mirrors it to a small JSON file. The constructor
 * loads the file when a path is given, and each Add saves the whole balance again before it
 * returns.
 */
#include "platform/outside/CashOutBalance.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Debug.h"

CashOutBalance::CashOutBalance(std::filesystem::path file) : mFile(std::move(file)) {
    if (!mFile.empty()) Load();
}

void CashOutBalance::Add(double cashDollars, int64_t coin) {
    // Rounded rather than cut off, because a product such as 0.29 * 1e6 may land just below the
    // whole number.
    const auto micros = static_cast<int64_t>(std::llround(cashDollars * 1e6));
    mCashMicros = std::max<int64_t>(0, mCashMicros + micros);
    mCoin = std::max<int64_t>(0, mCoin + coin);
    Save();
}

void CashOutBalance::Load() {
    std::ifstream in(mFile, std::ios::binary);
    if (!in) return;  // first run: nothing cashed in yet
    std::stringstream text;
    text << in.rdbuf();
    in.close();

    // With exceptions off, broken text gives a discarded value, which fails the is_object test
    // below and so counts as damaged.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    const bool whole = json.is_object() && json.contains("cashMicros") &&
                       json["cashMicros"].is_number_integer() && json.contains("coin") &&
                       json["coin"].is_number_integer() && json["cashMicros"].get<int64_t>() >= 0 &&
                       json["coin"].get<int64_t>() >= 0;
    if (whole) {
        mCashMicros = json["cashMicros"].get<int64_t>();
        mCoin = json["coin"].get<int64_t>();
        return;
    }

    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::filesystem::path aside = mFile;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(mFile, aside, ec);
    Debug::LogWarning("cash-out: balance file " + mFile.string() + " is damaged; moved aside to " +
                      aside.string() + " and the balance starts from zero");
}

// The order matters: the data is flushed and synced before the rename puts it in place of the old
// file, so a crash midway leaves the old balance readable. A failed save leaves the new amounts in
// memory, and the next Add tries again.
void CashOutBalance::Save() const {
    if (mFile.empty()) return;
    const std::string text = nlohmann::json{{"cashMicros", mCashMicros}, {"coin", mCoin}}.dump() + "\n";
    std::filesystem::path temp = mFile;
    temp += ".tmp";

    bool written = false;
    if (std::FILE* out = std::fopen(temp.c_str(), "wb")) {
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                  ::fsync(::fileno(out)) == 0;
        // fclose stands first so that the file is closed even after a failed write.
        written = std::fclose(out) == 0 && written;
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temp, mFile, ec);
    if (!written || ec) {
        std::filesystem::remove(temp, ec);
        Debug::LogWarning("cash-out: could not write the balance file " + mFile.string());
    }
}
