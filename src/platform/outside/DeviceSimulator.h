#pragma once

#include <string>
#include <vector>

#include "platform/outside/IDeviceService.h"

// The device as the game sees it on a desktop or in a headless run: vibration is counted, the network
// is reachable as the settings say, and links are recorded and logged. Only a windowed run that asks for
// it hands links to the desktop (SDL_OpenURL); only http, https and mailto links are ever opened.
class DeviceSimulator : public IDeviceService {
public:
    explicit DeviceSimulator(bool networkReachable = true) : mNetworkReachable(networkReachable) {}

    void Vibrate(int milliseconds) override;
    bool IsNetworkReachable() override { return mNetworkReachable; }
    bool OpenURL(const std::string& url) override;

    void SetNetworkReachable(bool reachable) { mNetworkReachable = reachable; }
    // Windowed runs switch this on so links open in the desktop's browser or mail program.
    void SetOpenForReal(bool openForReal) { mOpenForReal = openForReal; }

    int Vibrations() const { return mVibrations; }
    const std::vector<std::string>& OpenedUrls() const { return mOpenedUrls; }

    static bool IsAllowedUrl(const std::string& url);

private:
    bool mNetworkReachable;
    bool mOpenForReal = false;
    int mVibrations = 0;
    std::vector<std::string> mOpenedUrls;
};
