#pragma once

#include <chrono>
#include <optional>

// A time server: the true time, whatever the device clock says. It may be offline, or answer only
// after a while; callers ask again later.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    // The true time now, once the server has answered; nothing while it is offline or still asking.
    virtual std::optional<std::chrono::system_clock::time_point> TrueNow() = 0;
};
