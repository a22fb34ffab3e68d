#pragma once

#include <string>

class TableRow;

// One row of the product catalogue "DazoZeva_Product": a prize the product-prize screen can hand out,
// with the stock that may ever be handed out and the name and colour it is shown with.
class CProduct {
public:
    CProduct() = default;
    // Reads "id", "amount", "nameID" and "color".
    explicit CProduct(const TableRow& row);

    // Units left of the stock (amount less those handed out so far; may go below 0 on a smaller table).
    int GetUseAmount() const;
    bool IsCanUse() const { return GetUseAmount() > 0; }
    // One more unit handed out.
    void ConsumeCount() const;
    // The product has a name of its own (else the screen shows its cash amount).
    bool HasName() const { return nameID > 0; }

    int ID = 0;
    int amount = 0;
    int nameID = 0;
    std::string colorStr;
};
