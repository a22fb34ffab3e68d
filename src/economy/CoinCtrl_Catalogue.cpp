// The coin catalogue's side of CoinCtrl: weighted draws of the next piece, the layout of a fresh board,
// and the bookkeeping of which catalogue ids and reward ids lie on the board.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <string>

#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

// A working copy of one table row, used up while a single layout is drawn; the weight tables and
// court counters are not touched.
struct LayoutCandidate {
    int coinID;
    int amount;
    int weight;
};

// Rows of the layout table with their reward amounts left; only rows with something left draw.
std::vector<LayoutCandidate> LayoutCandidates(const std::vector<CRewardWeight>& rows, int excludedType) {
    std::vector<LayoutCandidate> candidates;
    for (const CRewardWeight& row : rows) {
        if (row.GetCoinType() == excludedType) continue;
        const int amount = row.GetRewardAmount();
        // A used-up row stays in the list with weight 0, so the list is empty only when every row
        // was of the excluded type.
        candidates.push_back({row.coinID, amount, amount > 0 ? row.weight : 0});
    }
    return candidates;
}

// Each drawn piece uses one of its candidate's amount, so no candidate gives more pieces than it has
// rewards until every weight is 0 and the first candidate takes the rest.
void DrawLayout(std::vector<LayoutCandidate>& candidates, int count, std::vector<int>& out) {
    // GetRandomIndex answers 0 even for an empty list, which would index past the end below.
    if (candidates.empty()) return;
    std::vector<int> weights(candidates.size());
    for (int n = 0; n < count; ++n) {
        // The weights are copied again for every draw, because the draw before may have used up a
        // candidate and set its weight to 0.
        for (size_t i = 0; i < candidates.size(); ++i)
            weights[i] = candidates[i].weight;
        LayoutCandidate& picked = candidates[CoinCtrl::GetRandomIndex(weights)];
        out.push_back(picked.coinID);
        picked.amount -= 1;
        if (picked.amount <= 0) picked.weight = 0;
    }
}

// The index is zero-based, so coin id 1 is stored under index 0; InitData reads the same keys
// back.
std::string CoinKey(int index) {
    return PrefsEncoding::IndexedKey("coin_type_usestr_", index);
}

std::string RewardKey(int index) {
    return PrefsEncoding::IndexedKey("coin_reward_usestr_", index);
}

}  // namespace

const CoinType* CoinCtrl::FindCoinType(int coinID) const {
    auto it = coinDict.find(coinID);
    return it == coinDict.end() ? nullptr : &it->second;
}

int CoinCtrl::GetRandomIndex(const std::vector<int>& weights) {
    // Summed in 64 bits so that large table weights cannot overflow; the total is capped to the
    // int range only for the draw itself.
    int64_t total = 0;
    for (int weight : weights)
        total += weight;
    const int r =
        total > 0 ? Random::Range(
                        0, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())))
                  : 0;
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // The strict comparison is what skips weight 0, as such an entry leaves running unchanged.
        // With weights 90, 7, 3 and r = 95, running goes 90, then 97, which gives index 1. When
        // the total is 0, running never exceeds r and the loop falls through to 0.
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

int CoinCtrl::GetTotalWeight(const std::vector<int>& weights) {
    int total = 0;
    for (int weight : weights)
        total += weight;
    return total;
}

// 0 when the table has no rows (the shipped tables always have some).
int CoinCtrl::DrawCoin(const std::vector<CRewardWeight>& list) const {
    if (list.empty()) return 0;
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const CRewardWeight& row : list)
        weights.push_back(row.GetWeight());
    // weights has one entry per row in the same order, so the drawn index fits list. If every kind
    // is used up, all weights are 0 and the first row's id is still returned.
    return list[GetRandomIndex(weights)].coinID;
}

int CoinCtrl::CreateClickCoin() const {
    return DrawCoin(createCoinWeightList);
}

int CoinCtrl::CreateDropCoin() const {
    return DrawCoin(dropCoinWeightList);
}

int CoinCtrl::CreateDropCash() const {
    return DrawCoin(dropCashWeightList);
}

int CoinCtrl::GetShakeItemID() const {
    return DrawCoin(shakeWeightList);
}

int CoinCtrl::GetDropCashSize() {
    // Indexes 0 to 2 become sizes 1 to 3; the weights add up to 100, so they read as percentages.
    return GetRandomIndex({90, 7, 3}) + 1;
}

int CoinCtrl::CreateRewardID(int iconID) const {
    const CoinType* coinType = FindCoinType(iconID);
    assert(coinType && "CreateRewardID needs a catalogued coin id");
    // The assert is gone in builds with NDEBUG, where an uncatalogued id gives -1, the same answer
    // as a piece without a reward.
    return coinType ? coinType->GetRewardID() : -1;
}

std::vector<int> CoinCtrl::ResetAllCoin(int needAmount) const {
    std::vector<int> coins;
    // A negative count must become 0 before reserve, which would take it as a huge unsigned size
    // and throw.
    needAmount = std::max(0, needAmount);
    coins.reserve(needAmount);

    // Pieces that carry rewards first, as many as the rewards left allow.
    std::vector<LayoutCandidate> rewarded = LayoutCandidates(resetAllWeightList, CoinType::kPointsFill);
    int64_t total = 0;
    for (const LayoutCandidate& candidate : rewarded)
        total += candidate.amount;
    // With 40 pieces needed and 25 rewards left, 25 are drawn here and 15 remain for the fill;
    // with 60 left, all 40 come from here. The lower bound matters because amounts left can be
    // negative.
    const int firstCount = static_cast<int>(std::clamp<int64_t>(total, 0, needAmount));
    DrawLayout(rewarded, firstCount, coins);
    if (firstCount == needAmount) return coins;

    // Then fill up from the points pieces and the ordinary ones.
    std::vector<LayoutCandidate> fill = LayoutCandidates(resetAllWeightList, CoinType::kNeverFill);
    DrawLayout(fill, needAmount - firstCount, coins);
    return coins;
}

