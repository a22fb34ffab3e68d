#pragma once

#include "platform/clock/ClockSource.h"

// A clock that tests set and advance by hand. The device time moves with the game time unless a test
// sets it apart, the way a player changing the device clock would.
class FakeClock : public ClockSource {
public:
    // Starts at 2026-01-01 00:00 unless told otherwise.
    FakeClock();
    explicit FakeClock(DateTime start);

    // Moves both the game time and the device time.
    void Set(DateTime now);
    void Advance(double seconds);
    // Moves the device time alone.
    void SetDevice(DateTime device);

    DateTime Now() override { return mNow; }
    DateTime DeviceNow() override { return mDevice; }

private:
    DateTime mNow;
    DateTime mDevice;
};
