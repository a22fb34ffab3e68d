#include "platform/clock/TimeSpan.h"

#include <cmath>
#include <limits>

namespace {

int64_t RoundToTicks(double value) {
    // Saturate instead of overflowing: a huge or NaN duration must not turn into a random one.
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return std::llround(value);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundToTicks(seconds * kTicksPerSecond));
}

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(RoundToTicks(days * kTicksPerDay));
}
