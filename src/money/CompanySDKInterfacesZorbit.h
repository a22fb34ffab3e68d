#pragma once

#include <functional>
#include <optional>
#include <string>

// The game's bridge to the maker's cash-out service. Requests that take time answer by message to the
// named object and method ("1" success). The getters turn a missing answer or the service's "-1" into
// -1 for numbers and "" for the currency symbol and country.
class CompanySDKInterfacesZorbit {
public:
    // The keys and secrets go to the service only; they are never logged or stored.
    static void Init(const std::string& cid, const std::string& dataChannel, int idFor105, int userFrom,
                     const std::string& apiKey, const std::string& apiSecret, bool enableLog, bool testServer,
                     const std::string& apiKeyForUpload, const std::string& apiSecretForUpload);
    static bool IsSDKReady();

    // The service's screens; onClose runs once the screen is gone.
    static void OpenCashOut(std::function<void()> onClose = {});
    static void OpenDetail(std::function<void()> onClose = {});
    static void OpenGiftCard(std::function<void()> onClose = {});

    // Answer "OnUpdateUserInfoFinish"-style to objectName.methodName; then the four getters below.
    static void UpdateUserInfo(const std::string& objectName, const std::string& methodName);
    static double GetCash();
    // Negative points read as -1.
    static int GetCoin();
    static std::string GetCurrencyFlag();
    static std::string GetCountry();

    static void UpdateCurrencyInfo(const std::string& objectName, const std::string& methodName);
    static double GetDollarCurrencyRate();
    static double GetScale();
    static double GetLocalCurrency();

    // Answers "0" (nothing granted) or "<sequence>,<4 cash | 5 points>,<content>".
    static void LaunchEvent(int sequence, const std::string& objectName, const std::string& methodName);
    static void UploadZorbitStatistics(int id, const std::string& sender, const std::string& tab,
                                       const std::string& pos, const std::string& associatedObj);

    // "12.5" → 12.5; a missing text, "-1" or anything that is not a whole decimal number → -1.
    static double ParseAnswer(const std::optional<std::string>& text);
};
