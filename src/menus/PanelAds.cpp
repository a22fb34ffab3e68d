/*
 * Hands a panel's reward callback on to the shared facade, or drops it with a warning when none
 * exists.
 */
#include "menus/PanelAds.h"

#include <utility>

#include "ads/AdCtrl.h"
#include "platform/engine/Debug.h"

void ShowContinueAdsThroughFacade(std::function<void()> onRewarded) {
    AdCtrl* facade = AdCtrl::instance;
    if (!facade) {
        Debug::LogWarning("rewarded video asked for before the advert facade exists; nothing granted");
        return;
    }
    facade->ShowContinueAds(std::move(onRewarded));
}
