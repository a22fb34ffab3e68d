/*
 * Offers a scene-change advert only to money users and only once cdTime seconds have passed: with
 * 60, a call after 59 s is refused and one after 60 s goes on to try the dynamic advert first.
 */
#include "ads/AdsControllerInGame.h"

#include <utility>

#include "core/GameMain.h"
#include "services/CompanySDK.h"

int64_t AdsControllerInGame::cdTime = 60;
int64_t AdsControllerInGame::lastAdsShowTime = -1;

int64_t AdsControllerInGame::NowSeconds() {
    return CompanySDK::NowUtcSeconds();
}

bool AdsControllerInGame::HandleAdInWinDialog(Callback finish) {
    if (!GameMain::IsMoneyModel()) return false;
    const int64_t now = NowSeconds();
    if (now - lastAdsShowTime < cdTime) return false;
    if (IsDynamicAdValid()) {
        ShowDynamicAd(std::move(finish));
        lastAdsShowTime = now;
        return true;
    }
    if (IsStaticAdValid()) {
        ShowStaticAd();
        lastAdsShowTime = now;
    }
    return false;
}
