#pragma once

#include <cstddef>
#include <vector>

class Behaviour;

// The behaviours that receive one per-frame call (Update or LateUpdate), in the order they were enabled.
// Removal leaves a hole that is closed before the next pass, so lists can change during a pass.
class DispatchList {
public:
    // slot: which of the behaviour's list positions this list keeps (0 Update, 1 LateUpdate).
    explicit DispatchList(int slot) : mSlot(slot) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    std::size_t size() const { return mItems.size() - mHoles; }

    // Calls fn for each behaviour listed when the pass began and still listed when its turn comes.
    template <class Fn>
    void ForEach(Fn&& fn) {
        if (mHoles > 0 && mIterating == 0) Compact();
        ++mIterating;
        const std::size_t count = mItems.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Behaviour* b = mItems[i]) fn(b);
        }
        --mIterating;
    }

private:
    void Compact();

    int mSlot;
    std::vector<Behaviour*> mItems;
    std::size_t mHoles = 0;
    int mIterating = 0;
};
