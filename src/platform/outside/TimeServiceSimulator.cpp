/*
 * Answers what time it is from this machine's own clock, or withholds the answer, according to a
 * mode read from the settings. FromSettings wires in two clocks: a wall clock that supplies the
 * answer and a boot clock that only measures how long the object has existed. Changing the wall
 * clock therefore does not move the moment a late answer begins.
 */
#include "platform/outside/TimeServiceSimulator.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "platform/clock/BootClock.h"
#include "platform/engine/Debug.h"
#include "platform/outside/Settings.h"

namespace {

constexpr const char* kModeKey = "TIME_SERVICE";
constexpr const char* kLateKey = "TIME_SERVICE_LATE_SECONDS";
constexpr double kDefaultLateSeconds = 5.0;

}  // namespace

void TimeServiceSimulator::DeclareSettings() {
    Settings::Declare(kModeKey, "answer");
    Settings::Declare(kLateKey, kDefaultLateSeconds);
}

// Matches whole words exactly, so "Late" or an empty text yields nullopt and the caller picks the
// fallback.
std::optional<TimeServiceSimulator::Mode> TimeServiceSimulator::ParseMode(const std::string& text) {
    if (text == "answer") return Mode::Answer;
    if (text == "offline") return Mode::Offline;
    if (text == "late") return Mode::Late;
    return std::nullopt;
}

std::unique_ptr<TimeServiceSimulator> TimeServiceSimulator::FromSettings(std::chrono::nanoseconds ahead) {
    const std::string text = Settings::GetString(kModeKey, "answer");
    std::optional<Mode> mode = ParseMode(text);
    if (!mode) {
        Debug::LogWarning(std::string("settings: ") + kModeKey + " \"" + text +
                          "\" is not answer, offline or late; the time service answers");
        mode = Mode::Answer;
    }
    // The system clock's tick may be coarser than a nanosecond; with microsecond ticks, 1500 ns
    // becomes 1 µs.
    const auto aheadOnTheSystemClock = std::chrono::duration_cast<std::chrono::system_clock::duration>(ahead);
    return std::make_unique<TimeServiceSimulator>(
        *mode, Settings::GetDouble(kLateKey, kDefaultLateSeconds),
        [aheadOnTheSystemClock] { return KernelRealtime() + aheadOnTheSystemClock; }, BootClock::SinceBoot);
}

// mMadeAt calls mElapsed, so it must stay declared after it in the class.
TimeServiceSimulator::TimeServiceSimulator(Mode mode, double lateSeconds, Source trueTime, Elapsed elapsed)
    : mMode(mode),
      mLate(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(lateSeconds))),
      mTrueTime(std::move(trueTime)),
      mElapsed(std::move(elapsed)),
      mMadeAt(mElapsed()) {}

std::optional<std::chrono::system_clock::time_point> TimeServiceSimulator::TrueNow() {
    switch (mMode) {
        case Mode::Offline:
            return std::nullopt;
        case Mode::Late:
            // Made at 100 s with 5 s of lateness, it stays silent at 104.9 s and answers from 105
            // s on.
            if (mElapsed() - mMadeAt < mLate) return std::nullopt;
            return mTrueTime();
        case Mode::Answer:
            return mTrueTime();
    }
    return std::nullopt;
}

std::chrono::system_clock::time_point TimeServiceSimulator::KernelRealtime() {
    timespec now{};
    // Calling the kernel directly bypasses the C library's clock_gettime, where a process-wide
    // shift could apply; the fallback goes through the library.
    if (syscall(SYS_clock_gettime, CLOCK_REALTIME, &now) != 0) return std::chrono::system_clock::now();
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
}
