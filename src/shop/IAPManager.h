#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"

// Connects the shop to the store purchase service, on the persistent object "IAPManager" created on
// first use. For now only its start; the purchase work adds products, purchases and their reports.
class IAPManager : public Behaviour {
public:
    using RestoreCallback = std::function<void(const std::string& productId)>;

    // The manager, created on first use.
    static IAPManager* Instance();

    // Starts the store service; configAfterRestore runs for a purchase the store reports without a
    // request from this run.
    void init(RestoreCallback configAfterRestore);

    void OnDestroy() override;

    RestoreCallback ConfigAfterRestore;
    // The store service is ready.
    bool Initialized = false;

private:
    static IAPManager*& Current();
};
