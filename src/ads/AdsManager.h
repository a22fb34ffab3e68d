#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/outside/IAdMediationService.h"

// Wraps the ad mediation service for one interstitial and one rewarded-video unit, on the persistent
// object "AdsManager" made on first use. Loads both units, reloads each after it has been shown, retries
// failed loads 6 s later, and turns the network's events into one finish or fail callback for the game.
// Network events only set flags; the callbacks run from Update, at least one frame later (a rewarded
// video's 0.25 s after it closes). Every request, load result, show and click is reported (protocol 105).
class AdsManager : public Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kObjectName = "AdsManager";
    static constexpr float kRetryLoadSeconds = 6.0f;
    static constexpr float kRewardCloseSeconds = 0.25f;
    static constexpr float kResumeFixSeconds = 0.5f;

    // The manager once made; Instance() makes it (nullptr when no engine runs).
    static AdsManager* instance;
    static AdsManager* Instance();

    // Tests and other networks: the service init() uses instead of the local simulator. Before init().
    void UseMediation(std::unique_ptr<IAdMediationService> service);
    IAdMediationService* mediation() const { return mMediation.get(); }

    // Sets the SDK key, starts the network and subscribes to its events.
    void init(const std::string& appid);
    void addInterstitialId(const std::string& adid);
    void addRewardedVideoId(const std::string& adid);
    void LoadInterstitial(const std::string& adid);
    void LoadRewardedAd(const std::string& adid);

    bool isRewardedVideoValid(const std::string& adid);
    bool isInterstitialValid(const std::string& adid);
    // Shows the interstitial when it is ready (finish then runs once it ends); otherwise does nothing.
    void interstitialAds(const std::string& adid, Callback finish);
    // Shows the rewarded video when it is ready; finish runs after a close with the reward, fail after
    // one without.
    void rewardedVideo(const std::string& adid, Callback finish, Callback fail);

    void Update() override;
    // Hands the network the frame's game time, so its due events come out between frames.
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    Callback onAdsFinishDelegate;
    Callback onAdsFailDelegate;
    std::vector<std::string> FailLoadIADIDs;
    std::vector<std::string> FailLoadRADIDs;
    int IDForProtocol105 = 0;
    std::string IADID;
    std::string RADID;
    bool ShowingIAD = false;
    bool ShowingRAD = false;
    bool needRewardWhenVideoClose = false;
    bool needRunOnAdsFinish = false;
    bool needRunOnAdsFail = false;
    bool NeedRunAfterRewardAdClosed = false;

private:
    void OnMediationEvent(AdEvent event, const std::string& adid);
    void Report105(const std::string& operationCode, const std::string& adid, const char* entrance,
                   const std::string& adResult = "");
    void RunFinish();
    void RunFail();
    void StartRetries();
    IAdMediationService& Mediation();

    Routine IAfterRewardAdClosed();
    Routine IFixAfterResume();
    Routine IRetryLoadInterstitial(std::string adid);
    Routine IRetryLoadRewardedAd(std::string adid);

    std::unique_ptr<IAdMediationService> mMediation;
};
