/*
 * Declares a statistics service that writes to an analytics log instead of sending anything, plus
 * a flag by which callers can see whether Init has run. The log is handed in at construction and
 * used by all four uploads.
 */
#pragma once

#include <memory>

#include "platform/outside/AnalyticsLog.h"
#include "platform/outside/IStatisticsService.h"

// Local statistics service: every upload becomes one line of the analytics log, with the fields in the
// order the bridge passes them, e.g.
// {"protocol":103,"funId":2356,"operationCode":"push_enter","statisticsObject":"0","tabId":"","entrance":""}.
class StatisticsSimulator : public IStatisticsService {
public:
    explicit StatisticsSimulator(std::shared_ptr<AnalyticsLog> log);

    void Init() override;
    void Upload19Statistics(bool isNewUser, const std::string& channel) override;
    void Upload103Statistics(int funId, const std::string& operationCode, const std::string& statisticsObject,
                             const std::string& tabId, const std::string& entrance) override;
    void Upload105Statistics(int funId, const std::string& operationCode, const std::string& statisticsObject,
                             const std::string& tabId, const std::string& entrance,
                             const std::string& relatedObject, const std::string& adid) override;
    // Takes statisticsObject before operationCode, the reverse of the 103 and 105 uploads. Both
    // are strings, so the compiler will not notice swapped arguments.
    void Upload59Statistics(const std::string& funId, const std::string& statisticsObject,
                            const std::string& operationCode, int result, const std::string& entrance,
                            const std::string& position, const std::string& associatedObject,
                            const std::string& remarks, const std::string& orderType,
                            const std::string& tab) override;

    bool IsInitialised() const { return mInitialised; }

private:
    // Shared ownership keeps the log alive as long as this service, even if its other holders let
    // go.
    std::shared_ptr<AnalyticsLog> mLog;
    bool mInitialised = false;
};
