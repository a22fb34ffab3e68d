#include "platform/clock/MonotonicTrustedClock.h"

#include <algorithm>

#include "platform/clock/BootClock.h"
#include "platform/clock/DeviceClock.h"
#include "platform/engine/Debug.h"
#include "platform/outside/ITimeService.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

TimeSpan ToSpan(std::chrono::nanoseconds span) {
    return TimeSpan(span.count() / 100);
}

std::optional<std::chrono::nanoseconds> StoredSinceBoot() {
    const std::string text = PrefsStore::GetString(MonotonicTrustedClock::kSinceBootKey);
    if (text.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size() && value >= 0) return std::chrono::nanoseconds(value);
    } catch (const std::exception&) {
    }
    Debug::LogWarning("store: " + std::string(MonotonicTrustedClock::kSinceBootKey) + " holds \"" + text +
                      "\", not a time since boot; the device clock is used at this start");
    return std::nullopt;
}

}  // namespace

MonotonicTrustedClock::MonotonicTrustedClock()
    : MonotonicTrustedClock(Sources{std::make_unique<DeviceClock>(), BootClock::SinceBoot, BootClock::SinceBoot,
                                    BootClock::BootId, nullptr}) {}

MonotonicTrustedClock::MonotonicTrustedClock(std::unique_ptr<ClockSource> device, SteadyNow steady)
    : MonotonicTrustedClock(Sources{std::move(device), std::move(steady), nullptr, nullptr, nullptr}) {}

MonotonicTrustedClock::MonotonicTrustedClock(Sources sources) : mSources(std::move(sources)) {
    const DateTime lastTrusted = PrefsEncoding::GetTime(kLastTrustedKey);
    mGiven = lastTrusted;
    mBase = std::max(mSources.device->DeviceNow(), lastTrusted);
    if (mSources.bootId && mSources.sinceBoot) {
        mBootId = mSources.bootId();
        const std::optional<std::chrono::nanoseconds> storedAt = StoredSinceBoot();
        const std::chrono::nanoseconds sinceBoot = mSources.sinceBoot();
        if (!mBootId.empty() && PrefsStore::GetString(kBootIdKey) == mBootId && storedAt &&
            *storedAt <= sinceBoot && lastTrusted > DateTime()) {
            mBase = lastTrusted.Add(ToSpan(sinceBoot - *storedAt));
            mBasis = Basis::SameBoot;
        }
    }
    mElapsedAtBase = mSources.elapsed();
    AskTimeService();
    mStarted = true;
}

MonotonicTrustedClock::~MonotonicTrustedClock() = default;

std::chrono::nanoseconds MonotonicTrustedClock::Elapsed() {
    // Never step back, even if a monotonic source misbehaves.
    mLatestElapsed = std::max(mLatestElapsed, mSources.elapsed() - mElapsedAtBase);
    return mLatestElapsed;
}

DateTime MonotonicTrustedClock::Now() {
    const DateTime now = mBase.Add(ToSpan(Elapsed()));
    mGiven = std::max(mGiven, now);
    return now;
}

// One answer a run is enough: from then on the run clock carries it.
void MonotonicTrustedClock::AskTimeService() {
    if (!mSources.timeService || mBasis == Basis::TimeService) return;
    const auto answer = mSources.timeService->TrueNow();
    if (!answer) return;
    // Forward only from the time the run has reached (or, asked before the first reading, from the start
    // reading if it came from the boot clock, else from the last trusted time): what the game counted
    // stays counted, a same-boot carry is as good as the answer, and a device-clock start is replaced.
    const DateTime floor = mStarted ? Now() : mBasis == Basis::SameBoot ? mBase : mGiven;
    mBase = std::max(DateTime::FromSystemLocal(*answer), floor);
    mElapsedAtBase = mSources.elapsed();
    mLatestElapsed = std::chrono::nanoseconds(0);
    mBasis = Basis::TimeService;
}

void MonotonicTrustedClock::Tick() {
    const std::chrono::nanoseconds steadyNow = mSources.elapsed();
    if (mPersistedAt && steadyNow - *mPersistedAt < std::chrono::seconds(1)) return;
    mPersistedAt = steadyNow;
    AskTimeService();
    PrefsEncoding::SaveTime(kLastTrustedKey, Now());
    if (mSources.sinceBoot && !mBootId.empty()) {
        PrefsStore::SetString(kBootIdKey, mBootId);
        PrefsStore::SetString(kSinceBootKey, std::to_string(mSources.sinceBoot().count()));
    }
}
