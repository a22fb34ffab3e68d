// Costs of the money model's per-frame work: the money bar texts refreshed after every credit, and the
// reward-pool amounts the board asks for each new piece (every id of a coin's reward list).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "economy/CRewardPool.h"
#include "money/MoneyFormat.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"

namespace {

void BM_BoardMoneyText(benchmark::State& state) {
    double gold = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoneyFormat::BoardMoney(gold));
        gold += 0.01;
    }
}
BENCHMARK(BM_BoardMoneyText);

void BM_PointsText(benchmark::State& state) {
    int64_t points = 12345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoneyFormat::N0(points));
        points += 7;
    }
}
BENCHMARK(BM_PointsText);

// All 87 pools active with some payments made: the amounts of every id, as a full catalogue scan asks.
void BM_AllPoolAmounts(benchmark::State& state) {
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(std::make_shared<MemoryPrefsBackend::Data>()));
    DataMgr::s_RewardPoolList.clear();
    for (int id = 1; id <= PropCtrl::REWARD_MAX_AMOUNT; ++id) {
        CRewardPool pool;
        pool.m_ID = id;
        pool.m_DayLimit = 10;
        pool.m_LifeLimit = 100;
        pool.m_ActiveDay = 1;
        DataMgr::s_RewardPoolList.push_back(pool);
    }
    PropCtrl::s_LoginDays = 1;
    PropCtrl::InitRewardData();
    PropCtrl::ActiveRewardPool();
    for (int id = 1; id <= PropCtrl::REWARD_MAX_AMOUNT; id += 3)
        PropCtrl::GetRewardID(id);
    for (auto _ : state) {
        int total = 0;
        for (const CRewardPool& pool : DataMgr::s_RewardPoolList)
            total += pool.GetCanUseAmount();
        benchmark::DoNotOptimize(total);
    }
    DataMgr::s_RewardPoolList.clear();
    PropCtrl::s_ActiveRewardPool.clear();
    PrefsStore::Abandon();
}
BENCHMARK(BM_AllPoolAmounts);

}  // namespace
