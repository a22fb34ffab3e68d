/*
 * Packs rectangles against a skyline, a gapless list of segments sorted by x. Insert tries the
 * left edge of each segment through FitAt, takes the lowest fit and rewrites the segments beneath
 * it. Space left under an overhang is given up, since the skyline keeps just one height per x.
 */
#include "platform/render/AtlasPacker.h"

#include <algorithm>

AtlasPacker::AtlasPacker(int size, int padding) : mSize(size), mPadding(padding) {
    mSkyline.push_back({0, 0, size});
}

void AtlasPacker::Grow(int size) {
    if (size <= mSize) return;
    mSkyline.push_back({mSize, 0, size - mSize});
    mSize = size;
}

int AtlasPacker::FitAt(std::size_t index, int w, int h) const {
    const int x = mSkyline[index].x;
    if (x + w > mSize) return -1;
    // The rectangle rests on the highest segment under its width.
    int y = 0;
    for (std::size_t i = index; i < mSkyline.size() && mSkyline[i].x < x + w; ++i)
        y = std::max(y, mSkyline[i].y);
    return y + h <= mSize ? y : -1;
}

std::optional<AtlasPacker::Slot> AtlasPacker::Insert(int width, int height) {
    if (width < 0 || height < 0) return std::nullopt;
    const int w = width + 2 * mPadding;
    const int h = height + 2 * mPadding;
    if (w > mSize || h > mSize) return std::nullopt;
    std::size_t best = mSkyline.size();
    int bestY = mSize;
    for (std::size_t i = 0; i < mSkyline.size(); ++i) {
        const int y = FitAt(i, w, h);
        // The strict comparison keeps the leftmost of equally low places.
        if (y >= 0 && y < bestY) {
            best = i;
            bestY = y;
        }
    }
    if (best == mSkyline.size()) return std::nullopt;

    // The placed rectangle becomes a segment of its own; the ones it covers shrink or go.
    const int x = mSkyline[best].x;
    const Segment placed{x, bestY + h, w};
    std::size_t end = best;
    // With segments 10, 10 and 20 wide and w = 15 placed at x = 0, the first goes and the second
    // is cut to x = 15, width 5.
    while (end < mSkyline.size() && mSkyline[end].x + mSkyline[end].width <= x + w)
        ++end;
    if (end < mSkyline.size() && mSkyline[end].x < x + w) {
        Segment& cut = mSkyline[end];
        // The width has to shrink first, because the sum uses the old x.
        cut.width -= x + w - cut.x;
        cut.x = x + w;
    }
    mSkyline.erase(mSkyline.begin() + static_cast<std::ptrdiff_t>(best),
                   mSkyline.begin() + static_cast<std::ptrdiff_t>(end));
    mSkyline.insert(mSkyline.begin() + static_cast<std::ptrdiff_t>(best), placed);
    // Neighbours at one height are one segment.
    for (std::size_t i = 0; i + 1 < mSkyline.size();) {
        // After a merge i stays put, so three equal neighbours also become one.
        if (mSkyline[i].y == mSkyline[i + 1].y) {
            mSkyline[i].width += mSkyline[i + 1].width;
            mSkyline.erase(mSkyline.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    return Slot{x + mPadding, bestY + mPadding};
}
