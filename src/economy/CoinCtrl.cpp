#include "economy/CoinCtrl.h"

#include "core/InitScene.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

CoinCtrl* CoinCtrl::sInstance = nullptr;

namespace {

constexpr int kItemCount = 2;  // wall and shake

}  // namespace

std::unique_ptr<CoinCtrl>& CoinCtrl::Holder() {
    static std::unique_ptr<CoinCtrl> holder;
    return holder;
}

void CoinCtrl::Init() {
    if (!sInstance) {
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
    userLevel = PrefsStore::GetInt("coin_user_level", 1);
    watchAdAddCoinRemainCount = PrefsStore::GetInt("watchad_addcoin_remain_count", ADD_COIN_ADD_COUNT);
    ItemRefresh();
}

void CoinCtrl::InitJsonData() {
    // The theme list is shared with the scene chooser, which may have loaded it already.
    if (InitScene::themeDataList.empty()) InitScene::InitThemeData();
}

void CoinCtrl::RefreshDay() {
    watchAdAddCoinRemainCount = ADD_COIN_ADD_COUNT;
    PrefsStore::SetInt("watchad_addcoin_remain_count", watchAdAddCoinRemainCount);
    ClearColletKeyAdCount();
    ClearBreakEggKeyAmount();
    ClearHitMouseKeyAmount();
    ClearDailyTask();
}

void CoinCtrl::CheckRefresh() {
    ItemRefresh();
}

void CoinCtrl::ItemRefresh() {
    const DateTime now = TrustedClock::Now();
    for (int item = 1; item <= kItemCount; ++item) {
        const std::string refreshKey = PrefsEncoding::IndexedKey("item_next_refresh_time", item);
        const std::string freeKey = PrefsEncoding::IndexedKey("item_can_free_use_", item);
        if (now >= PrefsEncoding::GetTime(refreshKey) && !PrefsEncoding::GetFlag(freeKey)) {
            PrefsEncoding::SetFlag(freeKey, true);
        }
    }
}

void CoinCtrl::ClearColletKeyAdCount() {
    for (int level = 1; level <= MAX_KEY_LEVEL; ++level) {
        PrefsStore::SetInt(PrefsEncoding::IndexedKey("free_collect_key_ad_count", level), 0);
    }
}

void CoinCtrl::ClearBreakEggKeyAmount() {
    PrefsStore::SetInt("break_egg_reward_key_count_1", BREAK_EGG_KEY1_COUNT);
    PrefsStore::SetInt("break_egg_reward_key_count_2", BREAK_EGG_KEY2_COUNT);
}

void CoinCtrl::ClearHitMouseKeyAmount() {
    PrefsStore::SetInt("hit_mouse_reward_key_count_1", HIT_MOUSE_KEY1_COUNT);
    PrefsStore::SetInt("hit_mouse_reward_key_count_2", HIT_MOUSE_KEY2_COUNT);
}

void CoinCtrl::ClearDailyTask() {
    PrefsStore::SetInt("today_up_level", 0);
    PrefsStore::SetInt("today_use_coin_amount", 0);
    PrefsStore::SetInt("today_use_slot_amount", 0);
}
