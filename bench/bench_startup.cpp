// Start-up cost: reading the core tables, and a whole first start (the first scene, every controller,
// the services' set-up, the first board scene) on a memory store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/DataMgr.h"
#include "core/GameComponents.h"
#include "core/GameMain.h"
#include "core/GlobalConfig.h"
#include "core/InitScene.h"
#include "core/Loading.h"
#include "economy/CoinCtrl.h"
#include "money/LocalZorbit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"
#include "ui/LanguageCtrl.h"

namespace {

std::filesystem::path Assets() {
    return std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets";
}

// Back to the state of a process that has not started the game yet.
void ForgetTheRun() {
    GameMain::IsMoneyUser = false;
    InitScene::bFirstShow = true;
    InitScene::themeDataList.clear();
    Loading::hasLoading = false;
    CoinCtrl::Shutdown();
    ProductRewardCtrl::Shutdown();
    LocalZorbit::Shutdown();
    LanguageCtrl::Shutdown();
}

void BM_CoreTables(benchmark::State& state) {
    Engine engine(Engine::Settings{Assets()});
    for (auto _ : state) {
        InitScene::InitThemeData();
        DataMgr::InitRewardPool();
        benchmark::DoNotOptimize(DataMgr::s_RewardPoolList.data());
    }
    ForgetTheRun();
}
BENCHMARK(BM_CoreTables)->Unit(benchmark::kMicrosecond);

void BM_FirstStart(benchmark::State& state) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    GlobalConfig::DeclareSettings();
    for (auto _ : state) {
        PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
        {
            Engine engine(Engine::Settings{Assets()});
            RegisterGameComponents(engine.registry());
            SceneManager::LoadScene("Init");
            engine.Step(1.0f / 60.0f);  // builds "Init": the start-up runs
            engine.Step(1.0f / 60.0f);  // the scene choice; the board is built
            benchmark::DoNotOptimize(SceneManager::GetActiveScene());
        }
        PrefsStore::Abandon();
        ForgetTheRun();
    }
    Debug::SetSink({});
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMicrosecond);

}  // namespace
