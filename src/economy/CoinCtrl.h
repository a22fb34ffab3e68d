#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CTheme.h"
#include "economy/CCollectKeyData.h"
#include "economy/CFreeKeyData.h"
#include "economy/CFruitWeight.h"
#include "economy/CLHJWeight.h"
#include "economy/CReward2Ratio.h"
#include "economy/CRewardWeight.h"
#include "economy/CoinExp.h"
#include "economy/CoinType.h"
#include "economy/LevelData.h"

class CoinBoardLink;

// The economy's state holder, one object for the whole run reached through sInstance: the player's
// coins, board items, keys, daily allowances and counters, the coin catalogue and its weighted draws,
// what is on the board, the reward queue, experience and levels, and the slot odds. Every change is
// written to the store at once; values without a field are read from the store on every query.
// Calls into the board go through the registered CoinBoardLink and are skipped when no board is up.
class CoinCtrl {
public:
    static constexpr int COIN_DEFAULT_AMOUNT = 100;
    static constexpr int ADD_COIN_ADD_COUNT = 30;
    static constexpr int ACTIVITY1_NEED_COIN = 16;
    static constexpr int ACTIVITY2_NEED_COIN = 45;
    static constexpr int BREAK_EGG_KEY1_COUNT = 15;
    static constexpr int BREAK_EGG_KEY2_COUNT = 1;
    static constexpr int HIT_MOUSE_KEY1_COUNT = 10;
    static constexpr int HIT_MOUSE_KEY2_COUNT = 1;
    static constexpr int MaxRewardID = 87;
    static constexpr int MaxCoinAmount = 9;
    static constexpr int MAX_KEY_LEVEL = 5;
    static constexpr int MAX_FRUIT = 36;
    // Board items: 1 the wall, 2 the shake.
    static constexpr int WALL_ITEM = 1;
    static constexpr int SHAKE_ITEM = 2;
    static constexpr int WALL_ITEM_SECONDS = 50;
    static constexpr int SHAKE_ITEM_SECONDS = 20;
    static constexpr double ITEM_FREE_REFRESH_SECONDS = 4 * 3600.0;
    // Slot results.
    static constexpr int LHJ_JACKPOT = 2;
    static constexpr int LHJ_RATIO_K_MAX = 11;
    static constexpr int REWARD_ITEM_COUNT = 15;

    static CoinCtrl* sInstance;

    // Creates sInstance if there is none, then InitData.
    static void Init();
    // Destroys sInstance (end of the run, tests).
    static void Shutdown();

    CoinCtrl();
    CoinCtrl(const CoinCtrl&) = delete;
    CoinCtrl& operator=(const CoinCtrl&) = delete;

    // Loads the persisted state, then ItemRefresh.
    void InitData();
    // The wallet's new-day reset.
    void RefreshDay();
    // The one-minute refresh: free uses of the board items come back.
    void CheckRefresh();

    // The board scene registers itself at board start and removes itself when it goes; removing a link
    // that is not the registered one does nothing.
    void SetBoardLink(CoinBoardLink* link) { boardLink = link; }
    void ClearBoardLink(const CoinBoardLink* link);
    CoinBoardLink* GetBoardLink() const { return boardLink; }

    // ---- Tables (CoinCtrl_Tables.cpp). Every loader replaces its list; a broken row throws TableError.
    // Every table of the economy, in start-up order; makes sure the theme list is loaded.
    void InitJsonData();
    void InitCoinDict();
    static void InitWeightList(const std::string& tableName, std::vector<CRewardWeight>& list);
    void InitReward2Ratio();
    void InitLHJWeight();
    void InitFruit();
    // The shop's packs.
    void InitIPAID();
    void InitCollectKeyData();
    void InitFreeKeyData();
    void InitCoinExp();
    void InitLevelData();

    // ---- Wallet (CoinCtrl_Wallet.cpp).
    // A negative amount takes coins away, never below 0.
    void AddCoin(int addAmount);
    // One coin dropped by a tap.
    void UseCoin();

    void AddItemCanUseAmount(int itemID, int addCount);
    // Bought uses left.
    int GetItemCanUseAmount(int itemID) const;
    bool IsItemCanFreeUse(int itemID) const;
    // Spends the free use (back in 4 hours) or else one bought use, then starts the item's period.
    void UseItem(int itemID);
    // The item's timed period starts now.
    void UpdateItemCDTime(int itemID);
    // The item's timed period is lengthened by one more period (buying the wall while it is up).
    void AddItemCDTime(int itemID);
    bool IsInItemCD(int itemID) const;
    // Whole seconds left of the item's period, at least 0.
    int GetItemCDOverTime(int itemID) const;
    bool IsOpenWallItem() const;
    // Free uses whose refresh time has come are available again.
    void ItemRefresh();

