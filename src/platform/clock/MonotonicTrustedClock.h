#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/ClockSource.h"

class ITimeService;

// The default trusted clock: game time that a player cannot move by setting the device clock.
//
// It starts from the best reading it has and then runs with a clock that only runs forward (the time
// since boot while playing, or the simulated time of a headless run), so a device clock moved during a
// run changes nothing. The start reading is, best first:
//   - the time service's true time, once it answers (at start or later in the run);
//   - within the same boot of the machine: the last trusted time carried forward by the time since
//     boot that passed since it was stored (the boot id tells a restart of the machine);
//   - otherwise the device clock, but never earlier than the last trusted time.
// Game time never steps back: an answer of the time service moves it forward only, also past a same-boot
// start (a headless run's simulated time may have run ahead of the machine's). Tick() stores
// the time with the boot id and the time since boot at most once a second.
class MonotonicTrustedClock : public ClockSource {
public:
    // The PrefsStore keys: the last trusted time (decimal ticks), the boot it was read in, and the time
    // since that boot when it was read (decimal nanoseconds).
    static constexpr std::string_view kLastTrustedKey = "__trusted_clock_last";
    static constexpr std::string_view kBootIdKey = "__trusted_clock_boot_id";
    static constexpr std::string_view kSinceBootKey = "__trusted_clock_since_boot";

    // Monotonic time since an arbitrary origin.
    using SteadyNow = std::function<std::chrono::nanoseconds()>;

    struct Sources {
        std::unique_ptr<ClockSource> device;
        // How game time runs during this run.
        SteadyNow elapsed;
        // The machine's time since boot and its boot id; without them restarts fall back to the device.
        SteadyNow sinceBoot;
        std::function<std::string()> bootId;
        // May be null: no time service.
        std::unique_ptr<ITimeService> timeService;
    };

    // The device clock, the machine's boot clock and id, no time service.
    MonotonicTrustedClock();
    // The device clock and a run clock only (no boot clock, no time service).
    MonotonicTrustedClock(std::unique_ptr<ClockSource> device, SteadyNow steady);
    explicit MonotonicTrustedClock(Sources sources);
    ~MonotonicTrustedClock() override;

    DateTime Now() override;
    DateTime DeviceNow() override { return mSources.device->DeviceNow(); }
    void Tick() override;

    // Where the time comes from now.
    enum class Basis { Device, SameBoot, TimeService };
    Basis basis() const { return mBasis; }

private:
    void AskTimeService();
    std::chrono::nanoseconds Elapsed();

    Sources mSources;
    Basis mBasis = Basis::Device;
    DateTime mBase;
    // The latest time handed out this run, or the last trusted time before that.
    DateTime mGiven;
    std::chrono::nanoseconds mElapsedAtBase{0};
    std::chrono::nanoseconds mLatestElapsed{0};
    std::optional<std::chrono::nanoseconds> mPersistedAt;
    std::string mBootId;
    bool mStarted = false;
};
