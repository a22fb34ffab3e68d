#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/AnalyticsLog.h"
#include "platform/outside/CashOutBalance.h"
#include "platform/outside/ICashOutService.h"

// Local cash-out service. It keeps its own persisted balance, answers requests by message after a
// latency of game time, and can be told to fail (every Nth request, or all of them while the network is
// down). Answers: "1" / "0" for the two refreshes; "0" or "<sequence>,4,<dollars>" (cash) /
// "<sequence>,5,<points>" for a launch event, which credits the reward of that event number to the
// balance when the answer goes out. The getters read what the last successful refresh brought: "-1"
// after a failed one (or before any), nothing at all before Init. The screens are not drawn yet: opening
// one is logged and its close callback runs at once.
class CashOutSimulator : public ICashOutService {
public:
    // What an event number is worth; the lookup gives nullopt for numbers that grant nothing.
    struct EventReward {
        bool isCash = true;
        double amount = 0;  // dollars for cash, points otherwise
    };

    struct Config {
        std::filesystem::path balanceFile;  // empty: the balance lives in memory only
        double latencySeconds = 0.5;
        int failEvery = 0;  // 0 never, 1 every request, N every Nth request
        bool ready = true;
        bool requireKeys = false;   // not ready unless Init brought non-empty keys
        bool redeemOnOpen = false;  // opening the cash-out screen withdraws what can be withdrawn
        std::string currencyFlag = "$";
        std::string country = "US";
        double localCurrency = 1;  // units of the player's currency per dollar
        double dollarRate = 1;
        double scale = 1;
    };

    struct Links {
        std::function<void(const std::string& objectName, const std::string& methodName,
                           const std::string& text)>
            send;
        std::function<double()> gameTime;
        std::function<std::optional<EventReward>(int sequence)> rewards;
        std::function<bool()> networkReachable;
        std::shared_ptr<AnalyticsLog> log;
    };

    // A withdrawal takes the whole cash balance once it reaches this many dollars, and the same for points.
    static constexpr double kMinCashOutDollars = 100;
    static constexpr int64_t kMinCashOutPoints = 9'000'000;

    CashOutSimulator(Config config, Links links);

    void Init(const std::string& cid, const std::string& dataChannel, int idFor105, int userFrom,
              const std::string& apiKey, const std::string& apiSecret, bool enableLog, bool testServer,
              const std::string& apiKeyForUpload, const std::string& apiSecretForUpload) override;
    bool IsSDKReady() override;

    void OpenCashOut(std::function<void()> onClose) override;
    void OpenDetail(std::function<void()> onClose) override;
    void OpenGiftCard(std::function<void()> onClose) override;

    void UpdateUserInfo(const std::string& objectName, const std::string& methodName) override;
    std::optional<std::string> GetCash() override;
    std::optional<int> GetCoin() override;
    std::optional<std::string> GetCurrencyFlag() override;
    std::optional<std::string> GetCountry() override;

    void UpdateCurrencyInfo(const std::string& objectName, const std::string& methodName) override;
    std::optional<std::string> GetDollarCurrencyRate() override;
    std::optional<std::string> GetScale() override;
    std::optional<std::string> GetLocalCurrency() override;

    void LaunchEvent(int sequence, const std::string& objectName, const std::string& methodName) override;
    void UploadZorbitStatistics(int id, const std::string& sender, const std::string& tab,
                                const std::string& pos, const std::string& associatedObj) override;

    void Pump(double now) override;

    // Withdraws the cash balance when it reaches kMinCashOutDollars and the points when they reach
    // kMinCashOutPoints, as a player cashing out would.
    void Redeem();

    const CashOutBalance& Balance() const { return mBalance; }
    // Screens opened so far, e.g. "openCashOut".
    const std::vector<std::string>& OpenedScreens() const { return mOpenedScreens; }
    size_t PendingAnswers() const { return mPending.size(); }

    // "12.5", "0", "0.000001": up to six decimals, no trailing zeros.
    static std::string FormatDecimal(double value);

private:
    enum class Request { UserInfo, CurrencyInfo, Launch };
    struct Pending {
        double due;
        Request request;
        int sequence;
        bool fails;
        std::string objectName;
        std::string methodName;
    };
    struct UserInfo {
        std::string cash;
        int coin;
    };
    struct CurrencyInfo {
        std::string dollarRate;
        std::string scale;
        std::string localCurrency;
    };

    void Queue(Request request, int sequence, const std::string& objectName, const std::string& methodName);
    std::string Answer(const Pending& pending);
    std::string AnswerLaunch(int sequence);
    void OpenScreen(const char* name, std::function<void()> onClose);

    Config mConfig;
    Links mLinks;
    CashOutBalance mBalance;
    bool mInitialised = false;
    bool mHasKeys = false;
    // Held for the service; never logged or written.
    std::string mApiKey, mApiSecret, mApiKeyForUpload, mApiSecretForUpload;
    long mRequests = 0;
    std::deque<Pending> mPending;
    std::optional<UserInfo> mUserInfo;
    std::optional<CurrencyInfo> mCurrencyInfo;
    std::vector<std::string> mOpenedScreens;
};