std::vector<int> CoinCtrl::CreateThemeCoinList(int maxAmount) {
    return std::vector<int>(std::max(0, maxAmount), 0);
}

int CoinCtrl::GetDropCashAmount() const {
    // Adds up the amounts left without looking at the weights, so a row with weight 0 still
    // counts.
    int amount = 0;
    for (const CRewardWeight& row : dropCashWeightList)
        amount += row.GetRewardAmount();
    return amount;
}

int CoinCtrl::GetDropCoinAmount() const {
    int amount = 0;
    for (const CRewardWeight& row : dropCoinWeightList)
        amount += row.GetRewardAmount();
    return amount;
}

void CoinCtrl::AddCoinOnTheCourt(int iconID) {
    // Ids without a counter are passed over silently, among them the 0 that stands for the theme
    // coin.
    if (iconID < 1 || iconID > MaxCoinAmount) return;
    const int index = iconID - 1;
    useCoinAmount[index] = PrefsEncoding::SaturatingAdd(useCoinAmount[index], 1);
    PrefsStore::SetInt(CoinKey(index), useCoinAmount[index]);
}

void CoinCtrl::CollectCoinOnTheCourt(int iconID) {
    if (iconID < 1 || iconID > MaxCoinAmount) return;
    const int index = iconID - 1;
    useCoinAmount[index] = PrefsEncoding::ClampedDecrement(useCoinAmount[index], 1);
    PrefsStore::SetInt(CoinKey(index), useCoinAmount[index]);
}

void CoinCtrl::AddRewardIDOnTheCourt(int rewardID) {
    // Unlike the coin counter, a bad id is logged here. The -1 that CreateRewardID gives for no
    // reward is also out of range, so callers should filter it out first.
    if (rewardID < 1 || rewardID > MaxRewardID) {
        Debug::LogError("error");
        return;
    }
    const int index = rewardID - 1;
    useRewardAmount[index] = PrefsEncoding::SaturatingAdd(useRewardAmount[index], 1);
    PrefsStore::SetInt(RewardKey(index), useRewardAmount[index]);
}

void CoinCtrl::CollectRewardIDOnTheCourt(int rewardID) {
    if (rewardID < 1 || rewardID > MaxRewardID) return;
    const int index = rewardID - 1;
    // Lowering the count releases the reservation: CRewardPool::GetCanUseAmount subtracts this
    // counter, so one more piece may carry the id unless a payment has been counted meanwhile.
    useRewardAmount[index] = PrefsEncoding::ClampedDecrement(useRewardAmount[index], 1);
    PrefsStore::SetInt(RewardKey(index), useRewardAmount[index]);
}

int CoinCtrl::GetRewardAmountInCourt(int rewardID) const {
    if (rewardID < 1 || rewardID > MaxRewardID) return 0;
    return useRewardAmount[rewardID - 1];
}

void CoinCtrl::ClearAllInTheCourt() {
    // Memory and store are zeroed together; otherwise the next InitData would load the old counts
    // again.
    for (int i = 0; i < MaxCoinAmount; ++i) {
        useCoinAmount[i] = 0;
        PrefsStore::SetInt(CoinKey(i), 0);
    }
    for (int i = 0; i < MaxRewardID; ++i) {
        useRewardAmount[i] = 0;
        PrefsStore::SetInt(RewardKey(i), 0);
    }
}

void CoinCtrl::RecountCourt(const std::vector<std::pair<int, int>>& pieces) {
    std::vector<int> coins(MaxCoinAmount, 0);
    std::vector<int> rewards(MaxRewardID, 0);
    // Each half of a pair is checked on its own, so a piece with reward id -1 still counts as a
    // coin.
    for (const auto& [coinID, rewardID] : pieces) {
        if (coinID >= 1 && coinID <= MaxCoinAmount) coins[coinID - 1] += 1;
        if (rewardID >= 1 && rewardID <= MaxRewardID) rewards[rewardID - 1] += 1;
    }
    std::string differences;
    // Both lists must have the same length, and key must build the store key that belongs to
    // counted. Only entries that differ are rewritten: 3 stored and 2 laid sets the counter and
    // its key to 2 and adds one entry to the message.
    const auto settle = [&](const char* what, std::vector<int>& counted, const std::vector<int>& laid,
                            std::string (*key)(int)) {
        for (std::size_t i = 0; i < counted.size(); ++i) {
            if (counted[i] == laid[i]) continue;
            differences += std::string(differences.empty() ? "" : "; ") + what + " " + std::to_string(i + 1) +
                           " stored " + std::to_string(counted[i]) + ", on the board " + std::to_string(laid[i]);
            counted[i] = laid[i];
            PrefsStore::SetInt(key(static_cast<int>(i)), laid[i]);
        }
    };
    settle("coin id", useCoinAmount, coins, CoinKey);
    settle("reward id", useRewardAmount, rewards, RewardKey);
    // Both settle calls append to the same text, so a restore logs at most one warning from here,
    // and none when the counts agree.
    if (!differences.empty())
        Debug::LogWarning("court counters recounted from the restored board: " + differences);
}
