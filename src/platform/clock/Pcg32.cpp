#include "platform/clock/Pcg32.h"

// Seeding and stepping follow the reference PCG32 exactly, so its published output checks ours.
// Bounded draws use the multiply-and-reject method: one multiplication in the common case and a
// rejection loop only for the few low results that would make some values more likely than others.

Pcg32::Pcg32(uint64_t seed, uint64_t stream) {
    Seed(seed, stream);
}

void Pcg32::Seed(uint64_t seed, uint64_t stream) {
    mState = 0;
    mIncrement = (stream << 1u) | 1u;
    Next();
    mState += seed;
    Next();
}

uint32_t Pcg32::Next() {
    const uint64_t old = mState;
    mState = old * 6364136223846793005ULL + mIncrement;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

uint32_t Pcg32::Below(uint32_t bound) {
    if (bound == 0) return 0;
    uint64_t product = static_cast<uint64_t>(Next()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}
