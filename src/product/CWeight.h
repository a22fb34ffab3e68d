#pragma once

// One row of a product draw table (the spin fields, the double spin, the gift box): the product a row
// stands for and its weight in the draw.
struct CWeight {
    int productID = 0;
    int weight = 0;
};
