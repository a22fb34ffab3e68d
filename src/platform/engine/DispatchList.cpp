/*
 * Tracks listed behaviours by an index stored in each one, so adding and removing need no search.
 */
#include "platform/engine/DispatchList.h"

#include "platform/engine/Behaviour.h"

void DispatchList::Add(Behaviour& behaviour) {
    if (behaviour.mDispatchIndex[mSlot] >= 0) return;
    behaviour.mDispatchIndex[mSlot] = static_cast<int>(mItems.size());
    mItems.push_back(&behaviour);
}

void DispatchList::Remove(Behaviour& behaviour) {
    int index = behaviour.mDispatchIndex[mSlot];
    if (index < 0) return;
    // The slot is nulled rather than erased so a running ForEach keeps its positions.
    mItems[static_cast<std::size_t>(index)] = nullptr;
    behaviour.mDispatchIndex[mSlot] = -1;
    ++mHoles;
}

void DispatchList::Compact() {
    std::size_t out = 0;
    for (Behaviour* b : mItems) {
        if (!b) continue;
        // Moved items need their new index, or a later Remove would clear the wrong slot.
        b->mDispatchIndex[mSlot] = static_cast<int>(out);
        mItems[out++] = b;
    }
    mItems.resize(out);
    mHoles = 0;
}
