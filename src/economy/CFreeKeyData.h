#pragma once

class TableRow;

// One free-key offer of "DazoZeva_FreeKey": how many keys of its level an advert gives, and how
// often a day.
class CFreeKeyData {
public:
    CFreeKeyData() = default;
    // Reads "id", "amount" and "limit".
    explicit CFreeKeyData(const TableRow& row);

    int id = 0;
    int amount = 0;
    int limit = 0;
};
