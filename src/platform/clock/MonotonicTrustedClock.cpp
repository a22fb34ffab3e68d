/*
 * Computes game time as a fixed base plus elapsed monotonic time. The constructor reads the saved
 * time once, so the preferences must be readable by then; Tick later writes Now() back for the
 * next run.
 */
#include "platform/clock/MonotonicTrustedClock.h"

#include <algorithm>

#include "platform/clock/DeviceClock.h"
#include "platform/store/PrefsEncoding.h"

namespace {

std::chrono::nanoseconds SteadyClockNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

MonotonicTrustedClock::MonotonicTrustedClock()
    : MonotonicTrustedClock(std::make_unique<DeviceClock>(), SteadyClockNow) {}

MonotonicTrustedClock::MonotonicTrustedClock(std::unique_ptr<ClockSource> device, SteadyNow steady)
    : mDevice(std::move(device)), mSteady(std::move(steady)) {
    const DateTime lastTrusted = PrefsEncoding::GetTime(kLastTrustedKey);
    mBase = std::max(mDevice->DeviceNow(), lastTrusted);
    mSteadyAtBase = mSteady();
}

DateTime MonotonicTrustedClock::Now() {
    // Never step back, even if a monotonic source misbehaves.
    mLatestElapsed = std::max(mLatestElapsed, mSteady() - mSteadyAtBase);
    // A tick is 100 ns, so one second, 1000000000 ns, becomes 10000000 ticks.
    return mBase.Add(TimeSpan(mLatestElapsed.count() / 100));
}

void MonotonicTrustedClock::Tick() {
    const std::chrono::nanoseconds steadyNow = mSteady();
    // mPersistedAt is empty until the first Tick, which therefore saves at once.
    if (mPersistedAt && steadyNow - *mPersistedAt < std::chrono::seconds(1)) return;
    mPersistedAt = steadyNow;
    PrefsEncoding::SaveTime(kLastTrustedKey, Now());
}
