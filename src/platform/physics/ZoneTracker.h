#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsEvent.h"

class LayerCollisionMatrix;
class PhysicsBody;

// Tests the centre of every dynamic body against every BoxZone after a step and records entries and
// exits. Each body keeps one bit per zone, so a step costs one point test per body and zone and no
// allocation. Up to 64 zones.
class ZoneTracker {
public:
    using Slots = std::vector<std::unique_ptr<PhysicsBody>>;
    static constexpr int kMaxZones = 64;

    // false when every zone index is taken.
    bool Add(PhysicsBody& zone);
    // Forgets the zone; bodies inside it leave without an event.
    void Remove(PhysicsBody& zone, const Slots& slots);
    void Collect(const Slots& slots, const LayerCollisionMatrix& layers, std::vector<PhysicsEvent>& out);
    int count() const { return mCount; }

private:
    std::array<PhysicsBody*, kMaxZones> mZones{};
    int mCount = 0;
};
