#pragma once

#include <string>

// The game's bridge to the maker's statistics service and its attribution service. Reports are
// fire-and-forget; nothing waits for them.
class CompanySDKInterfaces {
public:
    class Statistics {
    public:
        static void Init();
        static void Upload19Statistics(bool isNewUser, const std::string& channel);
        // funId is always the ID_103 setting; the tab id goes before the entrance.
        static void Upload103Statistics(int funId, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& tabId,
                                        const std::string& entrance);
        static void Upload105Statistics(int funId, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& tabId,
                                        const std::string& entrance, const std::string& relatedObject,
                                        const std::string& adid);
        static void Upload59Statistics(const std::string& funId, const std::string& statisticsObject,
                                       const std::string& operationCode, int result,
                                       const std::string& entrance, const std::string& position,
                                       const std::string& associatedObject, const std::string& remarks,
                                       const std::string& orderType, const std::string& tab);
    };

    class BuySDK {
    public:
        // The keys go to the service only; they are never logged or stored.
        static void Init(int id45, const std::string& cid, const std::string& proKey,
                         const std::string& accessKey, bool oldUser);
        static std::string GetChannel();
        // 8 or -1: an ordinary user; anything else a money user.
        static int GetUserType();
        static void AFStaitistic(const std::string& name, const std::string& value,
                                 const std::string& eventType);
    };
};
