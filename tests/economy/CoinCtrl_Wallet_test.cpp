/*
 * Checks the wallet's purse, timed items, keys, daily limits, unlocks and counters, often by
 * changing a value through CoinCtrl and then comparing both the wallet and the entry in
 * PrefsStore. Time comes from the context's clock, which tests advance by hand, so the ends of
 * periods can be checked to the second. Restart() plays a closed and reopened game: stored state
 * must come back, and damaged values are mended while loading. Several tests loop over a table of
 * cases, some of which carry functions that prepare, change or read one counter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "EconomyTestContext.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

// The wallet is fetched from the context on every call and not kept here, so a test that restarts
// reads the wallet the context holds afterwards.
class WalletTest : public ::testing::Test {
protected:
    CoinCtrl& wallet() { return context.wallet(); }

    EconomyTestContext context;
};

TEST_F(WalletTest, FreshInstallationDefaults) {
    EXPECT_EQ(wallet().curCoinAmount, 100);
    EXPECT_EQ(wallet().watchAdAddCoinRemainCount, 30);
    EXPECT_EQ(wallet().userLevel, 1);
    EXPECT_EQ(wallet().newLevel, 1);
    EXPECT_EQ(wallet().curExp, 0);
    EXPECT_TRUE(wallet().IsItemCanFreeUse(CoinCtrl::WALL_ITEM));
    EXPECT_TRUE(wallet().IsItemCanFreeUse(CoinCtrl::SHAKE_ITEM));
    EXPECT_FALSE(wallet().IsOpenWallItem());
    // -1 marks a key level that was never set, as distinct from 0 for one whose keys are used up.
    for (int level = 1; level <= CoinCtrl::MAX_KEY_LEVEL; ++level)
        EXPECT_EQ(wallet().GetKeyAmount(level), -1) << "level " << level;
}

TEST_F(WalletTest, CoinsNeverGoBelowZero) {
    struct Case {
        int start;
        int add;
        int expected;
    };
    // The first case would reach -380 and stops at 0. The last would reach 4'000'000'000, beyond
    // an int, and stops at the largest one.
    const Case cases[] = {{120, -500, 0},
                          {100, 50, 150},
                          {0, -1, 0},
                          {5, -5, 0},
                          {2'000'000'000, 2'000'000'000, 2'147'483'647}};
    for (const Case& c : cases) {
        // Only the field is set here, so AddCoin must store its result even when the amount does
        // not change: the third case starts at 0 while 150 is still stored from the case before.
        wallet().curCoinAmount = c.start;
        wallet().AddCoin(c.add);
        EXPECT_EQ(wallet().curCoinAmount, c.expected) << c.start << " + " << c.add;
        EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), c.expected);
    }
}

TEST_F(WalletTest, UseCoinSpendsOneAndCountsTheDrop) {
    wallet().curCoinAmount = 1;
    wallet().UseCoin();
    // The second drop finds an empty purse. The amount stays at 0, but the drop is still counted,
    // which makes 2 for the day.
    wallet().UseCoin();
    EXPECT_EQ(wallet().curCoinAmount, 0);
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount", -1), 0);
    EXPECT_EQ(wallet().GetTodayUseCoin(), 2);
}

TEST_F(WalletTest, FreeUseFirstThenBoughtUses) {
    wallet().AddItemCanUseAmount(CoinCtrl::WALL_ITEM, 1);
    // Taken before the use, because the refresh time is counted from that moment; the exact
    // comparison below relies on the test clock standing still in between.
    const DateTime start = TrustedClock::Now();

    wallet().UseItem(CoinCtrl::WALL_ITEM);
    EXPECT_FALSE(wallet().IsItemCanFreeUse(CoinCtrl::WALL_ITEM));
    // The next free use falls due 14400 s after this one, independently of the 50 s the wall stays
    // open.
    EXPECT_EQ(PrefsEncoding::GetTime("item_next_refresh_time1"), start.AddSeconds(4 * 3600));
    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), 1)
        << "the free use leaves bought uses alone";
    EXPECT_TRUE(wallet().IsOpenWallItem());
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::WALL_ITEM), 50);

    // Used again 10 s later: a bought use, and the 50 s period starts over.
    context.clock().Advance(10);
    wallet().UseItem(CoinCtrl::WALL_ITEM);
    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), 0);
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::WALL_ITEM), 50);

    // With nothing left the count stays at 0.
    wallet().UseItem(CoinCtrl::WALL_ITEM);
    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), 0);
}

TEST_F(WalletTest, FreeUseComesBackFourHoursLater) {
    wallet().UseItem(CoinCtrl::SHAKE_ITEM);
    // One second short of four hours, CheckRefresh must not give the free use back; the next
    // second completes the 14400 s and it does.
    context.clock().Advance(4 * 3600 - 1);
    wallet().CheckRefresh();
    EXPECT_FALSE(wallet().IsItemCanFreeUse(CoinCtrl::SHAKE_ITEM));
    context.clock().Advance(1);
    wallet().CheckRefresh();
    EXPECT_TRUE(wallet().IsItemCanFreeUse(CoinCtrl::SHAKE_ITEM));
    EXPECT_TRUE(wallet().IsItemCanFreeUse(CoinCtrl::WALL_ITEM)) << "the other item was never used";
}

TEST_F(WalletTest, ItemPeriods) {
    // Buying the wall while 30 s of it remain: the periods add up.
    wallet().UpdateItemCDTime(CoinCtrl::WALL_ITEM);
    context.clock().Advance(20);
    wallet().AddItemCDTime(CoinCtrl::WALL_ITEM);
    // After 20 of its 50 s the wall has 30 left, and the added period starts where that ends: 30 +
    // 50 = 80 s from now.
    EXPECT_EQ(PrefsEncoding::GetTime("item_wall_over_time_1"), TrustedClock::Now().AddSeconds(80));

    // The shake's period is 20 s and ends strictly at its end time.
    wallet().UpdateItemCDTime(CoinCtrl::SHAKE_ITEM);
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::SHAKE_ITEM), 20);
    // With 0.1 s left the period still runs although the remaining whole seconds read 0, so
    // IsInItemCD and not a comparison with 0 tells whether it is over.
    context.clock().Advance(19.9);
    EXPECT_TRUE(wallet().IsInItemCD(CoinCtrl::SHAKE_ITEM));
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::SHAKE_ITEM), 0) << "truncated";
    context.clock().Advance(0.1);
    // At exactly 20 s the period is over; the end time itself no longer belongs to it.
    EXPECT_FALSE(wallet().IsInItemCD(CoinCtrl::SHAKE_ITEM));
    context.clock().Advance(100);
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::SHAKE_ITEM), 0) << "never negative";

    // Items without a period are left alone.
    wallet().UpdateItemCDTime(3);
    wallet().AddItemCDTime(3);
    // Both calls must leave the store without an entry for item 3, not merely without a running
    // period.
    EXPECT_FALSE(PrefsStore::HasKey("item_wall_over_time_3"));
}

TEST_F(WalletTest, KeysOfALevelNeverSetReadMinusOneAndCannotBeUsed) {
    RecordingBoardLink& board = context.AttachBoard();
    EXPECT_EQ(wallet().GetKeyAmount(3), -1);
    // The -1 is a marker and not a count: adding 2 must give 2, not 1.
    wallet().AddKeyAmount(3, 2);
    EXPECT_EQ(wallet().GetKeyAmount(3), 2);
    EXPECT_EQ(board.Count("CheckChestState"), 1);
    // Asking for 5 of 2 keys stops at 0. A negative result could be mistaken for the marker of a
    // level never set.
    wallet().UseKeyAmount(3, 5);
    EXPECT_EQ(wallet().GetKeyAmount(3), 0);

    // Using a key of a level never set must not write an entry, or the level would look like one
    // whose keys are spent.
    wallet().UseKeyAmount(4, 1);
    EXPECT_EQ(wallet().GetKeyAmount(4), -1);
    EXPECT_FALSE(PrefsStore::HasKey("collect_key_amount_4"));
}

// Openings are kept per level, so two at level 2 leave level 1 at 0. The clearing call takes no
// level.
TEST_F(WalletTest, AdvertChestOpeningsCountPerLevelUntilTheNewDay) {
    wallet().UseAdKeyCount(2);
    wallet().UseAdKeyCount(2);
    EXPECT_EQ(wallet().GetUseAdKeyCount(2), 2);
    EXPECT_EQ(wallet().GetUseAdKeyCount(1), 0);
    wallet().ClearColletKeyAdCount();
    EXPECT_EQ(wallet().GetUseAdKeyCount(2), 0);
}

TEST_F(WalletTest, SideGameKeyRewardsPerDay) {
    // Both side games follow the same rules through different methods, so pointers to members let
    // one loop test both. Only the daily stock of level 1 differs, 15 against 10.
    struct Game {
        const char* name;
        int (CoinCtrl::*get)(int) const;
        void (CoinCtrl::*use)(int);
        void (CoinCtrl::*clear)();
        int level1;
    };
    const Game games[] = {
        {"egg", &CoinCtrl::GetBreakEggKeyCount, &CoinCtrl::UseBreakEggKeyCount,
         &CoinCtrl::ClearBreakEggKeyAmount, 15},
        {"mole", &CoinCtrl::GetHitMouseKeyCount, &CoinCtrl::UseHitMouseKeyCount,
         &CoinCtrl::ClearHitMouseKeyAmount, 10},
    };
    for (const Game& game : games) {
        // The calls below need their inner parentheses, because a function call binds tighter than
        // the .* operator.
        CoinCtrl& w = wallet();
        (w.*game.clear)();
        EXPECT_EQ((w.*game.get)(1), game.level1) << game.name;
        EXPECT_EQ((w.*game.get)(2), 1) << game.name;
        (w.*game.use)(1);
        (w.*game.use)(2);
        (w.*game.use)(2);
        EXPECT_EQ((w.*game.get)(1), game.level1 - 1) << game.name;
        // Level 2 has a stock of 1 and was used twice; the second use must change nothing.
        EXPECT_EQ((w.*game.get)(2), 0) << game.name << ": never below 0";
        (w.*game.use)(3);
        EXPECT_EQ((w.*game.get)(3), 0) << game.name << ": only levels 1 and 2";
    }
    // Level 3 has no stock, and trying to use it must not leave an entry behind.
    EXPECT_FALSE(PrefsStore::HasKey("break_egg_reward_key_count_3"));
    EXPECT_FALSE(PrefsStore::HasKey("hit_mouse_reward_key_count_3"));
}

TEST_F(WalletTest, NewDayResetsTheDailyValues) {
    // Several daily values are first moved off their starting values, so that RefreshDay has
    // something to undo.
    wallet().UseWatchAdAddCoinChance();
    wallet().UseAdKeyCount(1);
    wallet().AddTodayLevelUp();
    wallet().AddTodayUseCoin();
    wallet().AddTodaySlotAmount();
    EXPECT_EQ(wallet().GetTodayLevelUpAmount(), 1);
    EXPECT_EQ(wallet().GetTodaySlotAmount(), 1);

    // Called directly, without moving the clock. It also fills the key stocks of both side games,
    // which nothing in this test has set before.
    wallet().RefreshDay();
    EXPECT_EQ(wallet().watchAdAddCoinRemainCount, 30);
    EXPECT_EQ(wallet().GetUseAdKeyCount(1), 0);
    EXPECT_EQ(wallet().GetTodayLevelUpAmount(), 0);
    EXPECT_EQ(wallet().GetTodayUseCoin(), 0);
    EXPECT_EQ(wallet().GetTodaySlotAmount(), 0);
    EXPECT_EQ(wallet().GetBreakEggKeyCount(1), 15);
    EXPECT_EQ(wallet().GetHitMouseKeyCount(1), 10);
}

TEST_F(WalletTest, AdvertCoinOfferNeverBelowZero) {
    // The offer starts at 30, so the last of 31 uses finds nothing and must leave 0, not -1.
    for (int i = 0; i < 31; ++i)
        wallet().UseWatchAdAddCoinChance();
    EXPECT_EQ(wallet().watchAdAddCoinRemainCount, 0);
    EXPECT_EQ(PrefsStore::GetInt("watchad_addcoin_remain_count", -1), 0);
}

TEST_F(WalletTest, SpecialCoinCountsOnlyOnceUnlocked) {
    // Before activity 1 is unlocked the 40 are dropped, not saved up: afterwards 40 + 5 gives 45
    // and not 85.
    wallet().AddSpecialN(40);
    EXPECT_EQ(wallet().specialCoinN, 0);
    CoinCtrl::UnlockActivity(1);
    wallet().AddSpecialN(40);
    wallet().AddSpecialN(5);
    EXPECT_EQ(wallet().specialCoinN, 45);
    EXPECT_EQ(PrefsStore::GetInt("special_coin_N"), 45);
    // Using the coin sets the whole count back to 0.
    wallet().UseSpecialCoin();
    EXPECT_EQ(wallet().specialCoinN, 0);
}

TEST_F(WalletTest, SpecialCoinThreshold) {
    struct Case {
        int n;
        bool unlocked;
        int newbieStep;
        int firstActiveCoin;
        bool expected;
    };
    // The count needed depends on the stored progress. At newbie step 2 with first_active_coin at
    // 0, 60 is enough and 49 is not; in the other unlocked cases 120 is enough and 119 is not.
    // While activity 1 is locked, even 120 gives false.
    const Case cases[] = {
        {60, true, -1, 0, false}, {60, true, 2, 0, true},     {60, true, 2, 1, false},
        {60, false, 2, 0, false}, {49, true, 2, 0, false},    {120, true, -1, 0, true},
        {119, true, 3, 0, false}, {120, false, -1, 0, false},
    };
    for (const Case& c : cases) {
        // Unlocks live in the store, so a row with unlocked false would otherwise inherit the one
        // set by the row before. The field specialCoinN is not covered by this and is set for each
        // row.
        PrefsStore::DeleteAll();
        if (c.unlocked) CoinCtrl::UnlockActivity(1);
        PrefsStore::SetInt("newbie_step", c.newbieStep);
        PrefsStore::SetInt("first_active_coin", c.firstActiveCoin);
        wallet().specialCoinN = c.n;
        EXPECT_EQ(wallet().IsThrowSpecialCoin(), c.expected)
            << "N " << c.n << ", unlocked " << c.unlocked << ", step " << c.newbieStep;
    }
}

TEST_F(WalletTest, ActivityCoinType) {
    struct Case {
        int counter1;
        int counter2;
        int expected;
    };
    // Coin 1 needs 16 and coin 2 needs 45. In the first row both counters are high enough and coin
    // 1 wins; -1 means neither is due.
    const Case cases[] = {{16, 50, 1}, {15, 45, 2}, {15, 44, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        PrefsStore::SetInt("game_activity_coin_1", c.counter1);
        PrefsStore::SetInt("game_activity_coin_2", c.counter2);
        EXPECT_EQ(wallet().GetActivityCoinType(), c.expected) << c.counter1 << ", " << c.counter2;
    }
}

TEST_F(WalletTest, TapsCountTowardsBothActivityCoins) {
    for (int i = 0; i < 16; ++i)
        wallet().AddGameActivityCoinAmount();
    EXPECT_EQ(wallet().GetActivityCoinType(), 1);
    // Each tap raises both counters by one, but clearing is per coin: coin 1 drops to 0 and coin 2
    // keeps its 16.
    wallet().ClearGameActivityCoinAmount(1);
    EXPECT_EQ(wallet().GetGameActivityCoinAmount(1), 0);
    EXPECT_EQ(wallet().GetGameActivityCoinAmount(2), 16);
}

TEST_F(WalletTest, ActivitiesStayUnlocked) {
    EXPECT_FALSE(CoinCtrl::IsUnlockActivity(3));
    CoinCtrl::UnlockActivity(3);
    // The check is a static call without a wallet, so the unlock has to outlive the restart
    // through the store.
    context.Restart();
    EXPECT_TRUE(CoinCtrl::IsUnlockActivity(3));
    EXPECT_FALSE(CoinCtrl::IsUnlockActivity(2));
}

TEST_F(WalletTest, CollectedFruitAreCountedOnce) {
    wallet().LockFruit(1);
    // 36 is the highest number that counts. Marking it twice counts once and 37 adds nothing, so
    // four calls give 2.
    wallet().LockFruit(36);
    wallet().LockFruit(36);
    wallet().LockFruit(37);
    EXPECT_TRUE(wallet().IsLockFruit(36));
    EXPECT_FALSE(wallet().IsLockFruit(2));
    EXPECT_EQ(wallet().GetCollectFruitAmount(), 2);
}

TEST_F(WalletTest, AnInterruptedClearAllIsStillFlaggedAfterARestart) {
    wallet().StartClearCourt();
    // Restarting between start and end plays a game closed halfway. The flag must be stored when
    // the clearing begins, since nothing later gets the chance to write it.
    context.Restart();
    EXPECT_TRUE(context.wallet().IsClearingCourt());
    context.wallet().EndClearCourt();
    EXPECT_FALSE(context.wallet().IsClearingCourt());
}

// A counter at the top of the int range stays there: wrapping round would make it negative.
TEST_F(WalletTest, CountersAtTheIntLimitSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // One row per counter: prepare brings it to or near the limit, add pushes it past, and read
    // returns what the wallet reports. The loop compares the stored value under key as well, so
    // limiting only the value in memory fails.
    struct Case {
        const char* name;
        const char* key;
        std::function<void(CoinCtrl&)> prepare;  // puts the counter at the limit
        std::function<void(CoinCtrl&)> add;
        std::function<int(CoinCtrl&)> read;
    };
    // Suits counters whose value the wallet reads from the store. The outer function takes the key
    // and returns one with the signature prepare needs; rows for values held in wallet fields set
    // the field instead.
    const auto atLimit = [](const char* key) { return [key](CoinCtrl&) { PrefsStore::SetInt(key, kMax); }; };
    const Case cases[] = {
        {"coins dropped today", "today_use_coin_amount", atLimit("today_use_coin_amount"),
         [](CoinCtrl& w) { w.AddTodayUseCoin(); }, [](CoinCtrl& w) { return w.GetTodayUseCoin(); }},
        {"level-ups today", "today_up_level", atLimit("today_up_level"),
         [](CoinCtrl& w) { w.AddTodayLevelUp(); }, [](CoinCtrl& w) { return w.GetTodayLevelUpAmount(); }},
        {"activity coin taps", "game_activity_coin_2", atLimit("game_activity_coin_2"),
         [](CoinCtrl& w) { w.AddGameActivityCoinAmount(); },
         [](CoinCtrl& w) { return w.GetGameActivityCoinAmount(2); }},
        {"special coin", "special_coin_N",
         [](CoinCtrl& w) {
             // Without the unlock AddSpecialN would ignore the coins and the count would stay
             // below the limit. kMax - 3 plus 10 would pass it by 7.
             CoinCtrl::UnlockActivity(1);
             w.specialCoinN = kMax - 3;
         },
         [](CoinCtrl& w) { w.AddSpecialN(10); }, [](CoinCtrl& w) { return w.specialCoinN; }},
        {"pieces on the court", "coin_type_usestr_2", [](CoinCtrl& w) { w.useCoinAmount[2] = kMax; },
         [](CoinCtrl& w) { w.AddCoinOnTheCourt(3); }, [](CoinCtrl& w) { return w.useCoinAmount[2]; }},
        {"rewards on the court", "coin_reward_usestr_4", [](CoinCtrl& w) { w.useRewardAmount[4] = kMax; },
         [](CoinCtrl& w) { w.AddRewardIDOnTheCourt(5); }, [](CoinCtrl& w) { return w.useRewardAmount[4]; }},
        {"experience (the level-up panel open)", "level_exp",
         [this](CoinCtrl& w) {
             // With the panel closed AddExp would complete a level and take its need off the sum,
             // so the total would not stay at the limit.
             context.AttachBoard().levelUpPanelShown = true;
             w.curExp = kMax - 1;
         },
         [](CoinCtrl& w) { w.AddExp(kMax); }, [](CoinCtrl& w) { return w.curExp; }},
        {"bought item uses", "item_can_use_amount_1", atLimit("item_can_use_amount_1"),
         [](CoinCtrl& w) { w.AddItemCanUseAmount(1, 5); }, [](CoinCtrl& w) { return w.GetItemCanUseAmount(1); }},
        {"keys", "collect_key_amount_3", atLimit("collect_key_amount_3"),
         [](CoinCtrl& w) { w.AddKeyAmount(3, 2); }, [](CoinCtrl& w) { return w.GetKeyAmount(3); }},
        {"slot spins waiting", "lhj_can_play_count", [](CoinCtrl& w) { w.lhjCanPlayCount = kMax; },
         [](CoinCtrl& w) { w.AddLHJPlayChance(); }, [](CoinCtrl& w) { return w.lhjCanPlayCount; }},
        {"finished slot spins", "lhj_life_play_countin_life", atLimit("lhj_life_play_countin_life"),
         [](CoinCtrl& w) { w.AddLHJPlayCountInLife(); }, [](CoinCtrl& w) { return w.GetLHJPlayCountInLife(); }},
    };
    // The rows run on one context without a reset, so what one row sets up, such as the unlock or
    // the open panel, can still be in force for later rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(wallet());
        c.add(wallet());
        EXPECT_EQ(c.read(wallet()), kMax);
        EXPECT_EQ(PrefsStore::GetInt(c.key), kMax);
    }
}

// Values the game never writes (a damaged or edited store) are said and mended when the wallet loads.
TEST_F(WalletTest, StoredValuesBelowTheirFloorAreClampedAtLoadWithAWarning) {
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int stored;
        std::function<int(CoinCtrl&)> read;
        int expected;
    };
    // Levels are raised to 1 and the other values to 0. The smallest int stands beside small
    // negatives because arithmetic on it before the clamp could overflow.
    const Case cases[] = {
        {"cur_coin_amount", kMin, [](CoinCtrl& w) { return w.curCoinAmount; }, 0},
        {"cur_coin_amount", -5, [](CoinCtrl& w) { return w.curCoinAmount; }, 0},
        {"coin_new_level", kMin, [](CoinCtrl& w) { return w.newLevel; }, 1},
        {"coin_new_level", 0, [](CoinCtrl& w) { return w.newLevel; }, 1},
        {"coin_user_level", -3, [](CoinCtrl& w) { return w.userLevel; }, 1},
        {"level_exp", kMin, [](CoinCtrl& w) { return w.curExp; }, 0},
        {"special_coin_N", -40, [](CoinCtrl& w) { return w.specialCoinN; }, 0},
        {"lhj_can_play_count", -1, [](CoinCtrl& w) { return w.lhjCanPlayCount; }, 0},
        {"coin_type_usestr_0", -2, [](CoinCtrl& w) { return w.useCoinAmount[0]; }, 0},
        {"cur_coin_amount", 7, [](CoinCtrl& w) { return w.curCoinAmount; }, 7},  // in range: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Written past the wallet, which keeps its old value until the restart loads the store
        // anew.
        PrefsStore::SetInt(c.key, c.stored);
        // The log outlives the restart and some keys occur in several rows, so only the warnings
        // added since this point are counted.
        const int warnings = context.CountLogged(Debug::Level::Warning, c.key);
        context.Restart();
        EXPECT_EQ(c.read(wallet()), c.expected);
        // The mended value must be stored too, or the next start would find the same damage and
        // warn again.
        EXPECT_EQ(PrefsStore::GetInt(c.key), c.expected);
        // A value already in range must load without a warning, and a mended one must bring
        // exactly one.
        EXPECT_EQ(context.CountLogged(Debug::Level::Warning, c.key) - warnings, c.stored == c.expected ? 0 : 1);
        // The experience need of the mended level is that of level 1.
        EXPECT_EQ(wallet().GetNeedExp(), wallet().levelDataList.front().needExp);
        PrefsStore::DeleteKey(c.key);
    }
}

// A purse stored as a text is damage too: the new player's 100 coins come with a warning naming the key.
TEST_F(WalletTest, APurseStoredAsTextReadsAsTheDefaultWithAWarning) {
    // The third text contains 0xfe, a byte that never occurs in UTF-8, so loading has to cope with
    // data that is not valid text.
    for (const char* text : {"lots", "", "\x01\xfe\x7f"}) {
        SCOPED_TRACE(text);
        PrefsStore::SetString("cur_coin_amount", text);
        const int warnings = context.CountLogged(Debug::Level::Warning, "cur_coin_amount");
        context.Restart();
        EXPECT_EQ(wallet().curCoinAmount, CoinCtrl::COIN_DEFAULT_AMOUNT);
        // Counted as a difference, because warnings for the earlier texts name the same key.
        EXPECT_EQ(context.CountLogged(Debug::Level::Warning, "cur_coin_amount") - warnings, 1);
        PrefsStore::DeleteKey("cur_coin_amount");
    }
}

}  // namespace
