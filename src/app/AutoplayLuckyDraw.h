#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/clock/Pcg32.h"
#include "platform/engine/Vector2.h"

class GameObject;

// The autoplay bot's visits to the lucky-draw screen. Every few minutes on the board it takes the HUD's
// lucky-draw button (or the board's invitation when that comes), then plays what the screen offers the
// way a person does: it opens cards and rubs them with pointer drags until they reveal, spins the wheel
// and the slot game, watches the advert a play asks for, takes every prize with its OK button, and goes
// home with the home button. Every press is a pointer event at the widget's screen point.
class AutoplayLuckyDraw {
public:
    static constexpr double kMinVisitGap = 240.0;
    static constexpr double kMaxVisitGap = 420.0;
    // Plays per game and visit, so a visit ends and the board gets its turn.
    static constexpr int kPlaysPerVisit = 3;
    static constexpr double kReadSeconds = 1.2;

    explicit AutoplayLuckyDraw(std::uint64_t seed);

    // Before each frame; true while the lucky draw holds the bot's attention (it presses nothing else).
    bool BeforeFrame(double now);

    int visits() const { return mVisits; }
    int scratchCards() const { return mScratchCards; }
    int wheelSpins() const { return mWheelSpins; }
    int slotSpins() const { return mSlotSpins; }

    // Adds "ld_visits", "scratch_cards", "wheel_spins" and "ld_slot_spins".
    void Write(nlohmann::ordered_json& summary) const;

private:
    bool OnBoard(double now);
    bool OnLuckyDraw(double now);
    bool PlayScratchCards(double now);
    bool PlayWheel(double now);
    bool PlaySlot(double now);
    // One frame of the rubbing stroke over the open card's layer.
    void Rub(const GameObject& layer);
    void EndStroke();
    void CountPlays();
    // A press is due once the last one has had time to answer.
    bool Due(double now);
    bool Press(const GameObject* widget);
    double Uniform(double low, double high);

    enum class Step { Scratch, Wheel, Slot, Home };

    Pcg32 mRandom;
    double mNextVisit = -1.0;
    double mNextPress = 0.0;
    int mSceneId = 0;
    Step mStep = Step::Scratch;
    int mPlays = 0;
    // Presses on the card unlock's advert in this visit.
    static constexpr int kAdvertTries = 3;
    int mAdvertTries = 0;
    // The rub: held, and how far along its zig-zag it is.
    bool mStrokeDown = false;
    int mStrokeStep = 0;
    Vector2 mStrokeAt;
    // Counted plays of the current screen (spins finished there, the card last seen revealed).
    int mWheelSeen = 0;
    int mSlotSeen = 0;
    int mCardSeen = 0;
    int mVisits = 0;
    int mScratchCards = 0;
    int mWheelSpins = 0;
    int mSlotSpins = 0;
};
