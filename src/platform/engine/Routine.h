#pragma once

// Routines: multi-step procedures of a behaviour, written as C++20 coroutines that read like the steps
// they implement (`co_await WaitSeconds{0.2f}; co_await NextFrame{};`).
//
// Design note. A Routine is a lazily started coroutine. Behaviour::StartRoutine hands its frame to the
// engine's RoutineScheduler, which keeps one slot per running routine in a pooled vector; slots are
// reused, so a routine costs one frame allocation when it starts and nothing per frame. The routine runs
// at once up to its first wait. A wait writes into the routine's slot what it waits for (the earliest
// frame, the game time, or a pointer to its predicate, which lives in the suspended frame) and which
// coroutine to resume (the innermost one, for nested routines). Once per frame, after Update, the
// scheduler walks the slots in start order and resumes the ones that are ready.
//
// Rules:
// - Every wait lasts at least until the next frame: a routine that suspends in frame F resumes in frame
//   F + 1 at the earliest, so a routine never resumes twice in one frame.
// - WaitSeconds{t} that starts at game time T in frame F resumes in the first frame F' > F whose
//   Time::time() >= T + t (1e-5 s tolerance for the float rounding of frame times); t <= 0 waits one
//   frame. Game time stands still while Time::timeScale() is 0, and so do these waits;
//   WaitSecondsRealtime counts unscaled frame time instead.
// - WaitUntil{pred} evaluates pred in the routine pass of each later frame and resumes once it is true.
// - `co_await Inner()` runs Inner at once; when Inner finishes, the outer routine continues in the same
//   step. An exception in Inner rethrows in the outer routine; one that leaves a routine is logged and
//   ends that routine.
// - A routine stops (its frame is destroyed, running destructors of its locals) when it is stopped or
//   when its owner is disabled, deactivated or destroyed. A routine stopped while it runs (it stops
//   itself or disables its owner) finishes its current step and is destroyed at its next wait.

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/engine/RoutineWait.h"

// The return type of a routine coroutine. Owns the coroutine frame until StartRoutine hands it to the
// scheduler or an outer routine awaits it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            if (h.promise().continuation) return h.promise().continuation;
            routine_detail::Finished(h.promise().slot);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::uint32_t slot = routine_detail::kNoSlot;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // Awaiting a routine runs it to completion inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().slot = parent.promise().slot;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(mHandle); }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{mHandle}; }

    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    explicit Routine(Handle handle) : mHandle(handle) {}
    void Reset() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }

    Handle mHandle;
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Suspend(h.promise().slot, h, RoutineWait{});
    }
    void await_resume() const noexcept {}
};

// Resumes once the given seconds of game time have passed.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Suspend(h.promise().slot, h, RoutineWait{RoutineWait::Kind::Seconds, seconds});
    }
    void await_resume() const noexcept {}
};

// Resumes once the given seconds of unscaled frame time have passed (runs on while the game is paused).
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Suspend(h.promise().slot, h,
                                RoutineWait{RoutineWait::Kind::UnscaledSeconds, seconds});
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate is true.
template <class Predicate>
struct WaitUntil {
    Predicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWait wait{RoutineWait::Kind::Until, 0.0, &Check, this};
        routine_detail::Suspend(h.promise().slot, h, wait);
    }
    void await_resume() const noexcept {}

    static bool Check(void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->predicate()); }
};

template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;
