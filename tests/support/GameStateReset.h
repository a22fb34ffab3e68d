#pragma once

// Puts the game's process-wide controllers and statics back as at a fresh start, when made and again when
// gone, so no test sees what an earlier one left behind.
class GameStateReset {
public:
    GameStateReset() { Reset(); }
    ~GameStateReset() { Reset(); }
    GameStateReset(const GameStateReset&) = delete;
    GameStateReset& operator=(const GameStateReset&) = delete;

    static void Reset();
};
