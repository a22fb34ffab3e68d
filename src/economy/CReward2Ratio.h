#pragma once

class TableRow;

// One row of "DazoZeva_LHjReward2", for one board level: the jackpot is forced once the spins of
// the level reach maxCount (minCount only shifts the quotient of the forcing rule).
class CReward2Ratio {
public:
    CReward2Ratio() = default;
    // Reads "id", "minCount" and "maxCount".
    explicit CReward2Ratio(const TableRow& row);

    int level = 0;
    int minCount = 0;
    int maxCount = 0;
};
