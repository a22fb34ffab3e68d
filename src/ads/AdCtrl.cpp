/*
 * Passes the advert requests of game screens on to AdsManager, which is looked up again for each
 * request and may be absent. Start claims the static instance and hands over the key and both unit
 * ids. The rewarded and lucky-draw paths check that their advert is ready first, while
 * ShowDynamicAd asks without checking.
 */
#include "ads/AdCtrl.h"

#include <utility>

#include "ads/AdsHelper.h"
#include "ads/AdsManager.h"
#include "ads/NetErrorPanel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

AdCtrl* AdCtrl::instance = nullptr;
bool AdCtrl::m_isInited = false;

void AdCtrl::Awake() {
    lastAdsShowTime = NowSeconds();
}

void AdCtrl::Start() {
    // A second facade object finds the first one in place and stays idle.
    if (m_isInited) return;
    instance = this;
    m_isInited = true;
    DontDestroyOnLoad(gameObject());

    AdsManager* ads = AdsManager::Instance();
    // The facade stays claimed without a manager, and the show methods test for one themselves.
    if (!ads) return;
    ads->init(AdsHelper::AD_SDK_KEY());
    ads->addRewardedVideoId(AdsHelper::REWARDVIDEO_ID());
    ads->addInterstitialId(AdsHelper::INTERSTITIAL_ID());
}

void AdCtrl::OnDestroy() {
    // Destroying an idle second facade must not clear the first one's claim.
    if (instance != this) return;
    instance = nullptr;
    m_isInited = false;
}

void AdCtrl::ShowDynamicAd(Callback finish) {
    // Without a manager, finish is dropped uncalled.
    if (AdsManager* ads = AdsManager::Instance())
        ads->interstitialAds(AdsHelper::INTERSTITIAL_ID(), std::move(finish));
}

void AdCtrl::ShowContinueAds(Callback finish) {
    AdsManager* ads = AdsManager::Instance();
    const std::string unit = AdsHelper::REWARDVIDEO_ID();
    if (!ads || !ads->isRewardedVideoValid(unit)) {
        NetErrorPanel::ShowPanel();
        return;
    }
    // Closing the video early pays nothing: the fail side does nothing at all.
    ads->rewardedVideo(unit, std::move(finish), [] {});
}

void AdCtrl::ShowLuckyDrawAds(Callback finish) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->isInterstitialValid(AdsHelper::INTERSTITIAL_ID())) {
        NetErrorPanel::ShowPanel();
        return;
    }
    ShowDynamicAd(std::move(finish));
}

void AdCtrl::ShowBannerAd(bool show) {
    Debug::Log(show ? "banner advert: show (none)" : "banner advert: hide");
}
