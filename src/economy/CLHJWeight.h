#pragma once

class TableRow;

// One slot result of "DazoZeva_LHjRewardOther" (row k is result k + 1): its draw weight, and how much
// landing on it pushes the next dropped key towards the second kind.
class CLHJWeight {
public:
    CLHJWeight() = default;
    // Reads "id", "weight" and "keyWeight".
    explicit CLHJWeight(const TableRow& row);

    int id = 0;
    int weight = 0;
    int keyWeight = 0;
};
