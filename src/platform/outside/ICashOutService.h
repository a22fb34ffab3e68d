#pragma once

#include <functional>
#include <optional>
#include <string>

// The maker's cash-out service: keeps a money user's cash and points on the maker's side and shows its own
// cash-out screens. Requests that take time answer later by message to the named object and method with
// one text ("1" success). Getters give nullopt when the service has no answer at all; "-1" is the
// service's own "unknown".
class ICashOutService {
public:
    virtual ~ICashOutService() = default;

    // The keys and secrets are held in memory for the service's own use; never logged or stored.
    virtual void Init(const std::string& cid, const std::string& dataChannel, int idFor105, int userFrom,
                      const std::string& apiKey, const std::string& apiSecret, bool enableLog,
                      bool testServer, const std::string& apiKeyForUpload,
                      const std::string& apiSecretForUpload) = 0;
    virtual bool IsSDKReady() = 0;

    // The service's screens; onClose runs when the screen is gone.
    virtual void OpenCashOut(std::function<void()> onClose) = 0;
    virtual void OpenDetail(std::function<void()> onClose) = 0;
    virtual void OpenGiftCard(std::function<void()> onClose) = 0;

    // Refreshes the balance; the getters below read what the last refresh brought.
    virtual void UpdateUserInfo(const std::string& objectName, const std::string& methodName) = 0;
    virtual std::optional<std::string> GetCash() = 0;
    virtual std::optional<int> GetCoin() = 0;
    virtual std::optional<std::string> GetCurrencyFlag() = 0;
    virtual std::optional<std::string> GetCountry() = 0;

    virtual void UpdateCurrencyInfo(const std::string& objectName, const std::string& methodName) = 0;
    virtual std::optional<std::string> GetDollarCurrencyRate() = 0;
    virtual std::optional<std::string> GetScale() = 0;
    virtual std::optional<std::string> GetLocalCurrency() = 0;

    // Asks for the reward of event number sequence; answers "0" or "<sequence>,<type>,<content>".
    virtual void LaunchEvent(int sequence, const std::string& objectName, const std::string& methodName) = 0;
    virtual void UploadZorbitStatistics(int id, const std::string& sender, const std::string& tab,
                                        const std::string& pos, const std::string& associatedObj) = 0;

    // Called once a frame with the game time, so answers that are due can go out.
    virtual void Pump(double now) { (void)now; }
};
