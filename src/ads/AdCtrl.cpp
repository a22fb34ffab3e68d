#include "ads/AdCtrl.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

AdCtrl* AdCtrl::instance = nullptr;
bool AdCtrl::m_isInited = false;

void AdCtrl::Start() {
    // A second facade object finds the first one in place and stays idle.
    if (m_isInited) return;
    instance = this;
    m_isInited = true;
    DontDestroyOnLoad(gameObject());
}

void AdCtrl::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    m_isInited = false;
}

void AdCtrl::ShowBannerAd(bool show) {
    Debug::Log(show ? "banner advert: show (none)" : "banner advert: hide");
}
