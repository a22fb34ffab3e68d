#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/outside/ITimeService.h"

// The local stand-in for a time server. Set by "TIME_SERVICE": "answer" (the default) answers at once,
// "offline" never answers, "late" answers once "TIME_SERVICE_LATE_SECONDS" have passed since it was made.
// Its true time is the machine's system clock as the kernel keeps it, read past any clock shift of this
// process, the way a server in step with the machine would answer; a headless run that plays a player
// back from time away makes it answer that much later.
class TimeServiceSimulator : public ITimeService {
public:
    enum class Mode { Answer, Offline, Late };
    using Source = std::function<std::chrono::system_clock::time_point()>;
    using Elapsed = std::function<std::chrono::nanoseconds()>;

    // Declares the settings; call before Settings::Load.
    static void DeclareSettings();
    // Made from the settings (an unknown mode is warned about and answers), answering the kernel's time
    // this far ahead.
    static std::unique_ptr<TimeServiceSimulator> FromSettings(std::chrono::nanoseconds ahead = {});
    static std::optional<Mode> ParseMode(const std::string& text);

    TimeServiceSimulator(Mode mode, double lateSeconds, Source trueTime, Elapsed elapsed);

    std::optional<std::chrono::system_clock::time_point> TrueNow() override;

    // The kernel's wall clock, unshifted.
    static std::chrono::system_clock::time_point KernelRealtime();

private:
    Mode mMode;
    std::chrono::nanoseconds mLate;
    Source mTrueTime;
    Elapsed mElapsed;
    std::chrono::nanoseconds mMadeAt;
};
