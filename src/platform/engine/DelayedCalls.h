#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class Behaviour;
class EngineTime;

// Calls made some seconds of game time later on behalf of a behaviour (Behaviour::Invoke). They keep
// firing while the behaviour is disabled and are dropped when it is destroyed. A call due at game time
// T that was made in frame F fires in the first frame after F whose time reaches T, in order of due time
// (then of request).
class DelayedCalls {
public:
    explicit DelayedCalls(const EngineTime& time) : mTime(time) {}

    void Add(Behaviour& owner, std::function<void()> fn, float seconds);
    void Cancel(Behaviour& owner);
    void FireDue();
    std::size_t size() const { return mCalls.size() + mAdded.size(); }

private:
    struct Call {
        Behaviour* owner = nullptr;
        std::function<void()> fn;
        double due = 0.0;
        std::int64_t readyFrame = 0;
        std::uint64_t sequence = 0;
    };

    void Insert(Call call);

    const EngineTime& mTime;
    std::vector<Call> mCalls;  // sorted by (due, sequence)
    std::vector<Call> mAdded;  // requested while firing; merged afterwards
    std::uint64_t mSequence = 0;
    bool mFiring = false;
};
