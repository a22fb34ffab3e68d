#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/outside/IProcessKeeperService.h"

// Local process keeper: remembers which functions the game switched on, and the calls in order.
class ProcessKeeperSimulator : public IProcessKeeperService {
public:
    void SetFunction(const std::string& key, bool enable) override;

    bool IsEnabled(const std::string& key) const;
    // e.g. "FunctionKeyRecommenDialog true".
    const std::vector<std::string>& Calls() const { return mCalls; }

private:
    std::map<std::string, bool> mFunctions;
    std::vector<std::string> mCalls;
};
