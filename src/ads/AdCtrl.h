#pragma once

#include "ads/AdsControllerInGame.h"

// The advert facade that game screens call, living on the scene-independent object "adctrl" that the
// start-up creates: a rewarded video whose callback grants the reward, an interstitial before a
// lucky-draw game, and the scene-change interstitial of the base. When the wanted advert is not ready
// it shows the scene's network-error panel and the callback never runs.
class AdCtrl : public AdsControllerInGame {
public:
    // The facade, set on its first frame.
    static AdCtrl* instance;
    static bool m_isInited;

    // No scene-change advert within the first minute after the facade is made.
    void Awake() override;
    // The first facade starts the ad service and registers both units; a second one stays idle.
    void Start() override;
    void OnDestroy() override;

    bool IsStaticAdValid() override { return true; }
    void ShowStaticAd() override {}
    bool IsDynamicAdValid() override { return true; }
    // The configured interstitial, finish as its finish callback.
    void ShowDynamicAd(Callback finish) override;

    // Rewarded video: finish runs once, after the video closes with its reward earned.
    void ShowContinueAds(Callback finish);
    // Interstitial before a lucky-draw game: finish runs once the interstitial is over.
    void ShowLuckyDrawAds(Callback finish);

    // The game shows no banner adverts: this only notes the request.
    void ShowBannerAd(bool show);
};
