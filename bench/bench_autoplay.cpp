// Headless autoplay speed: a fixed seeded run of the whole game (fresh save, the bot playing the board
// as a person would, the summary's board check after every frame) on one physics thread, as the
// balance simulator and the long test runs play it. Reports sim_over_wall (simulated seconds over wall
// seconds) and mean_pieces, the pieces on the board on average over the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AutoplayBot.h"
#include "app/BoardSummary.h"
#include "app/GameApp.h"
#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int PiecesOnBoard() {
    if (!CoinManager::sInstance || !CoinManager::sInstance->coinPlayField) return 0;
    int live = 0;
    for (const Transform* child : CoinManager::sInstance->coinPlayField->transform()->children()) {
        const CoinEffect* coin = child->gameObject()->GetComponent<CoinEffect>();
        live += coin && !coin->IsDied() ? 1 : 0;
    }
    return live;
}

void BM_HeadlessAutoplay(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    Debug::SetSink([](Debug::Level, std::string_view) {});
    const fs::path dir = fs::temp_directory_path() / ("bench_autoplay_" + std::to_string(getpid()));
    double simulated = 0.0, wall = 0.0, pieces = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(dir, ec);
        GameApp::Options options;
        options.dataDir = dir;
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 7;
        options.physicsThreads = 1;
        const auto start = std::chrono::steady_clock::now();
        {
            GameApp app(options);
            if (!app.Boot()) {
                state.SkipWithError("the game did not start");
                break;
            }
            AutoplayBot bot(app.seed());
            BoardSummary board;
            while (app.simulatedSeconds() + 1e-9 < seconds) {
                bot.BeforeFrame(app.simulatedSeconds());
                app.Step(kFrame);
                board.AfterFrame();
                pieces += PiecesOnBoard();
                ++frames;
            }
            simulated += app.simulatedSeconds();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fs::remove_all(dir, ec);
    }
    Debug::SetSink({});
    state.counters["sim_over_wall"] = wall > 0 ? simulated / wall : 0.0;
    state.counters["mean_pieces"] = frames > 0 ? pieces / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_HeadlessAutoplay)->ArgName("seconds")->Arg(240)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
