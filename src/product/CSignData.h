#pragma once

// One day of the 14-day sign-in: the product that day grants.
struct CSignData {
    int ID = 0;
    int productID = 0;
};
