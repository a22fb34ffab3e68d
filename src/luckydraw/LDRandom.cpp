/*
 * Draws integers from a random stream reserved for the lucky draw.
 */
#include "luckydraw/LDRandom.h"

#include "platform/clock/Random.h"

int LDRandom::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    // Subtracted in 64 bits: from -2000000000 to 2000000000 the span is 4000000000, too large for
    // int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Random::Stream(kStream).Below(span)));
}

int LDRandom::RangeInclusive(int minInclusive, int maxInclusive) {
    if (minInclusive >= maxInclusive) return minInclusive;
    return Range(minInclusive, maxInclusive + 1);
}
