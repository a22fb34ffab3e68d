/*
 * The destructor discards the source that SetSource returns, destroying it; nested scopes must end
 * innermost first.
 */
#include "platform/clock/ScopedClockSource.h"

#include "platform/clock/TrustedClock.h"

ScopedClockSource::ScopedClockSource(std::unique_ptr<ClockSource> source)
    : mPrevious(TrustedClock::SetSource(std::move(source))) {}

ScopedClockSource::~ScopedClockSource() {
    TrustedClock::SetSource(std::move(mPrevious));
}