    // Keys held of a level; -1 when that level never held keys.
    int GetKeyAmount(int keyLevel) const;
    void AddKeyAmount(int keyLevel, int addCount);
    // Does nothing for a level that never held keys.
    void UseKeyAmount(int keyLevel, int useCount);
    // Chests of that level opened by watching an advert today.
    int GetUseAdKeyCount(int keyLevel) const;
    void UseAdKeyCount(int keyLevel);
    void ClearColletKeyAdCount();
    // Key rewards of the egg game left today; levels above 2 have none.
    int GetBreakEggKeyCount(int keyLevel) const;
    void UseBreakEggKeyCount(int keyLevel);
    void ClearBreakEggKeyAmount();
    // The same for whack-a-mole.
    int GetHitMouseKeyCount(int keyLevel) const;
    void UseHitMouseKeyCount(int keyLevel);
    void ClearHitMouseKeyAmount();

    // Daily task counters.
    void AddTodayLevelUp();
    void AddTodayUseCoin();
    void AddTodaySlotAmount();
    int GetTodayLevelUpAmount() const;
    int GetTodayUseCoin() const;
    int GetTodaySlotAmount() const;
    void ClearDailyTask();

    static bool IsUnlockActivity(int activityID);
    // Activities never lock again.
    static void UnlockActivity(int activityID);
    // Counts only while the special coin (activity 1) is unlocked.
    void AddSpecialN(int n);
    // The special coin is due (earlier while the newbie guide waits for the first one).
    bool IsThrowSpecialCoin() const;
    // Special-coin points that fill the button: 120, or 50 while the guide waits for the first piece.
    static int SpecialCoinThreshold();
    void UseSpecialCoin();
    // One tap counted towards both activity coins.
    void AddGameActivityCoinAmount();
    int GetGameActivityCoinAmount(int id) const;
    void ClearGameActivityCoinAmount(int id);
    // 1 when the key coin is due, else 2 when the second activity coin is due, else -1.
    int GetActivityCoinType() const;

    void UseWatchAdAddCoinChance();

    void LockFruit(int index);
    bool IsLockFruit(int index) const;
    // How many of the fruits 1..36 are collected.
    int GetCollectFruitAmount() const;

    // A board clear-all is running; persisted so an interrupted one resumes.
    void StartClearCourt();
    void EndClearCourt();
    bool IsClearingCourt() const;

    // ---- Catalogue and board bookkeeping (CoinCtrl_Catalogue.cpp).
    // The catalogue entry of a coin id, or null.
    const CoinType* FindCoinType(int coinID) const;
    // Weighted index: weight 0 is never drawn unless every weight is 0, which gives 0.
    static int GetRandomIndex(const std::vector<int>& weights);
    static int GetTotalWeight(const std::vector<int>& weights);
    // Catalogue ids drawn from the tap, drop-coin, drop-cash and shake weights.
    int CreateClickCoin() const;
    int CreateDropCoin() const;
    int CreateDropCash() const;
    int GetShakeItemID() const;
    // Size 1, 2 or 3 of a cash piece popped by a win.
    static int GetDropCashSize();
    // The reward a new piece of that catalogue id carries; -1 for none.
    int CreateRewardID(int iconID) const;
    // needAmount catalogue ids for a fresh board: pieces that carry rewards first, then fill-up pieces.
    std::vector<int> ResetAllCoin(int needAmount) const;
    // maxAmount shooter coins (0 stands for the theme coin).
    static std::vector<int> CreateThemeCoinList(int maxAmount);
    // Reward amounts still available to the drop tables; they gate the slot results.
    int GetDropCashAmount() const;
    int GetDropCoinAmount() const;

    void AddCoinOnTheCourt(int iconID);
    void CollectCoinOnTheCourt(int iconID);
    void AddRewardIDOnTheCourt(int rewardID);
    void CollectRewardIDOnTheCourt(int rewardID);
    // Board pieces carrying the reward id.
    int GetRewardAmountInCourt(int rewardID) const;
    void ClearAllInTheCourt();
    // The board's restore: the court counts become those of the pieces it really laid, one (coin id,
    // reward id) each. Stored counts that differ (damage, a board save that could not be read) are
    // reported with a warning and put right, so no piece is counted, nor any reward reserved, twice.
    void RecountCourt(const std::vector<std::pair<int, int>>& pieces);

