// The wallet side of CoinCtrl: coins, board items and their timed periods, keys and chest counters,
// daily allowances and task counters, the special coin and activities, fruit and the clearing flag.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "economy/CoinBoardLink.h"
#include "economy/CoinCtrl.h"
#include "menus/NewbieCtrl.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

std::string Key(std::string_view prefix, int index) {
    return PrefsEncoding::IndexedKey(prefix, index);
}

// Length of an item's timed period; 0 for items without one.
int ItemSeconds(int itemID) {
    if (itemID == CoinCtrl::WALL_ITEM) return CoinCtrl::WALL_ITEM_SECONDS;
    if (itemID == CoinCtrl::SHAKE_ITEM) return CoinCtrl::SHAKE_ITEM_SECONDS;
    return 0;
}

// Both the wall and the shake item store their period's end under this prefix, so the item id is
// what keeps them apart. Changing the prefix would orphan periods already saved on a player's
// device.
std::string ItemOverTimeKey(int itemID) {
    return Key("item_wall_over_time_", itemID);
}

// The egg and mole games give keys of levels 1 and 2 only.
bool IsSideGameKeyLevel(int keyLevel) {
    return keyLevel == 1 || keyLevel == 2;
}

constexpr int kSpecialCoinThreshold = 120;
constexpr int kNewbieSpecialCoinThreshold = 50;
constexpr int kNewbieSpecialCoinStep = 2;

}  // namespace

// The sum is taken in 64 bits because two ints near the limit would overflow before they could be
// clamped. A balance of 2147483640 plus 100 stays at 2147483647, and a negative amount takes coins
// down to 0 at most: 30 with -50 gives 0.
void CoinCtrl::AddCoin(int addAmount) {
    const int64_t sum = static_cast<int64_t>(curCoinAmount) + addAmount;
    curCoinAmount = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    PrefsStore::SetInt("cur_coin_amount", curCoinAmount);
}

// The day's used-coin counter rises by one on each call without looking at the balance.
void CoinCtrl::UseCoin() {
    curCoinAmount = PrefsEncoding::ClampedDecrement(curCoinAmount, 1);
    PrefsStore::SetInt("cur_coin_amount", curCoinAmount);
    AddTodayUseCoin();
}

void CoinCtrl::AddItemCanUseAmount(int itemID, int addCount) {
    PrefsEncoding::Increment(Key("item_can_use_amount_", itemID), addCount);
}

int CoinCtrl::GetItemCanUseAmount(int itemID) const {
    return PrefsStore::GetInt(Key("item_can_use_amount_", itemID), 0);
}

bool CoinCtrl::IsItemCanFreeUse(int itemID) const {
    return PrefsEncoding::GetFlag(Key("item_can_free_use_", itemID));
}

// A free use is spent before the stock is touched, so the two are never charged together. Either
// way the timed period then restarts. The stock is not checked here, so callers look at
// IsItemCanFreeUse and GetItemCanUseAmount first.
void CoinCtrl::UseItem(int itemID) {
    if (IsItemCanFreeUse(itemID)) {
        PrefsEncoding::SetFlag(Key("item_can_free_use_", itemID), false);
        // The wait for the next free use counts from the moment this one is spent. ItemRefresh
        // reads the same key, which has no underscore before the id, so both must spell it alike.
        PrefsEncoding::SaveTime(Key("item_next_refresh_time", itemID),
                                TrustedClock::Now().AddSeconds(ITEM_FREE_REFRESH_SECONDS));
    } else {
        PrefsEncoding::Decrement(Key("item_can_use_amount_", itemID), 1);
    }
    UpdateItemCDTime(itemID);
}

// Overwrites the end time, so whatever was left of a running period is dropped; AddItemCDTime is
// the one that keeps it. With 20 seconds left, this ends the period one full length from now, the
// other one full length plus 20 seconds.
void CoinCtrl::UpdateItemCDTime(int itemID) {
    const int seconds = ItemSeconds(itemID);
    if (seconds == 0) return;
    PrefsEncoding::SaveTime(ItemOverTimeKey(itemID), TrustedClock::Now().AddSeconds(seconds));
}

void CoinCtrl::AddItemCDTime(int itemID) {
    const int seconds = ItemSeconds(itemID);
    if (seconds == 0) return;
    // Whole seconds only, as the period left is shown.
    const int left = GetItemCDOverTime(itemID);
    PrefsEncoding::SaveTime(ItemOverTimeKey(itemID), TrustedClock::Now().AddSeconds(seconds + left));
}

// The comparison is strict, so the period is already over at its exact end time.
bool CoinCtrl::IsInItemCD(int itemID) const {
    return TrustedClock::Now() < PrefsEncoding::GetTime(ItemOverTimeKey(itemID));
}

