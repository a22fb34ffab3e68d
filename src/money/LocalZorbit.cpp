/*
 * Books rewards on balances kept under preference keys, so they outlast the ledger object, which
 * lives from Init to Shutdown. LaunchEvent finds the reward, credits it through AddCash or
 * AddCoin, which store the sum and tell the observer, then lets CheckCash or CheckCoin decide on
 * an ask to the service, and answers its callback last.
 */
#include "money/LocalZorbit.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/DataMgr.h"
#include "core/JsonDataMgr.h"
#include "money/MoneyPrefs.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/Debug.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsStore.h"

namespace {

// Sums of table amounts such as 0.01 drift in binary; the ledger keeps whole millionths of a dollar so
// that a hundred credits of 0.1 make exactly 10.
double RoundToMicro(double dollars) {
    // 0.1 + 0.2 gives 0.30000000000000004; scaled and rounded that is 300000 millionths, stored as
    // 0.3.
    return std::round(dollars * 1e6) / 1e6;
}

}  // namespace

std::unique_ptr<LocalZorbit>& LocalZorbit::Holder() {
    static std::unique_ptr<LocalZorbit> holder;
    return holder;
}

void LocalZorbit::Init() {
    if (!Holder()) Holder() = std::make_unique<LocalZorbit>();
}

LocalZorbit* LocalZorbit::Instance() {
    return Holder().get();
}

void LocalZorbit::Shutdown() {
    Holder().reset();
}

LocalZorbit::LocalZorbit() {
    // Set back by one full wait, so the first ask of the run may go at once.
    const DateTime now = TrustedClock::Now();
    lastAskCashTime = now.AddSeconds(-ASK_TIME_DELTA);
    lastAskCoinTime = lastAskCashTime;
}

double LocalZorbit::GetCash() const {
    return MoneyPrefs::GetDecimal(kLocalCashKey, 0);
}

int LocalZorbit::GetCoin() const {
    return PrefsStore::GetInt(kLocalCoinKey, 0);
}

void LocalZorbit::AddCash(double money) {
    // Without this check a NaN would wipe the balance, because std::max(0.0, NaN) returns 0.0.
    if (!std::isfinite(money)) return;
    MoneyPrefs::SetDecimal(kLocalCashKey, std::max(0.0, RoundToMicro(GetCash() + money)));
    NotifyObserver(true);
}

void LocalZorbit::AddCoin(int coin) {
    // Summed in 64 bits so that it cannot overflow before the clamp. Booking off 9,000,000 from
    // 5,000,000 leaves 0.
    const int64_t sum = static_cast<int64_t>(GetCoin()) + coin;
    PrefsStore::SetInt(kLocalCoinKey, static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX)));
    NotifyObserver(true);
}

void LocalZorbit::NotifyObserver(bool success) {
    if (OnUpdateUserStaticAction) OnUpdateUserStaticAction(success);
}

void LocalZorbit::LaunchEvent(int rewardID, const LaunchAction& callback, int source) {
    if (!OutsideServices::Device().IsNetworkReachable()) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    const std::optional<RewardValue> reward = FindReward(rewardID, source);
    if (!reward) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    if (reward->isCash) {
        AddCash(reward->value);
        CheckCash();
    } else {
        // Fractions are dropped (1500.9 credits 1500), and the clamp comes before the cast because
        // converting a double beyond int's range is undefined.
        AddCoin(static_cast<int>(std::clamp(std::trunc(reward->value), 0.0, static_cast<double>(INT_MAX))));
        CheckCoin();
    }
    // True means booked locally; it says nothing about the service's answer to an ask.
    if (callback) callback(true, std::nullopt);
}

std::optional<LocalZorbit::RewardValue> LocalZorbit::FindReward(int rewardID, int source) {
    if (source != kMainRewardSource) {
        const CLDRewardPool* pool = JsonDataMgr::FindRewardPool(rewardID);
        if (!pool) {
            Debug::LogWarning(fmt::format("{}: reward id {} is not in the lucky-draw table", TAG, rewardID));
            return std::nullopt;
        }
        return RewardValue{pool->IsMoney(), pool->m_Value};
    }
    const std::vector<CRewardPool>& pools = DataMgr::s_RewardPoolList;
    if (rewardID < 1 || rewardID > static_cast<int>(pools.size())) {
        Debug::LogWarning(fmt::format("{}: reward id {} is not in the reward table", TAG, rewardID));
        return std::nullopt;
    }
    // The main table is addressed by position, id 1 being row 0, whereas the lucky-draw table is
    // searched by id.
    const CRewardPool& pool = pools[rewardID - 1];
    return RewardValue{pool.IsMoney(), pool.m_Value};
}
