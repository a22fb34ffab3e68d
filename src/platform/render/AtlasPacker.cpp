#include "platform/render/AtlasPacker.h"

std::optional<AtlasPacker::Slot> AtlasPacker::Insert(int width, int height) {
    if (width < 0 || height < 0) return std::nullopt;
    const int w = width + 2 * mPadding;
    const int h = height + 2 * mPadding;
    if (w > mSize || h > mSize) return std::nullopt;
    // The lowest shelf that fits, wasting as little height as possible.
    Shelf* best = nullptr;
    for (Shelf& shelf : mShelves) {
        if (shelf.height >= h && mSize - shelf.used >= w && (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        const int top = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
        if (top + h > mSize) return std::nullopt;
        mShelves.push_back({top, h, 0});
        best = &mShelves.back();
    }
    Slot slot{best->used + mPadding, best->y + mPadding};
    best->used += w;
    return slot;
}
