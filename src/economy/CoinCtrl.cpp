/*
 * Creates, loads and destroys the single CoinCtrl and runs its periodic resets. Init makes the
 * object if there is none and rereads the stored state on every call. The holder owns the object
 * and sInstance only points to it, so the two have to change together.
 */
#include "economy/CoinCtrl.h"

#include <algorithm>
#include <string>

#include "core/InitScene.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

CoinCtrl* CoinCtrl::sInstance = nullptr;

namespace {

constexpr const char* kRewardCacheList = "reward_cache_list";

}  // namespace

std::unique_ptr<CoinCtrl>& CoinCtrl::Holder() {
    static std::unique_ptr<CoinCtrl> holder;
    return holder;
}

CoinCtrl::CoinCtrl() : themeDataList(InitScene::themeDataList) {}

void CoinCtrl::Init() {
    if (!sInstance) {
        // sInstance is still null while the constructor runs, so code called from there cannot
        // reach the object through it.
        Holder() = std::make_unique<CoinCtrl>();
        sInstance = Holder().get();
    }
    sInstance->InitData();
}

void CoinCtrl::Shutdown() {
    Holder().reset();
    sInstance = nullptr;
}

void CoinCtrl::InitData() {
    // Entry i belongs to reward id i + 1, but the stored key is built from i itself; the coin
    // counts below work the same way.
    for (int i = 0; i < MaxRewardID; ++i)
        useRewardAmount[i] = PrefsStore::GetInt(PrefsEncoding::IndexedKey("coin_reward_usestr_", i), 0);
    for (int i = 0; i < MaxCoinAmount; ++i)
        useCoinAmount[i] = PrefsStore::GetInt(PrefsEncoding::IndexedKey("coin_type_usestr_", i), 0);
    curCoinAmount = PrefsStore::GetInt("cur_coin_amount", COIN_DEFAULT_AMOUNT);
    lhjLifePlayCount = PrefsStore::GetInt("lhj_life_play_count", 0);
    lhjCanPlayCount = PrefsStore::GetInt("lhj_can_play_count", 0);
    lhjPopCashAmount = PrefsStore::GetInt("lhj_pop_cash_amount", 0);
    lhjPopCoinAmount = PrefsStore::GetInt("lhj_pop_coin_amount", 0);
    userLevel = PrefsStore::GetInt("coin_user_level", 1);
    newLevel = PrefsStore::GetInt("coin_new_level", 1);
    curExp = PrefsStore::GetInt("level_exp", 0);
    specialCoinN = PrefsStore::GetInt("special_coin_N", 0);
    LoadRewardCache();
    watchAdAddCoinRemainCount = PrefsStore::GetInt("watchad_addcoin_remain_count", ADD_COIN_ADD_COUNT);
    ItemRefresh();
}

// An id outside the reward table could never be paid nor removed again, so it is dropped here rather
// than sent over and over.
void CoinCtrl::LoadRewardCache() {
    std::vector<int> stored = PrefsEncoding::GetList(kRewardCacheList);
    // remove_if keeps the order of the valid ids: 3, 0, 90, 5 becomes 3, 5 with two dropped.
    const auto bad = std::remove_if(stored.begin(), stored.end(),
                                    [](int rewardID) { return rewardID < 1 || rewardID > MaxRewardID; });
    if (bad != stored.end()) {
        // The count is taken from the iterators, so it must be worked out before erase makes them
        // invalid.
        Debug::LogWarning(std::string(kRewardCacheList) + ": dropped " + std::to_string(stored.end() - bad) +
                          " reward ids outside 1.." + std::to_string(MaxRewardID));
        stored.erase(bad, stored.end());
        PrefsEncoding::SaveList(kRewardCacheList, stored);
    }
    rewardCacheList = std::move(stored);
}

void CoinCtrl::RefreshDay() {
    watchAdAddCoinRemainCount = ADD_COIN_ADD_COUNT;
    // The count lives in a field and in the store; without this write the next InitData would
    // bring the old count back.
    PrefsStore::SetInt("watchad_addcoin_remain_count", watchAdAddCoinRemainCount);
    ClearColletKeyAdCount();
    ClearBreakEggKeyAmount();
    ClearHitMouseKeyAmount();
    ClearDailyTask();
}

void CoinCtrl::CheckRefresh() {
    ItemRefresh();
}

void CoinCtrl::ClearBoardLink(const CoinBoardLink* link) {
    // The comparison matters when a new board registers before the old one goes: the old board's
    // late removal then leaves the new link in place.
    if (boardLink == link) boardLink = nullptr;
}
