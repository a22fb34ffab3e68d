/*
 * Forwards each call with its arguments unchanged: the Statistics methods go to the statistics
 * service and the BuySDK methods to the attribution service, both obtained from OutsideServices at
 * the time of the call. No state is kept and no argument is checked here. The upload methods
 * return nothing, so a caller cannot learn from them whether a report went out.
 */
#include "services/CompanySDKInterfaces.h"

#include "platform/outside/OutsideServices.h"

void CompanySDKInterfaces::Statistics::Init() {
    OutsideServices::Statistics().Init();
}

// CompanySDK calls this with its own IsNewUser and Channel, both from Init and from its timer.
void CompanySDKInterfaces::Statistics::Upload19Statistics(bool isNewUser, const std::string& channel) {
    OutsideServices::Statistics().Upload19Statistics(isNewUser, channel);
}

// Four strings follow one another, so two swapped arguments still compile; keep the order of code,
// object, tab and entrance.
void CompanySDKInterfaces::Statistics::Upload103Statistics(int funId, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& tabId,
                                                           const std::string& entrance) {
    OutsideServices::Statistics().Upload103Statistics(funId, operationCode, statisticsObject, tabId,
                                                      entrance);
}

// Takes the same first five arguments as Upload103Statistics, then the related object and the
// adid.
void CompanySDKInterfaces::Statistics::Upload105Statistics(int funId, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& tabId,
                                                           const std::string& entrance,
                                                           const std::string& relatedObject,
                                                           const std::string& adid) {
    OutsideServices::Statistics().Upload105Statistics(funId, operationCode, statisticsObject, tabId, entrance,
                                                      relatedObject, adid);
}

// The order differs from the 103 and 105 calls: funId is a string, the object comes before the
// operation code, and the tab comes last instead of before the entrance.
void CompanySDKInterfaces::Statistics::Upload59Statistics(
    const std::string& funId, const std::string& statisticsObject, const std::string& operationCode,
    int result, const std::string& entrance, const std::string& position, const std::string& associatedObject,
    const std::string& remarks, const std::string& orderType, const std::string& tab) {
    OutsideServices::Statistics().Upload59Statistics(funId, statisticsObject, operationCode, result, entrance,
                                                     position, associatedObject, remarks, orderType, tab);
}

// The three strings cid, proKey and accessKey can be swapped without a compile error, so callers
// must keep this order.
void CompanySDKInterfaces::BuySDK::Init(int id45, const std::string& cid, const std::string& proKey,
                                        const std::string& accessKey, bool oldUser) {
    OutsideServices::Attribution().Init(id45, cid, proKey, accessKey, oldUser);
}

std::string CompanySDKInterfaces::BuySDK::GetChannel() {
    return OutsideServices::Attribution().GetChannel();
}

// The service's number is handed back as it is; telling ordinary users from money users is left to
// the caller.
int CompanySDKInterfaces::BuySDK::GetUserType() {
    return OutsideServices::Attribution().GetUserType();
}

void CompanySDKInterfaces::BuySDK::AFStaitistic(const std::string& name, const std::string& value,
                                                const std::string& eventType) {
    OutsideServices::Attribution().AfStaitistic(name, value, eventType);
}
