#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock/Pcg32.h"
#include "platform/engine/Vector2.h"

// Plays the board like a person in headless runs: a tap every 0.4-1.5 s (its own seeded draws, so the
// game's random source sees the same sequence with or without the bot), aimed at a random point of the
// drop band and sent as a real pointer click at that screen point, so it reaches the tap surface through
// the camera ray as a finger would. With an empty purse it waits. A panel the board opens over the table
// (level-up, the side games, rating) is looked at for a moment and closed with its close button.
class AutoplayBot {
public:
    static constexpr double kMinTapGap = 0.4;
    static constexpr double kMaxTapGap = 1.5;
    // How long a person looks at a panel before closing it.
    static constexpr double kPanelReadSeconds = 2.0;

    explicit AutoplayBot(std::uint64_t seed);

    // Called before each frame with the game time in seconds; may queue one click for that frame.
    void BeforeFrame(double now);

    // Clicks sent so far.
    int taps() const { return mTaps; }

    // The screen point over a random spot of the drop band, or none while no board is loaded.
    std::optional<Vector2> PickDropBandPoint();

private:
    // True while a panel is open that the bot will close (it taps nothing else meanwhile).
    bool ClosePanelWhenRead(double now);
    double NextGap();
    float Uniform(float low, float high);

    Pcg32 mRandom;
    double mNextTap = -1.0;
    double mPanelSeen = -1.0;
    int mTaps = 0;
};
