/*
 * Each getter looks its key up in Settings on every call and keeps no copy, so the key strings in
 * DeclareSettings() and in the getters must stay identical.
 */
#include "ads/AdsHelper.h"

#include "platform/outside/AdMediationSimulator.h"
#include "platform/outside/Settings.h"

void AdsHelper::DeclareSettings() {
    Settings::Declare("AD_SDK_KEY", "", true);
    Settings::Declare("REWARDVIDEO_ID", "", true);
    Settings::Declare("INTERSTITIAL_ID", "", true);
    AdMediationSimulator::DeclareSettings();
}

std::string AdsHelper::AD_SDK_KEY() {
    return Settings::GetString("AD_SDK_KEY");
}
std::string AdsHelper::REWARDVIDEO_ID() {
    return Settings::GetString("REWARDVIDEO_ID");
}
std::string AdsHelper::INTERSTITIAL_ID() {
    return Settings::GetString("INTERSTITIAL_ID");
}
