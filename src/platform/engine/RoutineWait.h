#pragma once

#include <coroutine>
#include <cstdint>

// What a suspended routine waits for, as the scheduler stores it in the routine's slot.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, Until };

    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    // For Until: the predicate and its object, which lives in the suspended coroutine frame.
    bool (*check)(void*) = nullptr;
    void* context = nullptr;
};

namespace routine_detail {

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

// Called by the awaitables and the final suspend of a top-level routine; reach the current engine.
void Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, const RoutineWait& wait);
void Finished(std::uint32_t slot) noexcept;

}  // namespace routine_detail
