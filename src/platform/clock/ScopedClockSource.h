#pragma once

#include <memory>

#include "platform/clock/ClockSource.h"

// Installs a clock source into TrustedClock for one scope (a test) and puts the previous one back.
class ScopedClockSource {
public:
    explicit ScopedClockSource(std::unique_ptr<ClockSource> source);
    ~ScopedClockSource();

    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

private:
    std::unique_ptr<ClockSource> mPrevious;
};
