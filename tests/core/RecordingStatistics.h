/*
 * Takes the place of the real statistics service and keeps what the game sends in memory, in order
 * of arrival. Gameplay reports are stored field by field and read back through With and Count,
 * purchase reports are folded into one line of text each, and the other two kinds are dropped.
 * Nothing is ever cleared, so a test that wants only new reports compares counts.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/outside/IStatisticsService.h"

// A statistics service that keeps every gameplay report (protocol 103) for a test to read.
class RecordingStatistics : public IStatisticsService {
public:
    // Filled by position in Upload103Statistics; as four fields are strings, a changed order would
    // still compile and mix them up.
    struct Report {
        int funId = 0;
        std::string operationCode;
        std::string statisticsObject;
        std::string tabId;
        std::string entrance;
    };

    // Counted so that a test can prove the service was never started.
    void Init() override { ++initCount; }
    void Upload19Statistics(bool, const std::string&) override {}
    void Upload103Statistics(int funId, const std::string& operationCode, const std::string& statisticsObject,
                             const std::string& tabId, const std::string& entrance) override {
        reports.push_back({funId, operationCode, statisticsObject, tabId, entrance});
    }
    void Upload105Statistics(int, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string&) override {}
    void Upload59Statistics(const std::string&, const std::string& statisticsObject,
                            const std::string& operationCode, int result, const std::string&,
                            const std::string& position, const std::string&, const std::string&,
                            const std::string& orderType, const std::string&) override {
        // Unnamed parameters are left out of the line, so tests cannot see them.
        purchaseReports.push_back(operationCode + ":" + std::to_string(result) + ":" + statisticsObject + ":" +
                                  position + ":" + orderType);
    }

    // Reports with that operation code, in order.
    std::vector<Report> With(const std::string& operationCode) const {
        // Returns copies, so a result stays valid while further reports arrive.
        std::vector<Report> found;
        for (const Report& report : reports) {
            if (report.operationCode == operationCode) found.push_back(report);
        }
        return found;
    }
    int Count(const std::string& operationCode) const { return static_cast<int>(With(operationCode).size()); }

    std::vector<Report> reports;
    // Purchase reports (protocol 59) as "code:result:object:position:orderType".
    std::vector<std::string> purchaseReports;
    int initCount = 0;
};
