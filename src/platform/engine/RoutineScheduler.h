#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/RoutineWait.h"

class Behaviour;
class EngineTime;

// Owns the frames of running routines and resumes them when their wait is over (see Routine.h).
class RoutineScheduler {
public:
    explicit RoutineScheduler(const EngineTime& time) : mTime(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; an empty handle when it finished in that first step.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // The per-frame pass: resumes every routine whose wait is over, in start order.
    void ResumeReady();

    void Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, const RoutineWait& wait);
    void Finished(std::uint32_t slot);

    std::size_t LiveCount() const { return mLive; }

private:
    struct Slot {
        Routine::Handle root;
        std::coroutine_handle<> leaf;
        Behaviour* owner = nullptr;
        RoutineWait wait;
        std::int64_t readyFrame = 0;
        double readyTime = 0.0;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };

    struct Entry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    bool IsReady(std::uint32_t index);
    void Resume(std::uint32_t index);
    void StopSlot(std::uint32_t index);
    void Detach(Slot& slot);
    void Release(std::uint32_t index);
    void CompactOrder();

    const EngineTime& mTime;
    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mFree;
    std::vector<Entry> mOrder;  // started slots in start order; stale entries dropped after each pass
    std::size_t mLive = 0;
    bool mOrderDirty = false;
    int mPassDepth = 0;
};
