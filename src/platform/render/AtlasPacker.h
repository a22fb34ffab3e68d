#pragma once

#include <optional>
#include <vector>

// Places rectangles on a square texture page, each as low as it goes and then as far left (the top
// edge of what is placed is kept as a skyline, so short pictures fill in beside tall ones), with a gap
// round each so filtering never bleeds from a neighbour.
class AtlasPacker {
public:
    struct Slot {
        int x = 0;  // where the rectangle itself starts, padding excluded
        int y = 0;
    };

    AtlasPacker(int size, int padding);

    // nullopt when the page has no room left for it.
    std::optional<Slot> Insert(int width, int height);
    // The page grew to size (not smaller than now): what is placed stays where it is, the new room
    // lies right of it and below it.
    void Grow(int size);
    int size() const { return mSize; }
    int padding() const { return mPadding; }

private:
    // A run of the skyline: everything placed over [x, x + width) ends above y.
    struct Segment {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    // The lowest y a w-wide rectangle can sit at starting over segment index, or -1 when it would
    // run off the page.
    int FitAt(std::size_t index, int w, int h) const;

    int mSize;
    int mPadding;
    std::vector<Segment> mSkyline;  // left to right, covering the page's width
};
