/*
 * Wraps an owned, non-null clock whose readings are shifted by ahead.
 */
#include "platform/clock/OffsetClock.h"

OffsetClock::OffsetClock(std::unique_ptr<ClockSource> inner, TimeSpan ahead)
    : mInner(std::move(inner)), mAhead(ahead) {}
