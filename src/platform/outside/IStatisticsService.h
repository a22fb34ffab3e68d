#pragma once

#include <string>

// The maker's statistics service: fire-and-forget reports of what the player does. Nothing comes back.
class IStatisticsService {
public:
    virtual ~IStatisticsService() = default;

    virtual void Init() = 0;
    // New-user and channel report.
    virtual void Upload19Statistics(bool isNewUser, const std::string& channel) = 0;
    // Gameplay events; the tab id goes before the entrance.
    virtual void Upload103Statistics(int funId, const std::string& operationCode,
                                     const std::string& statisticsObject, const std::string& tabId,
                                     const std::string& entrance) = 0;
    // Advert events.
    virtual void Upload105Statistics(int funId, const std::string& operationCode,
                                     const std::string& statisticsObject, const std::string& tabId,
                                     const std::string& entrance, const std::string& relatedObject,
                                     const std::string& adid) = 0;
    // Purchase events.
    virtual void Upload59Statistics(const std::string& funId, const std::string& statisticsObject,
                                    const std::string& operationCode, int result, const std::string& entrance,
                                    const std::string& position, const std::string& associatedObject,
                                    const std::string& remarks, const std::string& orderType,
                                    const std::string& tab) = 0;
};
