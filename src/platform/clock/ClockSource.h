#pragma once

#include "platform/clock/DateTime.h"

// Where TrustedClock takes its times from: the trusted game time and the device's own local time.
// Swapped for a FakeClock in tests.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    // Local time for game logic, corrected for changes the player makes to the device clock.
    virtual DateTime Now() = 0;
    // The device's local time as it stands, for the few measurements that want it.
    virtual DateTime DeviceNow() = 0;
    // Called once a frame; a source that persists anything does it here.
    virtual void Tick() {}
};
