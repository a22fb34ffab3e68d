// Slot-machine odds of CoinCtrl.
//
// The machine above the board never picks its own result; every spin asks GetLHJPoolID here.
//
// - Forced jackpot. Each board level has a spin budget (row userLevel - 1 of the ratio table, the last
//   row for higher levels). q = (spins of this level - minCount + 1) / (maxCount - minCount + 1) in
//   integer division is 0 until the spin that reaches maxCount, so the jackpot (result 2, a board
//   clear-all that raises the board level and restarts the count) is forced exactly there.
// - Ordinary draw. The result weights of the slot table, with result 1 switched off and the cash and
//   coin results switched off while the drop tables' reward pools could not cover them: a drawn cash or
//   coin result always has its amount available. Results 9 and 10 (fruit, nothing) are scaled by K.
// - Cool-down K. A big coin win (results 5, 6: K = 11; result 7: K = 9) makes the fruit and empty
//   results likelier for the next spins; every finished spin first lowers K by 2, down to 1.
// - Key kind. Each result adds its key weight to a bias; the next dropped key is of the second kind with
//   probability (bias - 1) / 100, and dropping one clears the bias.
#include <algorithm>
#include <cstdint>

#include "economy/CoinBoardLink.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr const char* kRatioK = "lhj_ratio_K";
constexpr const char* kKeyBias = "collect_key_random_k";
constexpr const char* kLifePlayCountInLife = "lhj_life_play_countin_life";
constexpr int kMaxFruitID = 35;

// Result ids and what they pay.
constexpr int kCash25 = 3;
constexpr int kCash10 = 4;
constexpr int kCoin500 = 5;
constexpr int kCoin300 = 6;
constexpr int kCoin75 = 7;
constexpr int kCoin25 = 8;
constexpr int kFruit = 9;
constexpr int kNothing = 10;
constexpr int kSuperShake = 11;
constexpr int kShooter = 12;

// Weights of results first..last (1-based) switched off.
void SwitchOff(std::vector<int>& weights, int first, int last) {
    for (int result = first; result <= last; ++result) {
        if (result >= 1 && result <= static_cast<int>(weights.size())) weights[result - 1] = 0;
    }
}

}  // namespace

void CoinCtrl::AddLHJPlayChance(int count) {
    lhjCanPlayCount = PrefsEncoding::SaturatingAdd(lhjCanPlayCount, count);
    PrefsStore::SetInt("lhj_can_play_count", lhjCanPlayCount);
}

void CoinCtrl::AddLHJPlayChance() {
    AddLHJPlayChance(1);
}

void CoinCtrl::UseLHJPlayChance() {
    lhjCanPlayCount = PrefsEncoding::ClampedDecrement(lhjCanPlayCount, 1);
    PrefsStore::SetInt("lhj_can_play_count", lhjCanPlayCount);
}

void CoinCtrl::AddLHJPlayCount() {
    lhjLifePlayCount = PrefsEncoding::SaturatingAdd(lhjLifePlayCount, 1);
    PrefsStore::SetInt("lhj_life_play_count", lhjLifePlayCount);
}

void CoinCtrl::AddLHJPlayCountInLife() {
    PrefsEncoding::Increment(kLifePlayCountInLife, 1);
}

int CoinCtrl::GetLHJPlayCountInLife() const {
    return PrefsStore::GetInt(kLifePlayCountInLife, 0);
}

bool CoinCtrl::IsLHJInWork() const {
    if (lhjPopCashAmount > 0 || lhjPopCoinAmount > 0 || IsClearingCourt()) return true;
    return boardLink && (boardLink->IsShootState() || boardLink->IsPauseGame());
}

int CoinCtrl::GetLHJPoolID() const {
    return IsHasLHJReward2() ? LHJ_JACKPOT : GetLHJOtherReward();
}

bool CoinCtrl::IsHasLHJReward2() const {
    if (reward2RatioList.empty()) return false;
    const size_t row = std::min(reward2RatioList.size() - 1, static_cast<size_t>(std::max(0, userLevel - 1)));
    const CReward2Ratio& ratio = reward2RatioList[row];
    const int span = ratio.maxCount - ratio.minCount + 1;
    // A row whose counts leave no span cannot force anything (the table checker rejects it).
    if (span <= 0) return false;
    const int q = (lhjLifePlayCount - ratio.minCount + 1) / span;
    return q >= 1 && Random::Value() < static_cast<float>(q);
}

