#pragma once

#include <memory>

#include "platform/clock/FakeClock.h"
#include "platform/clock/ScopedClockSource.h"

// A fake clock installed as the trusted time source for one test, so time moves only when the test says.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(DateTime start)
        : mClock(new FakeClock(start)), mScope(std::unique_ptr<ClockSource>(mClock)) {}
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

    FakeClock& clock() { return *mClock; }

private:
    FakeClock* mClock;  // owned by mScope
    ScopedClockSource mScope;
};
