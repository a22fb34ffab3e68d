#pragma once

#include "platform/clock/ClockSource.h"

// The device's wall clock, trusted as it is: both times are the device's local time.
class DeviceClock : public ClockSource {
public:
    DateTime Now() override { return DateTime::DeviceNow(); }
    DateTime DeviceNow() override { return DateTime::DeviceNow(); }
};
