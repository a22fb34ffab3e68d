#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "luckydraw/LDRandom.h"

// The lucky-draw games' persisted state: today's scratch-card deck (prize, icon, face and theme of each
// card, and which are scratched), the pending wheel and slot results and their plays left today. A
// result is drawn and stored before the game shows it and cleared only once it has been paid, so a game
// closed mid-spin shows the same result again.
class LuckyDrawCtrl {
public:
    static constexpr int FirstLHJRewardID = 19;
    static constexpr int LHJRewardIDStartIndex = 19;
    static constexpr int LHJRewardIDEndIndex = 30;
    static constexpr int BadGLHJRewardID = 59;
    static constexpr int ZZPRewardIDStartIndex = 31;
    static constexpr int ZZPRewardIDEndIndex = 43;
    static constexpr int BadGZZPRewardID = 59;
    static constexpr int FirstGGKRewardID = 44;
    static constexpr int GGKRewardIDStartIndex = 45;
    static constexpr int GGKRewardIDEndIndex = 58;
    static constexpr int BadGGKRewardID = 59;
    static constexpr int ZZP_DEFAULT_COUNT = 20;
    static constexpr int LHJ_DEFAULT_COUNT = 20;
    static constexpr int kMinDeckSize = 20;
    static constexpr int kThemeCount = 5;
    // Scratches a day before an advert unlocks three more.
    static constexpr int kFreeScratches = 3;

    static LuckyDrawCtrl* sInstance;

    // Creates the instance when missing, then Reset(bRefresh).
    static void Init(bool bRefresh);
    // Drops the instance (end of the run, tests).
    static void Shutdown();

    // A new day builds everything afresh; otherwise the deck is read back from the store.
    void Reset(bool bRefresh);

    // ---- Scratch cards.
    void ResetGGKTheme();
    void UpdateGGKTheme();
    void ResetGGKReward();
    void UpdateGGKReward();
    void CreateGGKIcon();
    // True for a scratched card and for a position beyond the deck.
    bool IsUsedGGKCard(int cardIndex) const;
    void UsedGGKCard(int cardIndex);
    bool IsHasGGkAmount() const;
    int GetGGKTodayUseCount() const;
    void AddTodayUseCount();
    void ResetGGKTodayUseCount();

    // ---- Wheel: the pending result (drawn and stored when there is none; -1 when nothing is left).
    int GetZZPRewardID();
    void ClearZZPRewardID();
    int GetZZPGameCount() const;
    void UseZZPGameCount();
    void ResetZZPGameCount();
    // A play started with restAmount plays left needs an advert first.
    bool IsZZPWatchAd(int restAmount) const { return restAmount % 3 == 0; }

    // ---- Slot game: the same, with the jackpot id first while it lasts.
    int GetLHJRewardID();
    void ClearLHJRewardID();
    int GetLHJGameCount() const;
    void UseLHJGameCount();
    void ResetLHJGameCount();
    bool IsLHJWatchAd(int restAmount) const { return restAmount % 3 == 0; }

    // A play paid for whose result has not been shown yet.
    static bool IsSpinOwed(const char* key);
    static void SetSpinOwed(const char* key, bool owed);

    // A game with something left to play: 0 slot, 1 wheel, 2 scratch cards; -1 none.
    int GetRandomGameType() const;

    // In-place shuffle of list[start, start + count) from the back (count < 0: to the end).
    template <class T>
    static void RandomShuffle(std::vector<T>& list, int start = 0, int count = -1) {
        const int size = static_cast<int>(list.size());
        const int end = count < 0 ? size : std::min(size, start + count);
        for (int i = end - 1; i > start; --i) {
            const int j = LDRandom::RangeInclusive(start, i);
            using std::swap;
            swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    std::vector<int> ggkThemeList;
    std::vector<int> ggkRewardList;
    std::vector<int> ggkIconList;
    std::vector<int> ggkFaceList;
    std::vector<bool> ggkUsedList;

private:
    static std::unique_ptr<LuckyDrawCtrl>& Holder();
    // The stored pending id of key, or a fresh draw over [first, last] by availability (stored).
    static int PendingRewardID(const char* key, int first, int last, int fallback);
    static int ReadPlayCount(const char* key, int defaultCount);
    // A stored list of another length than the deck: rebuilt as for a new day, with a warning.
    bool DeckIsConsistent() const;
};
