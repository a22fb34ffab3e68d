/*
 * Holds two hand-set times: Advance moves both by the same amount, so a gap opened by SetDevice
 * stays, while Set closes it.
 */
#include "platform/clock/FakeClock.h"

FakeClock::FakeClock() : FakeClock(DateTime::FromParts(2026, 1, 1)) {}

FakeClock::FakeClock(DateTime start) : mNow(start), mDevice(start) {}

void FakeClock::Set(DateTime now) {
    mNow = now;
    mDevice = now;
}

void FakeClock::Advance(double seconds) {
    mNow = mNow.AddSeconds(seconds);
    mDevice = mDevice.AddSeconds(seconds);
}

void FakeClock::SetDevice(DateTime device) {
    mDevice = device;
}
