#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/clock/ClockSource.h"

// The default trusted clock. At start its base is the later of the device time and the last trusted
// time persisted in PrefsStore; from then on it advances with the monotonic clock only, so moving the
// device clock during a run does not move game time, and across restarts game time never runs behind
// what it persisted. Tick() persists the current time at most once per second.
class MonotonicTrustedClock : public ClockSource {
public:
    // The PrefsStore key holding the last trusted time, as decimal ticks text.
    static constexpr std::string_view kLastTrustedKey = "__trusted_clock_last";

    // Monotonic time since an arbitrary origin.
    using SteadyNow = std::function<std::chrono::nanoseconds()>;

    // Uses the device clock and std::chrono::steady_clock.
    MonotonicTrustedClock();
    MonotonicTrustedClock(std::unique_ptr<ClockSource> device, SteadyNow steady);

    DateTime Now() override;
    DateTime DeviceNow() override { return mDevice->DeviceNow(); }
    void Tick() override;

private:
    std::unique_ptr<ClockSource> mDevice;
    SteadyNow mSteady;
    DateTime mBase;
    std::chrono::nanoseconds mSteadyAtBase{0};
    std::chrono::nanoseconds mLatestElapsed{0};
    std::optional<std::chrono::nanoseconds> mPersistedAt;
};
