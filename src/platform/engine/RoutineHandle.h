#pragma once

#include <cstdint>

#include "platform/engine/RoutineWait.h"

// Names one started routine; reads as not running once it has finished or was stopped. Safe to keep
// after the routine (or its owner) is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : mSlot(slot), mGeneration(generation) {}

    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    std::uint32_t slot() const { return mSlot; }
    std::uint32_t generation() const { return mGeneration; }

private:
    std::uint32_t mSlot = routine_detail::kNoSlot;
    std::uint32_t mGeneration = 0;
};
