#pragma once

#include <cstdint>

// PCG32 (XSH-RR, 64-bit state, 32-bit output): a small, fast generator whose output is fixed by its
// definition, so a seed replays the same draws with every compiler and standard library.
class Pcg32 {
public:
    static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    explicit Pcg32(uint64_t seed = kDefaultSeed, uint64_t stream = kDefaultStream);

    void Seed(uint64_t seed, uint64_t stream = kDefaultStream);
    uint32_t Next();
    // Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);

private:
    uint64_t mState = 0;
    uint64_t mIncrement = 1;
};
