#pragma once

#include <optional>
#include <vector>

// Places rectangles on a square texture page in shelves (rows as tall as their tallest), with a gap
// round each so filtering never bleeds from a neighbour.
class AtlasPacker {
public:
    struct Slot {
        int x = 0;  // where the rectangle itself starts, padding excluded
        int y = 0;
    };

    AtlasPacker(int size, int padding) : mSize(size), mPadding(padding) {}

    // nullopt when the page has no room left for it.
    std::optional<Slot> Insert(int width, int height);
    int size() const { return mSize; }
    int padding() const { return mPadding; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int mSize;
    int mPadding;
    std::vector<Shelf> mShelves;
};
