#pragma once

#include <chrono>
#include <string>

// What the machine says about its own boot: the time since it started, which runs on through sleep and
// which no one can set, and the id of this boot (a new one each time the machine starts).
class BootClock {
public:
    static std::chrono::nanoseconds SinceBoot();
    // Empty when the system does not tell.
    static std::string BootId();
};
