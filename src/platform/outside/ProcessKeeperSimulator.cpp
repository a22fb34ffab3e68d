#include "platform/outside/ProcessKeeperSimulator.h"

#include "platform/engine/Debug.h"

void ProcessKeeperSimulator::SetFunction(const std::string& key, bool enable) {
    mFunctions[key] = enable;
    // The game switches a handful of functions at start-up; no need to bound the list.
    mCalls.push_back(key + (enable ? " true" : " false"));
    Debug::Log("process keeper: " + mCalls.back());
}

bool ProcessKeeperSimulator::IsEnabled(const std::string& key) const {
    auto it = mFunctions.find(key);
    return it != mFunctions.end() && it->second;
}
