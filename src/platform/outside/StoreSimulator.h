#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/outside/IStoreService.h"

class StoreSheetOverlay;

// A phone store on this machine. A purchase first asks the player: a confirmation sheet comes up over
// the game (when an engine runs; without one, PressConfirm and PressCancel answer it), one purchase at a
// time, others waiting their turn. Cancel charges nothing and reports the purchase as cancelled. Confirm
// pays it: it is written at once, as unfinished, to the store's own file (store.json in the data
// directory), and stays there until the game answers Complete; everything still unfinished is reported
// again after the next start. Answers come after a delay of game time. By setting it can refuse to
// start, decline every payment, report each purchase twice, or keep a paid purchase until the next
// start (as a phone does when the game is closed during the payment). Transaction ids count up and
// survive restarts.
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
    ~StoreSimulator() override;

    void Initialize(const std::vector<std::string>& productIds, IStoreListener* listener) override;
    void Detach(IStoreListener* listener) override;
    void InitiatePurchase(const std::string& productId, const StorePurchaseSheet& sheet) override;
    void Pump(double now) override;

    // The player's answer to the confirmation on screen; nothing when none is up.
    void PressConfirm();
    void PressCancel();
    // Purchases waiting for the player's answer, the one on screen first.
    std::size_t AwaitingConfirmation() const { return mAsking.size(); }
    // The confirmation sheet on screen, or nullptr (also when no engine runs).
    StoreSheetOverlay* overlay() const { return mOverlay.get(); }

    // Paid purchases not yet answered Complete.
    const std::vector<StorePurchase>& Unfinished() const { return mUnfinished; }
    Config& config() { return mConfig; }

private:
    struct Due {
        double at = 0;
        enum class Kind { Ready, Report, Fail } kind = Kind::Ready;
        StorePurchase purchase;
        PurchaseFailure failure = PurchaseFailure::Unavailable;
    };
    struct Asking {
        std::string productId;
        StorePurchaseSheet sheet;
    };
    void Pay(const std::string& productId);
    void Answered();
    void ShowSheet();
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
    std::deque<Asking> mAsking;
    std::unique_ptr<StoreSheetOverlay> mOverlay;
    // The sheet's buttons hold this weakly: a tap after the simulator is gone does nothing.
    std::shared_ptr<StoreSimulator*> mSelf = std::make_shared<StoreSimulator*>(this);
    long long mNextTransaction = 1;
    double mNow = 0;
    bool mReady = false;
};
