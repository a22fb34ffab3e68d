#pragma once

#include <string_view>
#include <vector>

// What the side games owe the player, kept in the store so a quit or a crash loses nothing: the games
// still waiting their turn, the game on screen, and a chest reward that was drawn but not yet taken.
// Every read checks the stored value; a strange one is reported and read as nothing owed.
class SideGameState {
public:
    // The game on screen, as the reward panel's types name them.
    static constexpr int kNoGame = 0;
    static constexpr int kEggGame = 1;
    static constexpr int kMoleGame = 3;
    // More games than this waiting is a damaged value, not play.
    static constexpr int kMaxQueued = 999;

    static int QueuedEggGames();
    static int QueuedMoleGames();
    static void SetQueuedEggGames(int count);
    static void SetQueuedMoleGames(int count);

    static int GameInPlay();
    static void SetGameInPlay(int game);

    // A drawn chest reward (15 amounts) with its box and panel type, until the player takes it.
    struct PendingReward {
        std::vector<int> amounts;
        int boxType = 0;
        int panelType = 0;
    };
    static bool HasPendingReward();
    static PendingReward GetPendingReward();
    static void SavePendingReward(const PendingReward& reward);
    static void ClearPendingReward();

    // The stored int at key when it lies in [low, high]; otherwise fallback, with a warning naming the
    // key (a text where a number belongs reads as absent).
    static int ReadChecked(std::string_view key, int fallback, int low, int high);
};
