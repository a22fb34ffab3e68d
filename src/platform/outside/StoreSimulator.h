#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/outside/IStoreService.h"

// A phone store on this machine. A purchase is paid the moment it starts: it is written at once, as
// unfinished, to the store's own file (store.json in the data directory), and stays there until the
// game answers Complete; everything still unfinished is reported again after the next start. Answers
// come after a delay of game time. By setting it can refuse to start, decline every payment, report
// each purchase twice, or keep a paid purchase until the next start (as a phone does when the game is
// closed during the payment). Transaction ids count up and survive restarts.
class StoreSimulator : public IStoreService {
public:
    struct Config {
        bool ready = true;              // false: the store never becomes ready
        double delaySeconds = 0.5;      // before the store says it is ready and before each answer
        bool failPurchases = false;     // every payment is declined
        bool answerTwice = false;       // every purchase is reported twice
        bool finishAtNextStart = false; // a payment is reported only after the next start
    };

    // Declares the settings (STORE_READY, STORE_DELAY_SECONDS, STORE_FAIL, STORE_ANSWER_TWICE,
    // STORE_FINISH_AT_NEXT_START) and reads them.
    static void DeclareSettings();
    static Config ConfigFromSettings();

    // An empty path keeps the store in memory only. A damaged file is moved aside with a warning.
    explicit StoreSimulator(Config config, std::filesystem::path file = {});

    void Initialize(const std::vector<std::string>& productIds, IStoreListener* listener) override;
    void Detach(IStoreListener* listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void Pump(double now) override;

    // Paid purchases not yet answered Complete.
    const std::vector<StorePurchase>& Unfinished() const { return mUnfinished; }
    Config& config() { return mConfig; }

private:
    struct Due {
        double at = 0;
        enum class Kind { Ready, Report, Fail } kind = Kind::Ready;
        StorePurchase purchase;
    };
    void Deliver(const Due& due);
    void Report(const StorePurchase& purchase);
    void Load();
    void Save() const;

    Config mConfig;
    std::filesystem::path mFile;
    IStoreListener* mListener = nullptr;
    std::set<std::string> mProducts;
    std::vector<StorePurchase> mUnfinished;
    std::vector<Due> mDue;
    long long mNextTransaction = 1;
    double mNow = 0;
    bool mReady = false;
};
