#pragma once

class TableRow;

// The experience a won piece gives, one row of "DazoZeva_Exp" per catalogue id (row k for id k + 1).
// The same amount feeds the special-coin counter.
class CoinExp {
public:
    CoinExp() = default;
    // Reads "id" and "exp".
    explicit CoinExp(const TableRow& row);

    int ID = 0;
    int exp = 0;
    int activityExp = 0;
};
