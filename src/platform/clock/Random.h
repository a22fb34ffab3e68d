#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/clock/Pcg32.h"
#include "platform/clock/RandomPoint3.h"

// The game's one random source. Every draw goes through it, so Seed() (the --seed option) replays a
// whole run exactly; unseeded it starts from std::random_device. Draws are defined on PCG32 alone, never
// on the standard library's distributions, whose results differ between implementations.
class Random {
public:
    static void Seed(uint64_t seed);

    // A sequence of its own, drawn from the same seed as the main one (its stream number tells it apart),
    // for a screen whose draws must not move the main sequence: a player who opens it or not sees the
    // same board. Seed() restarts every stream too.
    static Pcg32& Stream(uint64_t streamId);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; minInclusive when max < min.
    static int RangeInclusive(int minInclusive, int maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform between min and max, both ends included.
    static float Range(float min, float max);
    // Uniform inside the ball of radius 1.
    static RandomPoint3 InsideUnitSphere();

    static uint32_t NextUInt();
    // Uniform in [0, bound); 0 when bound is 0.
    static uint32_t Below(uint32_t bound);

    // Fisher-Yates from the back: every order equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        assert(list.size() <= UINT32_MAX && "list too long to shuffle");
        for (std::size_t i = list.size(); i > 1; --i) {
            const std::size_t j = Below(static_cast<uint32_t>(i));
            using std::swap;
            swap(list[i - 1], list[j]);
        }
    }
};
