#pragma once

#include <cstdint>
#include <filesystem>

// The cash-out simulator's own account of the player's cash and points, the way the maker keeps it on
// its servers: in a file of its own (cashout.json in the data directory), apart from the game's store.
// Cash is held in millionths of a dollar so repeated small credits add up exactly. Every change is
// written at once through a temporary file and a rename, so the file is always whole.
class CashOutBalance {
public:
    // An empty path keeps the balance in memory only. A damaged file is moved aside with a warning and
    // the balance starts from zero.
    explicit CashOutBalance(std::filesystem::path file = {});

    int64_t CashMicros() const { return mCashMicros; }
    double Cash() const { return static_cast<double>(mCashMicros) / 1e6; }
    int64_t Coin() const { return mCoin; }

    // Adds (or with negative amounts takes off) cash in dollars and points; neither goes below zero.
    void Add(double cashDollars, int64_t coin);

private:
    void Load();
    void Save() const;

    std::filesystem::path mFile;
    int64_t mCashMicros = 0;
    int64_t mCoin = 0;
};
