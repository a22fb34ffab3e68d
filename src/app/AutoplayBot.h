#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/AutoplayGuide.h"
#include "app/AutoplayLuckyDraw.h"
#include "app/AutoplayProduct.h"
#include "app/AutoplayScreens.h"
#include "app/AutoplayShop.h"
#include "app/AutoplaySideGames.h"
#include "platform/clock/Pcg32.h"
#include "platform/engine/Vector2.h"

class Button;
class GameObject;

// Plays the board like a person in headless runs: a tap every 0.4-1.5 s, the last few coins quicker (its
// own seeded draws, so the game's random source sees the same sequence with or without the bot), aimed at
// a random point of the drop band and sent as a real pointer click at that screen point, so it reaches the
// tap surface through the camera ray as a finger would. With an empty purse it waits for the free coins.
//
// Now and then it opens the wall or the shake item from the HUD and uses it the way the panel offers:
// the free use, an owned use, or the advert use (closing the panel when the item is still active). The
// super-shake reward is taken, doubled by an advert every other time or so. An advert on screen is
// watched to its end and closed with its close button once it offers to close. A panel the board opens
// over the table (level-up, the side games, rating, notices) is looked at for a moment and closed with
// its close button. Every press is a pointer click at the widget's screen point.
class AutoplayBot {
public:
    static constexpr double kMinTapGap = 0.4;
    static constexpr double kMaxTapGap = 1.5;
    // The last few coins go in a quick run, as a person drops them.
    static constexpr int kLastCoins = 20;
    static constexpr double kMinLastTapGap = 0.25;
    static constexpr double kMaxLastTapGap = 0.5;
    // How long a person looks at a panel before pressing something on it.
    static constexpr double kPanelReadSeconds = 2.0;
    // How often a person thinks of the item buttons.
    static constexpr double kMinItemGap = 40.0;
    static constexpr double kMaxItemGap = 120.0;
    // Presses on one showing of a panel before giving up on it and closing it (an advert that was not
    // ready leaves the panel as it was).
    static constexpr int kPressesBeforeClose = 2;

    explicit AutoplayBot(std::uint64_t seed);

    // Called before each frame with the game time in seconds; may queue one click for that frame.
    void BeforeFrame(double now);

    // Clicks on the board sent so far.
    int taps() const { return mTaps; }
    // Item panels opened from the HUD, and uses pressed on the item and super-shake panels.
    int itemPanelsOpened() const { return mItemPanelsOpened; }
    int itemUses() const { return mItemUses; }
    // Adverts the bot closed with the overlay's close button.
    int advertsClosed() const { return mAdvertsClosed; }
    // What it did on the product-prize screen.
    const AutoplayProduct& product() const { return mProduct; }
    // The screens it opened and came back from, and its trips to the background.
    const AutoplayScreens& screens() const { return mScreens; }

    // Visits to the lucky-draw screen and what was played there.
    const AutoplayLuckyDraw& luckyDraw() const { return mLuckyDraw; }
    // The side games, the special coin, the themes and the guide.
    const AutoplaySideGames& sideGames() const { return mSideGames; }
    // The newbie guide followed on a fresh save.
    const AutoplayGuide& guide() const { return mGuide; }

    // The screen point over a random spot of the drop band, or none while no board is loaded.
    std::optional<Vector2> PickDropBandPoint();
    // Shown and nothing else catches the pointer over its middle: a person sees it and can press it.
    static bool InFront(const GameObject* widget);

private:
    friend class AutoplayShop;
    friend class AutoplaySideGames;
    friend class AutoplayGuide;
    // True while something else than the board holds the bot's attention: a panel, an advert, another
    // screen, the background, or a press it makes now.
    bool Busy(double now);
    // Each returns true while it holds the bot's attention (it taps nothing else meanwhile).
    bool WatchAdvert(double now);
    bool UseItemPanel(double now);
    bool TakeSuperShake(double now);
    bool ClosePanelWhenRead(double now);
    bool OpenItemPanelNowAndThen(double now);

    // After the reading time: true once when a press is due for the panel on screen.
    bool ReadyToPress(const GameObject* panel, double now);
    // Clicks the button's screen point; false when it is not on screen or not pressable.
    bool Press(const Button* button);
    bool Press(const GameObject* widget);
    // A click on the board at that screen point.
    void Tap(Vector2 point);
    double NextGap();
    float Uniform(float low, float high);

    Pcg32 mRandom;
    AutoplayLuckyDraw mLuckyDraw;
    double mNextTap = -1.0;
    double mNextItem = -1.0;
    // The panel (or advert) being looked at and since when; presses made since the board was clear.
    int mSeenId = 0;
    double mSeenSince = -1.0;
    int mPresses = 0;
    int mTaps = 0;
    int mItemPanelsOpened = 0;
    bool mLastItemWall = false;
    int mItemUses = 0;
    int mAdvertsClosed = 0;
    AutoplayProduct mProduct;
    AutoplayScreens mScreens;
    AutoplayShop mShop;
    AutoplaySideGames mSideGames{*this};
    AutoplayGuide mGuide{*this};
};
