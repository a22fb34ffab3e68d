/*
 * Takes one interstitial and one rewarded video through load, show and close, and hands the
 * outcome to a callback the game left in a slot. init() comes first so that events are heard;
 * adding the two unit ids then starts their first loads. LateUpdate pumps the network, whose
 * events reach OnMediationEvent() and raise flags, and Update lowers those flags and runs the
 * callbacks or starts the timed routines. Both kinds of advert share one finish slot, so storing a
 * new callback drops the one before.
 */
#include "ads/AdsManager.h"

#include <utility>

#include "core/GlobalConfig.h"
#include "core/PropCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/outside/AdMediationSimulator.h"
#include "services/CompanySDKInterfaces.h"

AdsManager* AdsManager::instance = nullptr;

namespace {

constexpr const char* kInterstitialForm = "2";
constexpr const char* kRewardedForm = "4";
constexpr const char* kRelatedObject = "50";

}  // namespace

AdsManager* AdsManager::Instance() {
    if (!instance && Engine::Current()) {
        GameObject* object = GameObject::Create(kObjectName);
        if (!object) return nullptr;
        DontDestroyOnLoad(object);
        instance = object->AddComponent<AdsManager>();
        instance->IDForProtocol105 = GlobalConfig::ID_105();
    }
    return instance;
}

void AdsManager::OnDestroy() {
    // Cleared only by the object it points to, so Instance() can make a new manager later without
    // handing out a destroyed one.
    if (instance == this) instance = nullptr;
}

// A service swapped in after init() would have no key, start or subscription, since init() gives
// these only to the service it finds.
void AdsManager::UseMediation(std::unique_ptr<IAdMediationService> service) {
    mMediation = std::move(service);
}

IAdMediationService& AdsManager::Mediation() {
    if (!mMediation) {
        mMediation = std::make_unique<AdMediationSimulator>(AdMediationSimulator::ConfigFromSettings(),
                                                            AdMediationSimulator::DefaultLinks());
    }
    return *mMediation;
}

// ---- Requests -------------------------------------------------------------------------------------

void AdsManager::init(const std::string& appid) {
    IAdMediationService& mediation = Mediation();
    mediation.SetSdkKey(appid);
    mediation.Initialize();
    mediation.Subscribe([this](AdEvent event, const std::string& adid) { OnMediationEvent(event, adid); });
}

void AdsManager::addInterstitialId(const std::string& adid) {
    // Kept because IFixAfterResume() reloads the unit without an event to tell it the id.
    IADID = adid;
    LoadInterstitial(adid);
}

void AdsManager::addRewardedVideoId(const std::string& adid) {
    RADID = adid;
    LoadRewardedAd(adid);
}

void AdsManager::LoadInterstitial(const std::string& adid) {
    // Reported before the call, so the request precedes its result in the reports even if the
    // service answers at once.
    Report105("ad_requst", adid, kInterstitialForm);
    Mediation().LoadInterstitial(adid);
}

void AdsManager::LoadRewardedAd(const std::string& adid) {
    Report105("ad_requst", adid, kRewardedForm);
    Mediation().LoadRewardedAd(adid);
}

bool AdsManager::isRewardedVideoValid(const std::string& adid) {
    return Mediation().IsRewardedAdReady(adid);
}

// Only a readiness check: an interstitial counts as showing once it is really shown. Marking it on
// every check would let a later return to the front "finish" an advert that never played and run
// whatever finish callback another advert left behind.
bool AdsManager::isInterstitialValid(const std::string& adid) {
    return Mediation().IsInterstitialReady(adid);
}

void AdsManager::interstitialAds(const std::string& adid, Callback finish) {
    if (!isInterstitialValid(adid)) return;
    // Set before the show call, so an event raised inside it already finds the flag and the
    // callback. When the advert is not ready, the return above leaves an earlier request's
    // callback in place and drops this one.
    ShowingIAD = true;
    onAdsFinishDelegate = std::move(finish);
    Mediation().ShowInterstitial(adid);
}

void AdsManager::rewardedVideo(const std::string& adid, Callback finish, Callback fail) {
    ShowingRAD = true;
    // A reward left over from an earlier video would otherwise pay for this one even if it is
    // closed early.
    needRewardWhenVideoClose = false;
    onAdsFinishDelegate = std::move(finish);
    onAdsFailDelegate = std::move(fail);
    if (!isRewardedVideoValid(adid)) return;
    Mediation().ShowRewardedAd(adid);
    PropCtrl::AddPlayAdCounts();
}

// ---- Network events -------------------------------------------------------------------------------

