// When the local ledger asks the cash-out service for credits. The ledger runs ahead of the service:
// rewards are booked locally at once, and the service is asked for a credit (one launch event on one of
// the ledger's own reward ids) each time the local balance has passed a mark that the service balance
// trails by a margin: every 10 dollars (the service at least 1.80 below the mark) and every million points
// (service not past the previous million by more than 99). Each kind asks at most once per 20 s; the
// reward ids obey their pools' daily budgets, and ids whose credits keep failing are left alone.
// Amounts are compared with a tolerance of a millionth, so binary noise in a sum never moves a mark.

#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitHelper.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr double kTolerance = 1e-6;
constexpr int kCashMarkStep = 10;
constexpr double kCashMargin = 1.8;
constexpr int kCoinMarkStep = 1'000'000;
constexpr int kCoinMargin = 99;
constexpr int kMarks = 10;

bool WaitedSince(DateTime last) {
    return (TrustedClock::Now() - last).TotalSeconds() >= LocalZorbit::ASK_TIME_DELTA;
}

void RefreshThenCheckState() {
    ZorbitSDK* sdk = ZorbitSDK::Instance();
    if (!sdk) return;
    // The ledger is looked up again when the answer comes: it may be gone by then.
    sdk->UpdateUserInfo([](bool) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->CheckCashState();
    });
}

}  // namespace

void LocalZorbit::CheckCash() {
    const double local = GetCash();
    const double service = ZorbitHelper::GetMyMoneyUS();
    for (int mark = kCashMarkStep; mark <= kCashMarkStep * kMarks; mark += kCashMarkStep) {
        if (local < mark - kTolerance) return;
        if (service <= mark - kCashMargin + kTolerance) {
            AskForCash();
            return;
        }
    }
}

void LocalZorbit::CheckCoin() {
    const int64_t local = GetCoin();
    const int64_t service = ZorbitSDK::GetCoin();
    for (int k = 1; k <= kMarks; ++k) {
        if (local < static_cast<int64_t>(k) * kCoinMarkStep) return;
        if (service <= static_cast<int64_t>(k - 1) * kCoinMarkStep + kCoinMargin) {
            AskForCoin();
            return;
        }
    }
}

int LocalZorbit::FindAskRewardID(int firstID, int lastID) {
    const std::vector<CRewardPool>& pools = DataMgr::s_RewardPoolList;
    for (int id = firstID; id <= lastID && id <= static_cast<int>(pools.size()); ++id) {
        if (pools[id - 1].GetTodayUseAmount() > 0 && !PropCtrl::IsRewardInErrorState(id)) return id;
    }
    return 0;
}

void LocalZorbit::AskForCash() {
    if (!WaitedSince(lastAskCashTime)) return;
    const int rewardID = FindAskRewardID(CASH_ID_START, CASH_ID_END);
    // Nothing to ask for: the wait does not start, so a budget freed later is used at once.
    if (rewardID == 0) return;
    ZorbitSDK* sdk = ZorbitSDK::Instance();
    if (!sdk) return;
    cashRewardID = rewardID;
    lastAskCashTime = TrustedClock::Now();
    sdk->LaunchEvent(rewardID, [](bool success, const std::optional<RewardInCustomEvent>& reward) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->OnAskCashCallBack(success, reward);
    });
}

void LocalZorbit::AskForCoin() {
    if (!WaitedSince(lastAskCoinTime)) return;
    // Points start the wait even when no id has budget left.
    lastAskCoinTime = TrustedClock::Now();
    const int rewardID = FindAskRewardID(COIN_ID_START, COIN_ID_END);
    if (rewardID == 0) return;
    ZorbitSDK* sdk = ZorbitSDK::Instance();
    if (!sdk) return;
    coinRewardID = rewardID;
    sdk->LaunchEvent(rewardID, [](bool success, const std::optional<RewardInCustomEvent>& reward) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->OnAskCoinCallBack(success, reward);
    });
}

void LocalZorbit::OnAskCashCallBack(bool success, const std::optional<RewardInCustomEvent>&) {
    CountAskAnswer(cashRewardID, success);
    RefreshThenCheckState();
}

void LocalZorbit::OnAskCoinCallBack(bool success, const std::optional<RewardInCustomEvent>&) {
    CountAskAnswer(coinRewardID, success);
    RefreshThenCheckState();
}

// An ask is counted once: a second answer to the same callback (two asks in flight share the service's
// one callback slot) must not spend the id's budget, or mark it failed, again.
void LocalZorbit::CountAskAnswer(int& rewardID, bool success) {
    if (rewardID <= 0) return;
    if (success) {
        PropCtrl::GetRewardID(rewardID);
    } else {
        PropCtrl::AddErrorRewardID(rewardID);
    }
    rewardID = 0;
}

void LocalZorbit::CheckCashState() {
    const double money = ZorbitHelper::GetMyMoneyUS();
    const int cashState = PrefsStore::GetInt(kCashStateKey, 0);
    if (money >= MaxMoneyUS - kTolerance) {
        if (cashState == 0) PrefsStore::SetInt(kCashStateKey, 1);
    } else if (cashState == 1) {
        PrefsStore::SetInt(kCashStateKey, 2);
        AddCash(-MaxMoneyUS);
    }

    const int points = ZorbitSDK::GetCoin();
    const int coinState = PrefsStore::GetInt(kCoinStateKey, 0);
    if (points > kMaxCoinGoal - 1) {
        if (coinState == 0) PrefsStore::SetInt(kCoinStateKey, 1);
    } else if (coinState == 1) {
        PrefsStore::SetInt(kCoinStateKey, 2);
        AddCoin(-kMaxCoinGoal);
    }
}
