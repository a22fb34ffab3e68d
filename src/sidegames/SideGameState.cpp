/*
 * Keeps the side games' debts in PrefsStore under fixed keys, with no copy in memory, so each
 * getter goes back to the store. Single ints are read through ReadChecked, which puts a bad value
 * back to its fallback; the setters write what they are given unchecked. A pending reward spans
 * three keys and stands or falls as a whole: the amounts list decides whether there is one, and a
 * flaw in any of the three drops them all.
 */
#include "sidegames/SideGameState.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr const char* kQueuedEggKey = "break_egg_reward_count";
constexpr const char* kQueuedMoleKey = "hit_mouse_reward_count";
constexpr const char* kInPlayKey = "side_game_in_play";
constexpr const char* kRewardKey = "key_reward_pending";
constexpr const char* kRewardBoxKey = "key_reward_pending_box";
constexpr const char* kRewardPanelKey = "key_reward_pending_panel";
constexpr int kRewardEntries = 15;
constexpr int kMaxBoxType = 6;
constexpr int kMaxRewardAmount = 100000;

}  // namespace

// A missing key gives the fallback without a write or a warning; a rejected value is overwritten,
// so the next read does not report it again. The fallback may lie outside the range: the reward
// reads use 0 against a range from 1 to tell a bad or missing value from a good one.
int SideGameState::ReadChecked(std::string_view key, int fallback, int low, int high) {
    if (!PrefsStore::HasKey(key)) return fallback;
    // An int is read back the same under two defaults; anything else is not an int.
    const int value = PrefsStore::GetInt(key, low - 1);
    const bool isInt = value == PrefsStore::GetInt(key, high + 1);
    if (isInt && value >= low && value <= high) return value;
    Debug::LogWarning("stored '" + std::string(key) + "' is " +
                      (isInt ? std::to_string(value) : std::string("not a number")) + "; read as " +
                      std::to_string(fallback));
    PrefsStore::SetInt(key, fallback);
    return fallback;
}

int SideGameState::QueuedEggGames() {
    return ReadChecked(kQueuedEggKey, 0, 0, kMaxQueued);
}
int SideGameState::QueuedMoleGames() {
    return ReadChecked(kQueuedMoleKey, 0, 0, kMaxQueued);
}
void SideGameState::SetQueuedEggGames(int count) {
    PrefsStore::SetInt(kQueuedEggKey, count);
}
void SideGameState::SetQueuedMoleGames(int count) {
    PrefsStore::SetInt(kQueuedMoleKey, count);
}

int SideGameState::GameInPlay() {
    // The range 0 to 3 lets 2 through, which is none of the games; the check below resets it to 0.
    const int game = ReadChecked(kInPlayKey, kNoGame, kNoGame, kMoleGame);
    if (game == kNoGame || game == kEggGame || game == kMoleGame) return game;
    Debug::LogWarning("stored '" + std::string(kInPlayKey) + "' is " + std::to_string(game) + "; read as 0");
    SetGameInPlay(kNoGame);
    return kNoGame;
}
void SideGameState::SetGameInPlay(int game) {
    PrefsStore::SetInt(kInPlayKey, game);
}

bool SideGameState::HasPendingReward() {
    return !GetPendingReward().amounts.empty();
}

SideGameState::PendingReward SideGameState::GetPendingReward() {
    PendingReward reward;
    if (!PrefsStore::HasKey(kRewardKey)) return reward;
    std::vector<int> amounts = PrefsEncoding::GetList(kRewardKey);
    bool sound = static_cast<int>(amounts.size()) == kRewardEntries;
    // Zero is a valid amount, for an entry the chest does not hold; a single one below 0 or above
    // 100000 spoils the whole row.
    for (int amount : amounts)
        sound = sound && amount >= 0 && amount <= kMaxRewardAmount;
    reward.boxType = ReadChecked(kRewardBoxKey, 0, 1, kMaxBoxType);
    reward.panelType = ReadChecked(kRewardPanelKey, 0, 1, 3);
    if (!sound || reward.boxType == 0 || reward.panelType == 0) {
        Debug::LogWarning("stored chest reward '" + PrefsStore::GetString(kRewardKey) +
                          "' is damaged; dropped");
        // This also removes any zero that ReadChecked has just written back.
        ClearPendingReward();
        return {};
    }
    reward.amounts = std::move(amounts);
    return reward;
}

void SideGameState::SavePendingReward(const PendingReward& reward) {
    PrefsEncoding::SaveList(kRewardKey, reward.amounts);
    PrefsStore::SetInt(kRewardBoxKey, reward.boxType);
    PrefsStore::SetInt(kRewardPanelKey, reward.panelType);
}

void SideGameState::ClearPendingReward() {
    PrefsStore::DeleteKey(kRewardKey);
    PrefsStore::DeleteKey(kRewardBoxKey);
    PrefsStore::DeleteKey(kRewardPanelKey);
}
