#include "platform/clock/BootClock.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <fstream>

// Read straight from the kernel: a clock shim in this process (one that shifts the wall clock) has no
// business with the time since boot.
std::chrono::nanoseconds BootClock::SinceBoot() {
    timespec now{};
    if (syscall(SYS_clock_gettime, CLOCK_BOOTTIME, &now) != 0 && clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::string BootClock::BootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}