// The division drops fractions and a past end time is held at 0. With 0.9 seconds left this
// returns 0 while IsInItemCD is still true, so use IsInItemCD to decide whether the item is
// active.
int CoinCtrl::GetItemCDOverTime(int itemID) const {
    const TimeSpan left = PrefsEncoding::GetTime(ItemOverTimeKey(itemID)) - TrustedClock::Now();
    return static_cast<int>(std::max<int64_t>(0, left.Ticks() / TimeSpan::kTicksPerSecond));
}

bool CoinCtrl::IsOpenWallItem() const {
    return IsInItemCD(WALL_ITEM);
}

// Free uses do not pile up: the flag holds one per item, and the next refresh time moves only when
// UseItem spends it. However long the player is away, one free use waits.
void CoinCtrl::ItemRefresh() {
    const DateTime now = TrustedClock::Now();
    for (int item : {WALL_ITEM, SHAKE_ITEM}) {
        const std::string freeKey = Key("item_can_free_use_", item);
        if (now >= PrefsEncoding::GetTime(Key("item_next_refresh_time", item)) &&
            !PrefsEncoding::GetFlag(freeKey)) {
            PrefsEncoding::SetFlag(freeKey, true);
        }
    }
}

// An amount never stored reads as -1, which keeps it distinct from having 0 keys.
int CoinCtrl::GetKeyAmount(int keyLevel) const {
    return PrefsStore::GetInt(Key("collect_key_amount_", keyLevel), -1);
}

void CoinCtrl::AddKeyAmount(int keyLevel, int addCount) {
    PrefsEncoding::Increment(Key("collect_key_amount_", keyLevel), addCount);
    // The new amount is stored before the board checks its chests, so a check that reads
    // GetKeyAmount sees it.
    if (boardLink) boardLink->CheckChestState();
}

void CoinCtrl::UseKeyAmount(int keyLevel, int useCount) {
    const std::string key = Key("collect_key_amount_", keyLevel);
    const int held = PrefsStore::GetInt(key, -1);
    // With nothing stored there is nothing to take, and leaving the entry unwritten keeps
    // GetKeyAmount at -1.
    if (held < 0) return;
    PrefsStore::SetInt(key, PrefsEncoding::ClampedDecrement(held, useCount));
}

int CoinCtrl::GetUseAdKeyCount(int keyLevel) const {
    return PrefsStore::GetInt(Key("free_collect_key_ad_count", keyLevel), 0);
}

void CoinCtrl::UseAdKeyCount(int keyLevel) {
    PrefsEncoding::Increment(Key("free_collect_key_ad_count", keyLevel), 1);
}

void CoinCtrl::ClearColletKeyAdCount() {
    for (int level = 1; level <= MAX_KEY_LEVEL; ++level)
        PrefsStore::SetInt(Key("free_collect_key_ad_count", level), 0);
}

int CoinCtrl::GetBreakEggKeyCount(int keyLevel) const {
    if (!IsSideGameKeyLevel(keyLevel)) return 0;
    return PrefsStore::GetInt(Key("break_egg_reward_key_count_", keyLevel), 0);
}

void CoinCtrl::UseBreakEggKeyCount(int keyLevel) {
    if (!IsSideGameKeyLevel(keyLevel)) return;
    PrefsEncoding::Decrement(Key("break_egg_reward_key_count_", keyLevel), 1);
}

// Refills rather than empties: these counts are what is left to give and run down through
// UseBreakEggKeyCount. The literal keys must match those the getter builds from prefix and level.
void CoinCtrl::ClearBreakEggKeyAmount() {
    PrefsStore::SetInt("break_egg_reward_key_count_1", BREAK_EGG_KEY1_COUNT);
    PrefsStore::SetInt("break_egg_reward_key_count_2", BREAK_EGG_KEY2_COUNT);
}

int CoinCtrl::GetHitMouseKeyCount(int keyLevel) const {
    if (!IsSideGameKeyLevel(keyLevel)) return 0;
    return PrefsStore::GetInt(Key("hit_mouse_reward_key_count_", keyLevel), 0);
}

void CoinCtrl::UseHitMouseKeyCount(int keyLevel) {
    if (!IsSideGameKeyLevel(keyLevel)) return;
    PrefsEncoding::Decrement(Key("hit_mouse_reward_key_count_", keyLevel), 1);
}

// As with the egg game, this restores the full allowance of both key levels.
void CoinCtrl::ClearHitMouseKeyAmount() {
    PrefsStore::SetInt("hit_mouse_reward_key_count_1", HIT_MOUSE_KEY1_COUNT);
    PrefsStore::SetInt("hit_mouse_reward_key_count_2", HIT_MOUSE_KEY2_COUNT);
}

void CoinCtrl::AddTodayLevelUp() {
    PrefsEncoding::Increment("today_up_level", 1);
}

void CoinCtrl::AddTodayUseCoin() {
    PrefsEncoding::Increment("today_use_coin_amount", 1);
}

void CoinCtrl::AddTodaySlotAmount() {
    PrefsEncoding::Increment("today_use_slot_amount", 1);
}

