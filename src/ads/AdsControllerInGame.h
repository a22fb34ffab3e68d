#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"

// The scene-change advert shared by every advert facade: shown to money users when they move between
// the board and the lucky-draw screen, at most once a minute. The facade says what "static" and
// "dynamic" adverts are and how they are shown.
class AdsControllerInGame : public Behaviour {
public:
    using Callback = std::function<void()>;

    // Shortest time between two scene-change adverts, in seconds.
    static int64_t cdTime;
    // Seconds since 1970-01-01 UTC of the last attempt (and of the facade's creation); -1 before.
    static int64_t lastAdsShowTime;

    virtual bool IsStaticAdValid() = 0;
    virtual void ShowStaticAd() = 0;
    virtual bool IsDynamicAdValid() = 0;
    virtual void ShowDynamicAd(Callback finish) = 0;

    // The scene-change advert; true when one was asked to show. Only money users see it, and every
    // attempt (shown or not) restarts the minute.
    bool HandleAdInWinDialog(Callback finish = nullptr);

    // Whole seconds since 1970-01-01 UTC by the game's clock.
    static int64_t NowSeconds();
};