    // ---- Reward queue (CoinCtrl_RewardQueue.cpp): rewards won on the board and not yet paid.
    void AddZorbitReward(int rewardID);
    // Removes the first occurrence.
    void RemoveZorbitReward(int rewardID);

    // ---- Experience and levels (CoinCtrl_Levels.cpp).
    // At most one level per call; blocked while the level-up panel is open.
    void AddExp(int exp);
    int GetNeedExp() const;
    void DoUpgrade();
    // The board level-up after a clear-all: a fresh board, the slot count of the level restarts.
    void LevelUp();
    // The experience a won piece of that catalogue id gives; 0 for ids without a row.
    int GetCoinExp(int iconID) const;
    // The level row whose rewards the level-up panel shows on reaching newLevel (the level just
    // completed), from the money model's table or the other one; null when there is none.
    const LevelData* GetLevelUpData(int reachedLevel) const;
    // Grants a list of 15 reward-item amounts (level rewards, chests) on the board; keys report
    // "push_key_get" with tabId.
    void GrantRewardItems(const std::vector<int>& amounts, const std::string& tabId);

    // ---- Slot odds (CoinCtrl_Slot.cpp).
    void AddLHJPlayChance(int count);
    void AddLHJPlayChance();
    void UseLHJPlayChance();
    // One spin started on this board level.
    void AddLHJPlayCount();
    void AddLHJPlayCountInLife();
    int GetLHJPlayCountInLife() const;
    // The board is busy: no spin may start.
    bool IsLHJInWork() const;
    // The result of the next spin.
    int GetLHJPoolID() const;
    // The jackpot is forced on this spin.
    bool IsHasLHJReward2() const;
    int GetLHJOtherReward() const;
    // The weights GetLHJOtherReward draws from, result k + 1 at index k.
    std::vector<int> GetLHJOtherWeights() const;
    void GetLHJReward(int resultID);
    void AddLHJPopCashAmount(int n);
    void AddLHJPopCoinAmount(int n);
    void RemoveLHJPopCashAmount();
    void RemoveLHJPopCoinAmount();
    void AddRandomFruit();
    void AddSuperShake();
    // A fruit 1..35 among those the board level has unlocked.
    int GetRandomFruitID() const;
    int GetLhjRatioK() const;
    void ReduceLhjRatioK();
    void RestLhjRatioK(int resultID);
    void AddRandomKeyType(int resultID);
    // 1 or 2: the kind of the next dropped key.
    int GetRandomKeyType() const;
    void ClearRandomKeyType();

    std::map<int, CoinType> coinDict;
    std::vector<CRewardWeight> createCoinWeightList;
    std::vector<CRewardWeight> dropCoinWeightList;
    std::vector<CRewardWeight> dropCashWeightList;
    std::vector<CRewardWeight> resetAllWeightList;
    std::vector<CRewardWeight> shakeWeightList;
    std::vector<CReward2Ratio> reward2RatioList;
    std::vector<CLHJWeight> lhjWeightList;
    std::vector<CFruitWeight> fruitWeightList;
    // Shared with the scene chooser.
    std::vector<CTheme>& themeDataList;
    std::vector<CCollectKeyData> collectKeyDataList;
    std::vector<CFreeKeyData> freeKeyDataList;
    std::vector<LevelData> levelDataList;
    std::vector<LevelData> levelDataList2;
    std::vector<CoinExp> coinExpList;

    // Entry k: board pieces carrying reward id k + 1 / of catalogue id k + 1.
    std::vector<int> useRewardAmount = std::vector<int>(MaxRewardID, 0);
    std::vector<int> useCoinAmount = std::vector<int>(MaxCoinAmount, 0);
    int curCoinAmount = COIN_DEFAULT_AMOUNT;
    int lhjLifePlayCount = 0;
    int lhjCanPlayCount = 0;
    int lhjPopCashAmount = 0;
    int lhjPopCoinAmount = 0;
    // Board level: 1 + the number of board clear-alls completed.
    int userLevel = 1;
    // Experience level shown to the player, and the experience within it.
    int newLevel = 1;
    int curExp = 0;
    int specialCoinN = 0;
    int watchAdAddCoinRemainCount = ADD_COIN_ADD_COUNT;
    // Reward ids won on the board and not yet paid, oldest first; duplicates allowed.
    std::vector<int> rewardCacheList;

private:
    static std::unique_ptr<CoinCtrl>& Holder();
    void LoadRewardCache();
    int DrawCoin(const std::vector<CRewardWeight>& list) const;

    CoinBoardLink* boardLink = nullptr;
};
