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

// Why a purchase did not go through: the player said no on the store's confirmation, the payment was
// declined, or the store could not sell it (not ready, unknown product).
enum class PurchaseFailure { Cancelled, Declined, Unavailable };

// How the store's confirmation reads: the product as the shop names and prices it, and the labels, all
// in the player's language. A phone's store writes its own sheet; the simulator shows this one. Empty
// fields keep the simulator's own words.
struct StorePurchaseSheet {
    std::string heading;
    std::string title;
    std::string price;
    std::string confirm;
    std::string cancel;
};

// What the store tells the game; every call comes on the game thread, between frames.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A paid purchase: one the game asked for, one left unfinished by an earlier run, or one restored.
    // The same transaction may be reported more than once.
    virtual PurchaseAnswer ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) = 0;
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
    // Starts the payment of a product: the store asks the player to confirm, then charges; the answer
    // comes through the listener.
    virtual void InitiatePurchase(const std::string& productId, const StorePurchaseSheet& sheet) = 0;

    // Called once a frame with the game time, so answers that are due can go out.
    virtual void Pump(double now) { (void)now; }
};
