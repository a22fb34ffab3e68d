#pragma once

#include <nlohmann/json.hpp>

class AutoplayBot;

// The autoplay bot's side of the newbie guide, followed as a new player would: the tap hint asks for the
// bot's usual tap on the drop band; when the guide highlights the full special-coin button, the bot looks
// at it for a moment and presses it before anything else. It counts the hints it followed for the summary.
class AutoplayGuide {
public:
    // How long a new player looks at a hint before doing what it shows.
    static constexpr double kHintReadSeconds = 1.5;

    explicit AutoplayGuide(AutoplayBot& bot) : mBot(bot) {}

    // Nothing over the board: true while a hint of the guide holds the bot's attention this frame.
    bool WhenIdle(double now);

    // Adds the guide's keys to the run's summary.
    void Write(nlohmann::ordered_json& summary) const;

    int hintsFollowed() const { return mHintsFollowed; }

private:
    // True once the hint has been on screen for the reading time.
    bool HintRead(int hint, double now);

    AutoplayBot& mBot;
    int mHintSeen = 0;
    double mHintSince = 0.0;
    int mHintsFollowed = 0;
};
