#pragma once

#include <filesystem>
#include <memory>

#include "platform/outside/IAttributionService.h"
#include "platform/outside/ICashOutService.h"
#include "platform/outside/ICrossPromotionService.h"
#include "platform/outside/IDeviceService.h"
#include "platform/outside/IProcessKeeperService.h"
#include "platform/outside/IStatisticsService.h"
#include "platform/outside/IStoreService.h"

// Where the game finds the outside world: the maker's statistics, attribution, cross-promotion, process
// keeper and cash-out services, and the device. Configure installs the local simulators, set up from the
// settings; tests install their own doubles. Used before Configure (or after Shutdown), every service is
// a simulator that writes no file.
//
// Timed answers (the cash-out service's) are pumped once a frame, in LateUpdate, by a small persistent
// object "OutsideServices" (ServicePump). Configure and every use of CashOut() make it when an engine is
// running and the object is missing; answers that fall due go out by SendMessage and are delivered at
// the start of the next frame. Latencies and the attribution switch count game time (Time::time()).
class OutsideServices {
public:
    // Declares the simulators' settings with their defaults; call before Settings::Load.
    static void DeclareSettings();
    // Installs the local simulators, reading their settings (after Settings::Load). Reports go to
    // <dataDir>/analytics.jsonl and the cash-out balance to <dataDir>/cashout.json.
    static void Configure(const std::filesystem::path& dataDir);
    // Drops every service (and its pending answers); the defaults take over again.
    static void Shutdown();

    static IStatisticsService& Statistics();
    static IAttributionService& Attribution();
    static ICrossPromotionService& CrossPromotion();
    static IProcessKeeperService& ProcessKeeper();
    static IDeviceService& Device();
    static ICashOutService& CashOut();
    // The phone's store; the simulator keeps its unfinished purchases in <dataDir>/store.json.
    static IStoreService& Store();
    // The store if one is set up, without making one.
    static IStoreService* StoreIfAny();

    // Test doubles and other implementations; a null pointer puts the default back.
    static void InstallStatistics(std::unique_ptr<IStatisticsService> service);
    static void InstallAttribution(std::unique_ptr<IAttributionService> service);
    static void InstallCrossPromotion(std::unique_ptr<ICrossPromotionService> service);
    static void InstallProcessKeeper(std::unique_ptr<IProcessKeeperService> service);
    static void InstallDevice(std::unique_ptr<IDeviceService> service);
    static void InstallCashOut(std::unique_ptr<ICashOutService> service);
    static void InstallStore(std::unique_ptr<IStoreService> service);

    // Windowed runs: links open in the desktop's browser or mail program (headless runs only log them).
    static void SetOpenLinksOnDesktop(bool open);

    // Hands due answers out; the pump object calls it once a frame. Makes the pump if it is missing.
    static void Pump();
    static void EnsurePump();
};
