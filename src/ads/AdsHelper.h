#pragma once

#include <string>

// The advert settings: the mediation SDK key and the two ad unit ids. They come only from the settings
// (settings.json, environment overrides) and are handed to the ad service alone, never logged or shown.
class AdsHelper {
public:
    // Declares the advert keys (secret, no value in the source) and the local ad network's knobs; call
    // before Settings::Load.
    static void DeclareSettings();

    static std::string AD_SDK_KEY();
    static std::string REWARDVIDEO_ID();
    static std::string INTERSTITIAL_ID();
};
