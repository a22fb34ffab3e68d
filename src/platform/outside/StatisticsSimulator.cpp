/*
 * Turns each upload call into one JSON object and appends it to the shared AnalyticsLog. Every
 * object starts with a protocol number that tells the kinds of line apart, followed by the call's
 * arguments in parameter order. No upload depends on an earlier one, and the only state besides
 * the log is the flag set by Init.
 */
#include "platform/outside/StatisticsSimulator.h"

#include "platform/engine/Debug.h"

using nlohmann::ordered_json;

// The uploads dereference the log without a test, so it must not be null.
StatisticsSimulator::StatisticsSimulator(std::shared_ptr<AnalyticsLog> log) : mLog(std::move(log)) {}

void StatisticsSimulator::Init() {
    // Only recorded for IsInitialised; the uploads do not consult it.
    mInitialised = true;
    Debug::Log("statistics: init");
}

void StatisticsSimulator::Upload19Statistics(bool isNewUser, const std::string& channel) {
    // ordered_json keeps the keys in insertion order, where plain nlohmann::json would sort them
    // by name. Moving an assignment therefore changes the written line.
    ordered_json line;
    line["protocol"] = 19;
    line["isNewUser"] = isNewUser;
    line["channel"] = channel;
    mLog->Append(line);
}

void StatisticsSimulator::Upload103Statistics(int funId, const std::string& operationCode,
                                              const std::string& statisticsObject, const std::string& tabId,
                                              const std::string& entrance) {
    ordered_json line;
    line["protocol"] = 103;
    line["funId"] = funId;
    line["operationCode"] = operationCode;
    line["statisticsObject"] = statisticsObject;
    line["tabId"] = tabId;
    line["entrance"] = entrance;
    mLog->Append(line);
}

void StatisticsSimulator::Upload105Statistics(int funId, const std::string& operationCode,
                                              const std::string& statisticsObject, const std::string& tabId,
                                              const std::string& entrance, const std::string& relatedObject,
                                              const std::string& adid) {
    // Has the fields of protocol 103 in the same order, then relatedObject and adid.
    ordered_json line;
    line["protocol"] = 105;
    line["funId"] = funId;
    line["operationCode"] = operationCode;
    line["statisticsObject"] = statisticsObject;
    line["tabId"] = tabId;
    line["entrance"] = entrance;
    line["relatedObject"] = relatedObject;
    line["adid"] = adid;
    mLog->Append(line);
}

void StatisticsSimulator::Upload59Statistics(const std::string& funId, const std::string& statisticsObject,
                                             const std::string& operationCode, int result,
                                             const std::string& entrance, const std::string& position,
                                             const std::string& associatedObject, const std::string& remarks,
                                             const std::string& orderType, const std::string& tab) {
    ordered_json line;
    line["protocol"] = 59;
    // funId is text here, so 2356 is written as "2356" in quotes, while protocols 103 and 105
    // write a bare number.
    line["funId"] = funId;
    line["statisticsObject"] = statisticsObject;
    line["operationCode"] = operationCode;
    line["result"] = result;
    line["entrance"] = entrance;
    line["position"] = position;
    line["associatedObject"] = associatedObject;
    line["remarks"] = remarks;
    line["orderType"] = orderType;
    line["tab"] = tab;
    mLog->Append(line);
}
