/*
 * Forwards calls to one process-wide source, which Source() creates when the slot is empty. Start
 * and SetSource replace it, so a reference from Source() must not be kept across them.
 */
#include "platform/clock/TrustedClock.h"

#include "platform/clock/MonotonicTrustedClock.h"

namespace {

std::unique_ptr<ClockSource>& Current() {
    static std::unique_ptr<ClockSource> source;
    return source;
}

}  // namespace

ClockSource& TrustedClock::Source() {
    std::unique_ptr<ClockSource>& source = Current();
    if (!source) source = std::make_unique<MonotonicTrustedClock>();
    return *source;
}

DateTime TrustedClock::Now() {
    return Source().Now();
}

DateTime TrustedClock::DeviceNow() {
    return Source().DeviceNow();
}

void TrustedClock::Tick() {
    Source().Tick();
}

void TrustedClock::Start() {
    Current() = std::make_unique<MonotonicTrustedClock>();
}

std::unique_ptr<ClockSource> TrustedClock::SetSource(std::unique_ptr<ClockSource> source) {
    std::unique_ptr<ClockSource> previous = std::move(Current());
    Current() = std::move(source);
    // Null if no source existed yet; handing that null back later restores creation on demand.
    return previous;
}
