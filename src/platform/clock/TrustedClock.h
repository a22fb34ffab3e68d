#pragma once

#include <memory>

#include "platform/clock/ClockSource.h"

// The game's clock: every game-logic time (day rollover, cooldowns, free coins) comes from Now().
// Backed by a ClockSource; until one is set it makes a MonotonicTrustedClock on first use.
class TrustedClock {
public:
    static DateTime Now();
    // The device's local time, for the measurements that use the device clock proper.
    static DateTime DeviceNow();
    // Once a frame, from the frame loop: lets the source persist its time. Cheap when nothing is due.
    static void Tick();

    // Installs a fresh MonotonicTrustedClock; call after PrefsStore is open so it reads the persisted time.
    static void Start();
    // Installs a source (null: a default one is made on next use) and returns the previous one.
    static std::unique_ptr<ClockSource> SetSource(std::unique_ptr<ClockSource> source);

private:
    static ClockSource& Source();
};
