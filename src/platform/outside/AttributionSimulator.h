#pragma once

#include <functional>
#include <memory>

#include "platform/outside/AnalyticsLog.h"
#include "platform/outside/IAttributionService.h"

// Local attribution service. The user type comes from the settings: ordinary (8) by default, or a money
// type, optionally switching to the money type once the game has run a given number of seconds (the way
// the real service's answer arrives late). Milestone events go to the analytics log as
// {"kind":"af","name":...,"value":...,"eventType":...}.
class AttributionSimulator : public IAttributionService {
public:
    struct Config {
        int userType = 8;
        std::string channel = "200";
        // Below 0: never switch.
        double switchAfterSeconds = -1;
        int moneyUserType = 1;
    };

    // gameTime gives the seconds of game time since the start.
    AttributionSimulator(Config config, std::shared_ptr<AnalyticsLog> log, std::function<double()> gameTime);

    void Init(int id45, const std::string& cid, const std::string& proKey, const std::string& accessKey,
              bool oldUser) override;
    std::string GetChannel() override { return mConfig.channel; }
    int GetUserType() override;
    void AfStaitistic(const std::string& name, const std::string& value,
                      const std::string& eventType) override;

private:
    Config mConfig;
    std::shared_ptr<AnalyticsLog> mLog;
    std::function<double()> mGameTime;
    // Held for the service; never written anywhere.
    std::string mProKey;
    std::string mAccessKey;
};
