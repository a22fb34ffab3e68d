#pragma once

#include <memory>

#include "platform/clock/ClockSource.h"
#include "platform/clock/TimeSpan.h"

// Another clock source read a fixed span ahead: the device clock of a headless run that plays a player
// back from time away, where the whole world's time (device, boot clock, time server) is that far on.
class OffsetClock : public ClockSource {
public:
    OffsetClock(std::unique_ptr<ClockSource> inner, TimeSpan ahead);

    DateTime Now() override { return mInner->Now().Add(mAhead); }
    DateTime DeviceNow() override { return mInner->DeviceNow().Add(mAhead); }
    void Tick() override { mInner->Tick(); }

private:
    std::unique_ptr<ClockSource> mInner;
    TimeSpan mAhead;
};
