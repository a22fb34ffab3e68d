#pragma once

#include "platform/engine/Behaviour.h"

// The advert facade that game screens call for rewarded videos and interstitials, living on the
// scene-independent object "adctrl" that the start-up creates. For now only its creation and the banner
// switch; the advert work adds the rest.
class AdCtrl : public Behaviour {
public:
    // The facade, set on its first frame.
    static AdCtrl* instance;
    static bool m_isInited;

    void Start() override;
    void OnDestroy() override;

    // The game shows no banner adverts: this only notes the request.
    void ShowBannerAd(bool show);
};
