#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/outside/IStoreService.h"

// Connects the shop to the phone's store, on the persistent object "IAPManager" created on first use:
// registers every shop pack as a product, starts purchases and runs each one's outcome callbacks.
//
// A paid purchase is never lost and never granted twice. Whenever the store reports a purchase, its
// goods go into the wallet and its transaction id into the saved set of granted ones, and the store is
// flushed to disk, all before the store hears "complete"; a transaction already in the set is answered
// complete without granting again. A purchase the store reports without a request of this run (left
// from a run that ended during the payment, or restored) is granted through the same path by its
// product id. Purchases that overlap are told apart by product and transaction: each request is paired
// with the first new transaction of its product and runs its own callbacks.
class IAPManager : public Behaviour, public IStoreListener {
public:
    using RestoreCallback = std::function<void(const std::string& productId)>;
    using Outcome = std::function<void()>;
    using Failure = std::function<void(PurchaseFailure why)>;
    // Puts a product's goods into the wallet; false for a product the shop does not sell.
    using GrantAction = std::function<bool(const std::string& productId)>;

    static constexpr const char* kGrantedKey = "iap_granted_transactions";
    // How many granted transaction ids are kept; the store reports only unfinished ones, so the newest
    // few are all that can come back.
    static constexpr std::size_t kGrantedKept = 200;

    // The manager, created on first use.
    static IAPManager* Instance();

    // Starts the store with every shop pack; configAfterRestore runs, after the grant, for a purchase
    // the store reports without a request from this run.
    void init(RestoreCallback configAfterRestore);
    // Starts buying store product id; the store asks the player to confirm first. onIAPSuccess runs once
    // the goods are in the wallet; onIAPFail when the player cancels, the store declines or is not ready.
    void iap(const std::string& id, Outcome onIAPSuccess, Failure onIAPFail);

    // The grant for a product; the shop's packs by default.
    void SetGrantAction(GrantAction grant) { grantAction = std::move(grant); }
    static bool IsGranted(const std::string& transactionId);

    // Store listener.
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseAnswer ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) override;

    void OnDestroy() override;

    RestoreCallback ConfigAfterRestore;
    // The store service is ready.
    bool Initialized = false;
    // A purchase started by iap is waiting for the store.
    bool IsPurchase = false;
    static int IDForProtocol59();

private:
    struct Request {
        std::string productId;
        Outcome onSuccess;
        Failure onFail;
    };

    static IAPManager*& Current();
    static std::vector<std::string> LoadGranted();
    // The store's confirmation in the player's language, with the pack's name and price.
    static StorePurchaseSheet SheetFor(const std::string& productId);
    // Goods in, transaction id saved, store flushed; false when nothing could be granted.
    bool Grant(const StorePurchase& purchase);
    void ReportGranted(const StorePurchase& purchase);
    static void Upload59(const std::string& operationCode, int result, const std::string& productId,
                         const std::string& position);

    GrantAction grantAction;
    std::vector<Request> requests;
};
