#pragma once

#include <string>

// The maker's cross-promotion dialog that advertises its other games and tells when the player came back
// to this one through it.
class ICrossPromotionService {
public:
    virtual ~ICrossPromotionService() = default;

    virtual void EnableLog(bool enable) = 0;
    virtual void Set103ProtocolFunID(const std::string& funId) = 0;
    virtual void SetRecommenDialogShowIntervalTime1(int minutes) = 0;
    virtual void SetRecommenDialogShowIntervalTime2(int minutes) = 0;
    virtual void OnGameResume() = 0;
    virtual void HeartBeat() = 0;
    // True once after the player entered the game from the dialog; reading it clears it.
    virtual bool GetEnterGameByRecommenDialogFlagAndConsumeIt() = 0;
};
