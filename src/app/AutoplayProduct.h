#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/clock/Pcg32.h"

class Button;

// The autoplay bot on the product-prize screen, as a money-model player: now and then it opens the
// screen from the board's button when something waits there, and whenever the screen is on (opened or
// forced) it looks for a moment, then spins while it has a spin (a free or earned one, then the advert
// one), takes the sign-in and every finished task, closes each prize popup once it may, and goes home
// with the home button. Every press is a pointer click through the presser it is given.
class AutoplayProduct {
public:
    // How long a person looks before each press on the screen.
    static constexpr double kReadSeconds = 1.5;
    // How often a person on the board thinks of the product button.
    static constexpr double kMinVisitGap = 90.0;
    static constexpr double kMaxVisitGap = 240.0;
    static constexpr double kFirstVisitAfter = 40.0;

    using Presser = std::function<bool(const Button*)>;
    // Its own draws, so the board's taps stay the same with or without this screen.
    AutoplayProduct(Presser press, std::uint64_t seed);

    // True while the screen holds the bot's attention (it is on, or the bot just asked for it).
    bool BeforeFrame(double now);

    int visits() const { return mVisits; }
    int spins() const { return mSpins; }
    int checkins() const { return mCheckins; }
    int tasks() const { return mTasks; }
    // Adds product_visits, product_spins, checkins and product_tasks to the run's summary.
    void Write(nlohmann::ordered_json& summary) const;

private:
    bool OnScreen(double now);
    bool OpenFromBoardNowAndThen(double now);
    void CountWhatHappened();

    double NextVisitGap();

    Presser mPress;
    Pcg32 mRandom;
    // Spin presses in one visit; an advert spin that keeps failing is given up after a few.
    static constexpr int kMaxSpinPresses = 6;
    int mScreenId = 0;
    int mSpinPresses = 0;
    double mNextPress = -1.0;
    double mNextVisit = -1.0;
    int mLastSignDay = -1;
    int mLastTasksTaken = -1;
    bool mWasSpinning = false;
    int mVisits = 0;
    int mSpins = 0;
    int mCheckins = 0;
    int mTasks = 0;
};
