/*
 * Answers attribution queries from its configuration and writes milestone events to the shared
 * log. The user type is worked out afresh on each call, so it can change during a run without any
 * event announcing it.
 */
#include "platform/outside/AttributionSimulator.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

AttributionSimulator::AttributionSimulator(Config config, std::shared_ptr<AnalyticsLog> log,
                                           std::function<double()> gameTime)
    : mConfig(std::move(config)), mLog(std::move(log)), mGameTime(std::move(gameTime)) {}

void AttributionSimulator::Init(int id45, const std::string& cid, const std::string& proKey,
                                const std::string& accessKey, bool oldUser) {
    mProKey = proKey;
    mAccessKey = accessKey;
    Debug::Log(fmt::format("attribution: init id {} cid {} old user {}", id45, cid, oldUser));
}

int AttributionSimulator::GetUserType() {
    // With switchAfterSeconds = 30, a call at 29.9 gives userType and one at 30 gives
    // moneyUserType. Without a clock the switch does not happen.
    if (mConfig.switchAfterSeconds >= 0 && mGameTime && mGameTime() >= mConfig.switchAfterSeconds)
        return mConfig.moneyUserType;
    return mConfig.userType;
}

void AttributionSimulator::AfStaitistic(const std::string& name, const std::string& value,
                                        const std::string& eventType) {
    nlohmann::ordered_json line;
    line["kind"] = "af";
    line["name"] = name;
    line["value"] = value;
    line["eventType"] = eventType;
    mLog->Append(line);
}
