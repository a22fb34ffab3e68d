#pragma once

class TableRow;

// One fruit of "DazoZeva_Fruit" (row k is fruit k + 1): drawn by weight once the board level reaches
// lockLevel. amount is kept with the row; nothing reads it.
class CFruitWeight {
public:
    CFruitWeight() = default;
    // Reads "id", "amount", "locklevel" and "weight".
    explicit CFruitWeight(const TableRow& row);

    int id = 0;
    int amount = 0;
    int lockLevel = 0;
    int weight = 0;
};
