/*
 * Serves draws from one main PCG32 engine and from numbered side streams, all started from a
 * shared seed. These live in function-local statics built on first use, so they are ready whenever
 * the first draw comes. Bounded, float and point draws all consume the main engine's outputs, so
 * adding or reordering one shifts every later main draw.
 */
#include "platform/clock/Random.h"

#include <map>
#include <random>

#include "platform/clock/Pcg32.h"

namespace {

uint64_t& CurrentSeed() {
    static uint64_t seed = [] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) | device();
    }();
    return seed;
}

Pcg32& Engine() {
    static Pcg32 engine(CurrentSeed());
    return engine;
}

std::map<uint64_t, Pcg32>& Streams() {
    static std::map<uint64_t, Pcg32> streams;
    return streams;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // Stored as well as applied, so a stream first requested later also starts from this seed.
    CurrentSeed() = seed;
    Engine().Seed(seed);
    for (auto& [id, stream] : Streams())
        stream.Seed(seed, id);
}

// Created on first request; the reference stays valid as other streams are added, because map
// nodes do not move.
Pcg32& Random::Stream(uint64_t streamId) {
    auto found = Streams().find(streamId);
    if (found == Streams().end()) found = Streams().emplace(streamId, Pcg32(CurrentSeed(), streamId)).first;
    return found->second;
}

uint32_t Random::NextUInt() {
    return Engine().Next();
}

uint32_t Random::Below(uint32_t bound) {
    return Engine().Below(bound);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    // Widened first, since the span can overflow int: -2000000000 to 2000000000 gives 4000000000,
    // which still fits uint32_t.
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
        // Braces evaluate left to right, fixing which draw becomes x, y and z on every compiler.
        const RandomPoint3 point{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}
