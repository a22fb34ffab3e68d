#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/outside/IAttributionService.h"

// An attribution service whose user type a test scripts, counting how often the game asks for it and
// keeping the milestone events sent.
class ScriptedAttribution : public IAttributionService {
public:
    void Init(int, const std::string&, const std::string&, const std::string&, bool) override {}
    std::string GetChannel() override { return "200"; }
    int GetUserType() override {
        ++userTypeCalls;
        return userType ? userType() : 8;
    }
    void AfStaitistic(const std::string&, const std::string&, const std::string& eventType) override {
        events.push_back(eventType);
    }

    std::function<int()> userType;
    int userTypeCalls = 0;
    std::vector<std::string> events;
};