void AdsManager::OnMediationEvent(AdEvent event, const std::string& adid) {
    switch (event) {
        case AdEvent::InterstitialLoaded:
            Report105("ad_requst_re", adid, kInterstitialForm, "1");
            break;
        case AdEvent::InterstitialLoadFailed:
            FailLoadIADIDs.push_back(adid);
            Report105("ad_requst_re", adid, kInterstitialForm, "-1");
            break;
        case AdEvent::InterstitialDisplayed:
            break;
        case AdEvent::InterstitialHidden:
        case AdEvent::InterstitialDisplayFailed:
            // A failed display ends like a close, so the finish callback still runs and the game
            // goes on; only a real close is reported as a show.
            LoadInterstitial(adid);
            ShowingIAD = false;
            ShowingRAD = false;
            needRunOnAdsFinish = true;
            if (event == AdEvent::InterstitialHidden) Report105("f000", adid, kInterstitialForm);
            break;
        case AdEvent::InterstitialClicked:
            Report105("a000", adid, kInterstitialForm);
            break;
        case AdEvent::RewardedLoaded:
            Report105("ad_requst_re", adid, kRewardedForm, "1");
            break;
        case AdEvent::RewardedLoadFailed:
            FailLoadRADIDs.push_back(adid);
            Report105("ad_requst_re", adid, kRewardedForm, "-1");
            break;
        case AdEvent::RewardedDisplayed:
            Report105("f000", adid, kRewardedForm);
            break;
        case AdEvent::RewardedClicked:
            Report105("a000", adid, kRewardedForm);
            break;
        case AdEvent::RewardedReceivedReward:
            // Only noted here: payment waits for the close, after which IAfterRewardAdClosed()
            // reads this flag.
            needRewardWhenVideoClose = true;
            break;
        case AdEvent::RewardedHidden:
        case AdEvent::RewardedDisplayFailed:
            // The next video is requested at once, while the choice between finish and fail is
            // left to the routine that Update starts.
            LoadRewardedAd(adid);
            NeedRunAfterRewardAdClosed = true;
            break;
    }
}

void AdsManager::Report105(const std::string& operationCode, const std::string& adid, const char* entrance,
                           const std::string& adResult) {
    CompanySDKInterfaces::Statistics::Upload105Statistics(IDForProtocol105, operationCode, adid, "", entrance,
                                                          kRelatedObject, adResult);
}

// ---- Frame work -----------------------------------------------------------------------------------

void AdsManager::Update() {
    // Each flag is lowered before its work, so a callback that raises it again is not lost. Finish
    // goes first: if both flags are up in one frame, RunFinish() empties both slots and RunFail()
    // finds nothing to call.
    if (needRunOnAdsFinish) {
        needRunOnAdsFinish = false;
        RunFinish();
    }
    if (needRunOnAdsFail) {
        needRunOnAdsFail = false;
        RunFail();
    }
    if (NeedRunAfterRewardAdClosed) {
        NeedRunAfterRewardAdClosed = false;
        StartRoutine(IAfterRewardAdClosed());
    }
    StartRetries();
}

void AdsManager::LateUpdate() {
    // Uses mMediation directly, because Mediation() would build the simulator for a manager that
    // has no service yet.
    if (mMediation) mMediation->Pump(Time::timeAsDouble());
}

// An advert ends one way only: whichever callback runs, the other one of the same request goes too, so
// a video closed early can never pay later through a stale finish callback. The slots are emptied
// before the call, so a callback that asks for the next advert keeps its own.
void AdsManager::RunFinish() {
    Callback finish = std::move(onAdsFinishDelegate);
    onAdsFinishDelegate = nullptr;
    onAdsFailDelegate = nullptr;
    if (finish) finish();
}

void AdsManager::RunFail() {
    Callback fail = std::move(onAdsFailDelegate);
    onAdsFailDelegate = nullptr;
    onAdsFinishDelegate = nullptr;
    if (fail) fail();
}

void AdsManager::StartRetries() {
    if (!FailLoadIADIDs.empty()) {
        std::vector<std::string> ids;
        // Taken out whole, so each failure gets one routine and the next Update does not start it
        // again. A load that fails at 10 s is asked for again at about 16 s.
        ids.swap(FailLoadIADIDs);
        for (std::string& id : ids)
            StartRoutine(IRetryLoadInterstitial(std::move(id)));
    }
    if (!FailLoadRADIDs.empty()) {
        std::vector<std::string> ids;
        ids.swap(FailLoadRADIDs);
        for (std::string& id : ids)
            StartRoutine(IRetryLoadRewardedAd(std::move(id)));
    }
}

void AdsManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) StartRoutine(IFixAfterResume());
}

// ---- Routines -------------------------------------------------------------------------------------

Routine AdsManager::IAfterRewardAdClosed() {
    // The reward event may come just after the close, so the choice waits: a video closed at 10.00
    // s and rewarded at 10.10 s is judged at about 10.25 s and ends in finish.
    co_await WaitSeconds{kRewardCloseSeconds};
    if (needRewardWhenVideoClose) {
        needRewardWhenVideoClose = false;
        ShowingIAD = false;
        ShowingRAD = false;
        needRunOnAdsFinish = true;
    } else {
        needRunOnAdsFail = true;
    }
}

// Ends an advert whose close never came: an interstitial counts as watched, a rewarded video as not.
Routine AdsManager::IFixAfterResume() {
    co_await WaitSeconds{kResumeFixSeconds};
    // The focus came back while the advert still plays (the window was left for a moment): its own
    // close is still to come.
    if (mMediation && mMediation->IsShowingAd()) co_return;
    if (ShowingRAD) {
        ShowingRAD = false;
        LoadRewardedAd(RADID);
        needRunOnAdsFail = true;
    }
    // An interstitial that closed normally lowered this flag in OnMediationEvent(), so one still
    // marked here had no close event. The load below stands in for the reload that event would
    // have made.
    if (ShowingIAD) {
        ShowingIAD = false;
        LoadInterstitial(IADID);
        ShowingRAD = false;
        needRunOnAdsFinish = true;
    }
}

// The id is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine AdsManager::IRetryLoadInterstitial(std::string adid) {
    co_await WaitSeconds{kRetryLoadSeconds};
    LoadInterstitial(adid);
}

Routine AdsManager::IRetryLoadRewardedAd(std::string adid) {
    co_await WaitSeconds{kRetryLoadSeconds};
    LoadRewardedAd(adid);
}
