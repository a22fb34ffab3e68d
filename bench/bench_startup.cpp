// Start-up cost: reading the core tables, and a whole first start (the first scene, every controller,
// the services' set-up, the first board scene) on a memory store. BM_StartToFirstFrame times the game's
// own start on a save file, from boot to the end of its first frame (the frame's commit and sync
// included): fresh (an empty data folder, as on a first start) and existing (the folder a start left).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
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

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool fresh = state.range(0) == 1;
    Debug::SetSink([](Debug::Level, std::string_view) {});
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_start_" + std::to_string(getpid()));
    GameApp::Options options;
    options.dataDir = dir;
    options.assetsDir = Assets();
    options.seed = 5;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) std::filesystem::remove_all(dir, ec);
        auto app = std::make_unique<GameApp>(options);
        state.ResumeTiming();
        if (!app->Boot()) {
            state.SkipWithError("the game did not start");
            break;
        }
        app->Step(1.0f / 60.0f);
        state.PauseTiming();
        app.reset();
        ForgetTheRun();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir, ec);
    Debug::SetSink({});
}
BENCHMARK(BM_StartToFirstFrame)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