std::vector<int> CoinCtrl::GetLHJOtherWeights() const {
    std::vector<int> weights;
    weights.reserve(lhjWeightList.size());
    for (const CLHJWeight& row : lhjWeightList)
        weights.push_back(row.weight);

    const int cash = GetDropCashAmount();
    const int coins = GetDropCoinAmount();
    SwitchOff(weights, 1, 1);
    if (cash < 10) {
        SwitchOff(weights, kCash25, kCash10);
    } else if (cash < 25) {
        SwitchOff(weights, kCash25, kCash25);
    }
    if (coins < 25) {
        SwitchOff(weights, kCoin500, kCoin25);
    } else if (coins < 75) {
        SwitchOff(weights, kCoin500, kCoin75);
    } else if (coins < 300) {
        SwitchOff(weights, kCoin500, kCoin300);
    } else if (coins < 500) {
        SwitchOff(weights, kCoin500, kCoin500);
    }
    const int k = GetLhjRatioK();
    for (int result : {kFruit, kNothing}) {
        if (result <= static_cast<int>(weights.size())) weights[result - 1] *= k;
    }
    return weights;
}

int CoinCtrl::GetLHJOtherReward() const {
    return GetRandomIndex(GetLHJOtherWeights()) + 1;
}

void CoinCtrl::GetLHJReward(int resultID) {
    switch (resultID) {
        case LHJ_JACKPOT:
            if (boardLink) boardLink->ClearAll();
            return;
        case kCash25:
            AddLHJPopCashAmount(25);
            break;
        case kCash10:
            AddLHJPopCashAmount(10);
            break;
        case kCoin500:
            AddLHJPopCoinAmount(500);
            break;
        case kCoin300:
            AddLHJPopCoinAmount(300);
            break;
        case kCoin75:
            AddLHJPopCoinAmount(75);
            break;
        case kCoin25:
            AddLHJPopCoinAmount(25);
            break;
        case kFruit:
            AddRandomFruit();
            break;
        case kNothing:
            break;
        case kSuperShake:
            AddSuperShake();
            break;
        case kShooter:
            if (boardLink) boardLink->PopShootReward();
            return;
        default:
            return;
    }
    // The board pops what is pending, then asks for the next spin.
    if (boardLink) boardLink->PopReward();
}

void CoinCtrl::AddLHJPopCashAmount(int n) {
    lhjPopCashAmount = PrefsEncoding::SaturatingAdd(lhjPopCashAmount, n);
    PrefsStore::SetInt("lhj_pop_cash_amount", lhjPopCashAmount);
}

void CoinCtrl::AddLHJPopCoinAmount(int n) {
    lhjPopCoinAmount = PrefsEncoding::SaturatingAdd(lhjPopCoinAmount, n);
    PrefsStore::SetInt("lhj_pop_coin_amount", lhjPopCoinAmount);
}

void CoinCtrl::RemoveLHJPopCashAmount() {
    lhjPopCashAmount = PrefsEncoding::ClampedDecrement(lhjPopCashAmount, 1);
    PrefsStore::SetInt("lhj_pop_cash_amount", lhjPopCashAmount);
}

void CoinCtrl::RemoveLHJPopCoinAmount() {
    lhjPopCoinAmount = PrefsEncoding::ClampedDecrement(lhjPopCoinAmount, 1);
    PrefsStore::SetInt("lhj_pop_coin_amount", lhjPopCoinAmount);
}

void CoinCtrl::AddRandomFruit() {
    const int fruitID = GetRandomFruitID();
    if (boardLink) boardLink->AddNewFruit(fruitID);
}

void CoinCtrl::AddSuperShake() {
    if (boardLink) boardLink->AddSuperShake();
}

int CoinCtrl::GetRandomFruitID() const {
    std::vector<int> weights;
    weights.reserve(fruitWeightList.size());
    for (const CFruitWeight& fruit : fruitWeightList)
        weights.push_back(userLevel >= fruit.lockLevel ? fruit.weight : 0);
    return std::min(kMaxFruitID, GetRandomIndex(weights) + 1);
}

// A damaged stored value is held to the range K can take.
int CoinCtrl::GetLhjRatioK() const {
    return std::clamp(PrefsStore::GetInt(kRatioK, 1), 1, LHJ_RATIO_K_MAX);
}

void CoinCtrl::ReduceLhjRatioK() {
    PrefsStore::SetInt(kRatioK, std::max(1, GetLhjRatioK() - 2));
}

void CoinCtrl::RestLhjRatioK(int resultID) {
    int k = GetLhjRatioK();
    if (resultID == kCoin75) {
        k = 9;
    } else if (resultID == kCoin500 || resultID == kCoin300) {
        k = LHJ_RATIO_K_MAX;
    }
    PrefsStore::SetInt(kRatioK, std::clamp(k, 1, LHJ_RATIO_K_MAX));
}

void CoinCtrl::AddRandomKeyType(int resultID) {
    if (resultID < 1 || resultID > static_cast<int>(lhjWeightList.size())) return;
    PrefsEncoding::Increment(kKeyBias, lhjWeightList[resultID - 1].keyWeight);
}

int CoinCtrl::GetRandomKeyType() const {
    const int64_t b = std::max<int64_t>(0, 100 - static_cast<int64_t>(PrefsStore::GetInt(kKeyBias, 0)));
    const int r = Random::Range(0, 100);
    return r > b ? 2 : 1;
}

void CoinCtrl::ClearRandomKeyType() {
    PrefsStore::SetInt(kKeyBias, 0);
}
