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
// it opens one of the HUD's panels (settings, redeem, the activities menu), looks at it and closes
// it with its close button. It notes every panel and scene that was opened and then left again for the
// board, whoever opened it, and now and then sends the game to the background for a few seconds and back,
// as a phone does when a call comes in.
class AutoplayScreens {
public:
    static constexpr double kReadSeconds = 2.0;
    static constexpr double kMinVisitGap = 50.0;
    static constexpr double kMaxVisitGap = 110.0;
    static constexpr double kMinFocusGap = 300.0;
    static constexpr double kMaxFocusGap = 600.0;
    static constexpr double kAwaySeconds = 4.0;

    using Presser = std::function<bool(const Button*)>;
    using Focus = std::function<void(bool)>;
    AutoplayScreens(Presser press, Focus focus, std::uint64_t seed);

    // Called first each frame: notes what opened and what was left.
    void Track(double now);
    // True while one of its panels or the background holds the bot's attention.
    bool BeforeFrame(double now);

    const std::set<std::string>& visited() const { return mVisited; }
    int backgrounded() const { return mBackgrounded; }
    // Adds screens_visited (names in order) and times_backgrounded and tour_seconds to the run's
    // summary.
    void Write(nlohmann::ordered_json& summary) const;

private:
    bool InBackground(double now);
    bool CloseOwnPanel(double now);
    bool OpenNowAndThen(double now);
    double Draw(double low, double high);

    Presser mPress;
    Focus mFocus;
    Pcg32 mRandom;
    std::set<std::string> mOpenScenes;
    std::set<std::string> mOpenPanels;
    std::set<std::string> mVisited;
    const MainMenu* mHud = nullptr;
    std::string mOwnPanel;
    double mOwnSince = -1.0;
    double mNextVisit = -1.0;
    double mNextFocus = -1.0;
    double mBackUntil = -1.0;
    int mBackgrounded = 0;
    // Time the tour held the bot (it taps nothing meanwhile).
    double mTourSeconds = 0.0;
    double mLastBusy = -1.0;
    bool mVisiting = false;
};
