#include "platform/clock/Random.h"

#include <random>

#include "platform/clock/Pcg32.h"

namespace {

Pcg32& Engine() {
    static Pcg32 engine = [] {
        std::random_device device;
        const uint64_t seed = (static_cast<uint64_t>(device()) << 32) | device();
        return Pcg32(seed);
    }();
    return engine;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Engine().Seed(seed);
}

uint32_t Random::NextUInt() {
    return Engine().Next();
}

uint32_t Random::Below(uint32_t bound) {
    return Engine().Below(bound);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(static_cast<uint32_t>(span))));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (minInclusive >= maxInclusive) return minInclusive;
    const int64_t span = static_cast<int64_t>(maxInclusive) - minInclusive + 1;
    // The whole int range is 2^32 values: every 32-bit output is one of them.
    const int64_t offset =
        span > UINT32_MAX ? static_cast<int64_t>(NextUInt()) : Below(static_cast<uint32_t>(span));
    return static_cast<int>(minInclusive + offset);
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

RandomPoint3 Random::InsideUnitSphere() {
    // Rejection from the enclosing cube keeps the density uniform; about half of the tries land inside.
    for (;;) {
        const RandomPoint3 point{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}
