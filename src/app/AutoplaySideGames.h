#pragma once

#include <nlohmann/json.hpp>

class AutoplayBot;
class GameObject;

// The autoplay bot's side of the side games, the special coin, the themes and the guide: it plays a mole
// round by tapping moles that stand (not bombs, mostly), breaks three eggs, opens a chest when its keys
// are all there, takes free keys, collects chest rewards, throws the special coin when the button is
// full, switches to a theme once it unlocks and now and then to another unlocked one. Every press goes
// through the bot's pointer, and it counts what it played for the run's summary.
class AutoplaySideGames {
public:
    // How often a player with more than one theme tries another.
    static constexpr float kMinThemeGap = 150.0f;
    static constexpr float kMaxThemeGap = 300.0f;

    explicit AutoplaySideGames(AutoplayBot& bot) : mBot(bot) {}

    // True while a side game or one of these panels holds the bot's attention this frame.
    bool BeforeFrame(double now);
    // Nothing over the board: maybe open the chests or throw the special coin.
    bool WhenIdle(double now);

    // Adds the side-game keys to the run's summary.
    void Write(nlohmann::ordered_json& summary) const;

    int chestsOpened() const { return mChestsOpened; }
    int molesHit() const { return mMolesHit; }
    int eggsBroken() const { return mEggsBroken; }
    int themeSwitches() const { return mThemeSwitches; }

private:
    bool PlayMoles(double now);
    bool PlayEggs(double now);
    bool OpenChests(double now);
    bool TakeReward(double now);
    bool Themes(double now);
    bool Menu(double now);
    // Counts what the panels report since they were last seen.
    void Tally();
    void CountThemeSwitches();
    // True while there is a theme to try: one just unlocked, or now and then another unlocked one.
    bool WantAnotherTheme(double now);

    AutoplayBot& mBot;
    double mNextMoleTap = 0.0;
    double mNextEgg = 0.0;
    double mNextChestLook = 0.0;
    int mThemeToTry = 0;
    bool mLookedAtThemes = false;
    int mNewestSeen = 0;
    int mThemeSeen = 0;
    double mNextThemeTry = -1.0;
    int mChestsOpened = 0;
    int mMolesHit = 0;
    int mEggsBroken = 0;
    int mThemeSwitches = 0;
    // The panels' own counts as last seen, by the panel's id.
    int mMolePanelId = 0, mMolesSeen = 0;
    int mEggPanelId = 0, mEggsSeen = 0;
    int mChestPanelId = 0, mChestsSeen = 0;
};
