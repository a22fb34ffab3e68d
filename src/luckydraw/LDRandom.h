#pragma once

#include <cstdint>

// The lucky draw's own random sequence, from the game's seed: dealing cards, laying out the wheel and
// drawing prizes never move the board's draws, so the board plays the same whether the screen is
// visited or not.
class LDRandom {
public:
    static constexpr std::uint64_t kStream = 0x6c75636b79ULL;

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static int RangeInclusive(int minInclusive, int maxInclusive);
};
