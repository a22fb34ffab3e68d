/*
 * Makes NetErrorPanel available to the component registry under that name.
 */
#include "ads/AdsComponents.h"

#include "ads/NetErrorPanel.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterAdsComponents(ComponentRegistry& registry) {
    registry.Register<NetErrorPanel>("NetErrorPanel");
}
