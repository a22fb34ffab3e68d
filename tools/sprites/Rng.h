#pragma once

#include <cstdint>
#include <string>

// A small seeded random source; each sprite seeds its own from its name, so a sprite comes out the same
// whatever else is generated and in whatever order.
class Rng {
public:
    explicit Rng(uint64_t seed) : mState(seed) {}
    static Rng ForName(const std::string& name) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : name)
            h = (h ^ c) * 1099511628211ull;
        return Rng(h);
    }

    uint64_t Next() {
        uint64_t z = (mState += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hiInclusive) {
        return lo + static_cast<int>(Next() % uint64_t(hiInclusive - lo + 1));
    }

private:
    uint64_t mState;
};
