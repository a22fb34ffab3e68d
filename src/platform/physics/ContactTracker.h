#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsEvent.h"

class btDispatcher;
class btPersistentManifold;
class PhysicsBody;
struct PhysicsSettings;

// Turns Bullet's contact manifolds into enter and exit events. After each step it lists the pairs in
// contact, compares them with the previous step's list (both sorted by pair key) and records the changes.
// A collision pair is in contact while its manifold holds a point, so a resting piece that jitters by a
// fraction of a millimetre does not end and restart its contact; a trigger pair starts when the shapes
// overlap and ends when they part by more than the settings' slop. Pairs that lose a body (destroyed or
// disabled) end without an event.
class ContactTracker {
public:
    using Slots = std::vector<std::unique_ptr<PhysicsBody>>;

    explicit ContactTracker(const PhysicsSettings& settings) : mSettings(settings) {}

    void Collect(btDispatcher& dispatcher, const Slots& slots, std::vector<PhysicsEvent>& out);
    void Clear();
    std::size_t pairCount() const { return mPairs.size(); }

private:
    struct Pair {
        std::uint64_t key;
        int slotA;
        int slotB;
        bool trigger;
    };
    struct Candidate {
        std::uint64_t key;
        const btPersistentManifold* manifold;
        float distance;
    };

    static bool Alive(const Slots& slots, int slot, std::uint32_t serial);
    static void Enter(const btPersistentManifold& manifold, bool trigger, std::vector<PhysicsEvent>& out);
    static void Exit(const PhysicsBody& a, const PhysicsBody& b, bool trigger,
                     std::vector<PhysicsEvent>& out);

    const PhysicsSettings& mSettings;
    std::vector<Pair> mPairs;
    std::vector<Pair> mNext;
    std::vector<Candidate> mCandidates;
};
