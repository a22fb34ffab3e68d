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
    // The board's restore recounts these from the pieces it lays; until then they are what was stored.
    for (int i = 0; i < MaxRewardID; ++i)
        useRewardAmount[i] = PrefsEncoding::GetAtLeast(PrefsEncoding::IndexedKey("coin_reward_usestr_", i), 0, 0);
    for (int i = 0; i < MaxCoinAmount; ++i)
        useCoinAmount[i] = PrefsEncoding::GetAtLeast(PrefsEncoding::IndexedKey("coin_type_usestr_", i), 0, 0);
    // None of these is ever written below its floor; a stored value below it is damage, said and mended.
    curCoinAmount = PrefsEncoding::GetAtLeast("cur_coin_amount", COIN_DEFAULT_AMOUNT, 0);
    lhjLifePlayCount = PrefsEncoding::GetAtLeast("lhj_life_play_count", 0, 0);
    lhjCanPlayCount = PrefsEncoding::GetAtLeast("lhj_can_play_count", 0, 0);
    lhjPopCashAmount = PrefsEncoding::GetAtLeast("lhj_pop_cash_amount", 0, 0);
    lhjPopCoinAmount = PrefsEncoding::GetAtLeast("lhj_pop_coin_amount", 0, 0);
    userLevel = PrefsEncoding::GetAtLeast("coin_user_level", 1, 1);
    newLevel = PrefsEncoding::GetAtLeast("coin_new_level", 1, 1);
    curExp = PrefsEncoding::GetAtLeast("level_exp", 0, 0);
    specialCoinN = PrefsEncoding::GetAtLeast("special_coin_N", 0, 0);
    LoadRewardCache();
    watchAdAddCoinRemainCount =
        PrefsEncoding::GetAtLeast("watchad_addcoin_remain_count", ADD_COIN_ADD_COUNT, 0);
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
