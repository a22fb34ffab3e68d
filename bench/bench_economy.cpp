// Cost of the economy's draws on the shipped tables: the piece of one tap, a whole fresh board
// layout, one slot result, and loading every economy table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/DataMgr.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"

namespace {

// A wallet on the shipped tables, on login day 1 with its pools active.
class EconomyWorld {
public:
    EconomyWorld() : mEngine(Engine::Settings{std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets"}) {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
        Random::Seed(1);
        CoinCtrl::Init();
        DataMgr::Init();
        PropCtrl::s_LoginDays = 1;
        PropCtrl::InitRewardData();
        PropCtrl::ActiveRewardPool();
    }
    ~EconomyWorld() {
        CoinCtrl::Shutdown();
        InitScene::themeDataList.clear();
        PropCtrl::s_ActiveRewardPool.clear();
        PrefsStore::Abandon();
        Debug::SetSink({});
    }

    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }

private:
    Engine mEngine;
};

void BM_CreateClickCoin(benchmark::State& state) {
    EconomyWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.wallet().CreateClickCoin());
}
BENCHMARK(BM_CreateClickCoin);

void BM_ResetAllCoin(benchmark::State& state) {
    EconomyWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.wallet().ResetAllCoin(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ResetAllCoin)->Arg(60)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_GetLHJPoolID(benchmark::State& state) {
    EconomyWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.wallet().GetLHJPoolID());
}
BENCHMARK(BM_GetLHJPoolID);

void BM_EconomyTables(benchmark::State& state) {
    EconomyWorld world;
    for (auto _ : state) {
        world.wallet().InitJsonData();
        benchmark::DoNotOptimize(world.wallet().coinDict.size());
    }
}
BENCHMARK(BM_EconomyTables)->Unit(benchmark::kMicrosecond);

}  // namespace
