#pragma once

#include <string>
#include <vector>

// One purchase as the phone's store reports it: what was bought and the store's id of that payment.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

// How the game answers a reported purchase. Complete lets the store consume it: only say so once the
// goods are safely stored. Pending keeps it at the store, which reports it again at the next start.
enum class PurchaseAnswer { Complete, Pending };

// What the store tells the game; every call comes on the game thread, between frames.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A paid purchase: one the game asked for, one left unfinished by an earlier run, or one restored.
    // The same transaction may be reported more than once.
    virtual PurchaseAnswer ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The phone's store for consumable products.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    // Registers the products and the listener; the store says later whether it is ready, then reports
    // every purchase it still holds unfinished.
    virtual void Initialize(const std::vector<std::string>& productIds, IStoreListener* listener) = 0;
    // The listener is going away: nothing more is reported to it.
    virtual void Detach(IStoreListener* listener) = 0;
    // Starts the payment of a product; the answer comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;

    // Called once a frame with the game time, so answers that are due can go out.
    virtual void Pump(double now) { (void)now; }
};