int CoinCtrl::GetTodayLevelUpAmount() const {
    return PrefsStore::GetInt("today_up_level", 0);
}

int CoinCtrl::GetTodayUseCoin() const {
    return PrefsStore::GetInt("today_use_coin_amount", 0);
}

int CoinCtrl::GetTodaySlotAmount() const {
    return PrefsStore::GetInt("today_use_slot_amount", 0);
}

// A new daily counter must be added here too, or it would carry over from one day to the next.
void CoinCtrl::ClearDailyTask() {
    PrefsStore::SetInt("today_up_level", 0);
    PrefsStore::SetInt("today_use_coin_amount", 0);
    PrefsStore::SetInt("today_use_slot_amount", 0);
}

bool CoinCtrl::IsUnlockActivity(int activityID) {
    return PrefsEncoding::GetFlag(Key("cur_activity_ID", activityID));
}

void CoinCtrl::UnlockActivity(int activityID) {
    PrefsEncoding::SetFlag(Key("cur_activity_ID", activityID), true);
}

// Amounts that arrive before activity 1 is unlocked are dropped, not saved up for later.
void CoinCtrl::AddSpecialN(int n) {
    if (!IsUnlockActivity(1)) return;
    specialCoinN = PrefsEncoding::SaturatingAdd(specialCoinN, n);
    PrefsStore::SetInt("special_coin_N", specialCoinN);
}

// Worked out afresh at each check, so the bar can move while the counter stands still. A counter
// of 60 is enough during the guide step but falls short once the step or "first_active_coin"
// changes.
int CoinCtrl::SpecialCoinThreshold() {
    // The guide shows the first special coin sooner.
    const bool guideWaits = NewbieCtrl::GetNewBieStep() == kNewbieSpecialCoinStep &&
                            PrefsStore::GetInt("first_active_coin", 0) == 0;
    return guideWaits ? kNewbieSpecialCoinThreshold : kSpecialCoinThreshold;
}

bool CoinCtrl::IsThrowSpecialCoin() const {
    return SpecialCoinThreshold() <= specialCoinN && IsUnlockActivity(1);
}

// Any excess over the threshold is lost: a counter of 130 against 120 restarts at 0, not 10.
void CoinCtrl::UseSpecialCoin() {
    specialCoinN = 0;
    PrefsStore::SetInt("special_coin_N", specialCoinN);
}

// One coin counts toward both activities at once, and each counter is cleared separately.
void CoinCtrl::AddGameActivityCoinAmount() {
    for (int id : {1, 2})
        PrefsEncoding::Increment(Key("game_activity_coin_", id), 1);
}

int CoinCtrl::GetGameActivityCoinAmount(int id) const {
    return PrefsStore::GetInt(Key("game_activity_coin_", id), 0);
}

void CoinCtrl::ClearGameActivityCoinAmount(int id) {
    PrefsStore::SetInt(Key("game_activity_coin_", id), 0);
}

// Activity 1 wins when both counters are full; activity 2 is reported once the first has been
// cleared. The result is -1 while neither has enough.
int CoinCtrl::GetActivityCoinType() const {
    if (GetGameActivityCoinAmount(1) >= ACTIVITY1_NEED_COIN) return 1;
    if (GetGameActivityCoinAmount(2) >= ACTIVITY2_NEED_COIN) return 2;
    return -1;
}

void CoinCtrl::UseWatchAdAddCoinChance() {
    watchAdAddCoinRemainCount = PrefsEncoding::ClampedDecrement(watchAdAddCoinRemainCount, 1);
    PrefsStore::SetInt("watchad_addcoin_remain_count", watchAdAddCoinRemainCount);
}

// The flag marks a fruit as collected, which is how GetCollectFruitAmount counts it. Setting it
// again for the same fruit changes nothing in that count.
void CoinCtrl::LockFruit(int index) {
    PrefsEncoding::SetFlag(Key("is_lock_fruit_", index), true);
}

bool CoinCtrl::IsLockFruit(int index) const {
    return PrefsEncoding::GetFlag(Key("is_lock_fruit_", index));
}

int CoinCtrl::GetCollectFruitAmount() const {
    int collected = 0;
    for (int index = 1; index <= MAX_FRUIT; ++index)
        collected += IsLockFruit(index) ? 1 : 0;
    return collected;
}

// The flag is stored, so it outlives a restart in the middle of a clearing. IsLHJInWork reports
// the slot machine busy while it is set, so each start needs a matching EndClearCourt.
void CoinCtrl::StartClearCourt() {
    PrefsEncoding::SetFlag("is_clearing_court", true);
}

void CoinCtrl::EndClearCourt() {
    PrefsEncoding::SetFlag("is_clearing_court", false);
}

bool CoinCtrl::IsClearingCourt() const {
    return PrefsEncoding::GetFlag("is_clearing_court");
}
