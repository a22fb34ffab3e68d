#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/clock/Pcg32.h"

class Button;
class GameObject;
class MainMenu;

// The autoplay bot's tour of the game's screens, as a curious player: now and then, with the board clear,
// it presses one of the HUD's buttons, the ones it has not tried yet first (the settings, with a look at
// the language list, the key chests, the activities menu, the redeem panel, the shop, the items), and
// leaves what it
// opened to the bot's habit for that panel, which looks and goes back. It notes every panel and scene
// that was opened and then left again for the board, whoever opened it, and now and then sends the game
// to the background for a few seconds and back, as a phone does when a call comes in.
class AutoplayScreens {
public:
    static constexpr double kReadSeconds = 2.0;
    // The first button is tried after a look at the board, then a new one every quarter minute or so
    // until each has been; then one now and then.
    static constexpr double kMinFirstVisit = 20.0;
    static constexpr double kMaxFirstVisit = 45.0;
    static constexpr double kMinVisitGap = 10.0;
    static constexpr double kMaxVisitGap = 25.0;
    static constexpr double kMinRevisitGap = 90.0;
    static constexpr double kMaxRevisitGap = 180.0;
    // The first call comes once the player has been in front for a while (the stay is reported from a
    // minute on), the next ones minutes apart.
    static constexpr double kMinFirstFocus = 70.0;
    static constexpr double kMaxFirstFocus = 130.0;
    static constexpr double kMinFocusGap = 300.0;
    static constexpr double kMaxFocusGap = 600.0;
    static constexpr double kAwaySeconds = 4.0;
    // A screen just built is looked at before anything on it is pressed (its buttons are not yet live).
    static constexpr double kArrivalSeconds = 1.0;

    using Presser = std::function<bool(const Button*)>;
    using Focus = std::function<void(bool)>;
    AutoplayScreens(Presser press, Focus focus, std::uint64_t seed);

    // Called first each frame: notes what opened and what was left.
    void Track(double now);
    // True while the game is in the background (nothing is pressed meanwhile); brings it back in time.
    bool Away(double now);
    // True for a moment after the board or another screen came up.
    bool JustArrived(double now) const;
    // The settings the tour opened: a look at the language list, then closed. True while they hold the
    // bot's attention.
    bool OnOwnPanel(double now);
    // Nothing over the board: maybe a trip to the background or the next button of the tour.
    bool WhenIdle(double now);
    // Called each frame after the bot's habits: whether one of them held it (it tapped nothing).
    void NoteBusy(double now, bool busy);

    const std::set<std::string>& visited() const { return mVisited; }
    int backgrounded() const { return mBackgrounded; }
    // Adds screens_visited (names in order), times_backgrounded, tour_seconds and busy_seconds (the time
    // anything else than the board held the bot) to the run's summary.
    void Write(nlohmann::ordered_json& summary) const;

private:
    bool LeaveForAWhile(double now);
    bool OpenNowAndThen(double now);
    double Draw(double low, double high);

    Presser mPress;
    Focus mFocus;
    Pcg32 mRandom;
    std::set<std::string> mOpenScenes;
    std::set<std::string> mOpenPanels;
    std::set<std::string> mVisited;
    int mHudId = 0;
    double mHudSince = 0.0;
    std::string mOwnPanel;
    double mOwnSince = -1.0;
    bool mSawLanguages = false;
    double mNextVisit = -1.0;
    double mNextFocus = -1.0;
    double mBackUntil = -1.0;
    int mBackgrounded = 0;
    // Time the tour held the bot (it taps nothing meanwhile).
    double mTourSeconds = 0.0;
    double mLastBusy = -1.0;
    bool mVisiting = false;
    double mBusySeconds = 0.0;
    double mLastHeld = -1.0;
};
