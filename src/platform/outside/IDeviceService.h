#pragma once

#include <string>

// What the game asks of the device itself: a buzz, whether the network is there, opening a link
// (web pages and mailto: links for mail).
class IDeviceService {
public:
    virtual ~IDeviceService() = default;

    virtual void Vibrate(int milliseconds) = 0;
    virtual bool IsNetworkReachable() = 0;
    // Returns false when the link was refused or could not be opened.
    virtual bool OpenURL(const std::string& url) = 0;
};
