#pragma once

#include <functional>
#include <string>

// What the advert network tells the game about one ad unit. Every event carries the unit id.
enum class AdEvent {
    InterstitialLoaded,
    InterstitialLoadFailed,
    InterstitialDisplayed,
    InterstitialHidden,
    InterstitialDisplayFailed,
    InterstitialClicked,
    RewardedLoaded,
    RewardedLoadFailed,
    RewardedDisplayed,
    RewardedClicked,
    RewardedReceivedReward,
    RewardedHidden,
    RewardedDisplayFailed,
};

const char* AdEventName(AdEvent event);

// The ad mediation service: loads interstitial and rewarded-video units and shows them over the game.
// Loads and shows answer later through the subscribed listener, always on the game thread from Pump,
// never from inside the call that asked.
class IAdMediationService {
public:
    using Listener = std::function<void(AdEvent event, const std::string& adUnitId)>;

    virtual ~IAdMediationService() = default;

    // The SDK key is held for the service's own use; never logged or stored.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    // One listener receives every event; a new one replaces the old.
    virtual void Subscribe(Listener listener) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    // An advert is on screen right now (the game must not take it for ended because it got the focus
    // back).
    virtual bool IsShowingAd() const { return false; }

    // Called once a frame with the game time; due events go out to the listener from here.
    virtual void Pump(double now) { (void)now; }
};
