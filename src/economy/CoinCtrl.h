#pragma once

#include <memory>

// The economy's state holder, one object for the whole run reached through sInstance: the wallet,
// the coin catalogue, levels and slot odds. For now it carries the daily allowances that the day
// rollover resets and the board level; the rest of the economy fills it in.
class CoinCtrl {
public:
    static constexpr int ADD_COIN_ADD_COUNT = 30;
    static constexpr int BREAK_EGG_KEY1_COUNT = 15;
    static constexpr int BREAK_EGG_KEY2_COUNT = 1;
    static constexpr int HIT_MOUSE_KEY1_COUNT = 10;
    static constexpr int HIT_MOUSE_KEY2_COUNT = 1;
    static constexpr int MAX_KEY_LEVEL = 5;

    static CoinCtrl* sInstance;

    // Creates sInstance if there is none, then InitData.
    static void Init();
    // Destroys sInstance (end of the run, tests).
    static void Shutdown();

    // Loads the persisted state.
    void InitData();
    // Loads the economy's tables (called by DataMgr::Init); makes sure the theme list is loaded.
    void InitJsonData();
    // The wallet's new-day reset.
    void RefreshDay();
    // The one-minute refresh: free uses of the board items come back.
    void CheckRefresh();
    void ItemRefresh();

    void ClearColletKeyAdCount();
    void ClearBreakEggKeyAmount();
    void ClearHitMouseKeyAmount();
    void ClearDailyTask();

    // Board level: 1 + the number of board clear-alls completed.
    int userLevel = 1;
    int watchAdAddCoinRemainCount = ADD_COIN_ADD_COUNT;

private:
    static std::unique_ptr<CoinCtrl>& Holder();
};
