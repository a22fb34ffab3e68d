// The queue of rewards won on the board and not yet paid. It is persisted whole at every change, so
// rewards won just before the game stops are paid the next time the board pays.
#include <algorithm>

#include "economy/CoinBoardLink.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsEncoding.h"

namespace {

constexpr const char* kRewardCacheList = "reward_cache_list";

}  // namespace

void CoinCtrl::AddZorbitReward(int rewardID) {
    if (rewardID < 1 || rewardID > MaxRewardID) return;
    rewardCacheList.push_back(rewardID);
    PrefsEncoding::SaveList(kRewardCacheList, rewardCacheList);
    if (boardLink) boardLink->TryGetReward();
}

void CoinCtrl::RemoveZorbitReward(int rewardID) {
    if (rewardID < 0 || rewardID > MaxRewardID) return;
    auto it = std::find(rewardCacheList.begin(), rewardCacheList.end(), rewardID);
    if (it != rewardCacheList.end()) rewardCacheList.erase(it);
    PrefsEncoding::SaveList(kRewardCacheList, rewardCacheList);
}
