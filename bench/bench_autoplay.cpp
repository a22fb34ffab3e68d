// Headless autoplay speed: a fixed seeded run of the whole game (fresh save, the bot playing the board
// as a person would, the summary's board check after every frame) on one physics thread, as the
// balance simulator and the long test runs play it. The second argument fills the board up to that
// many pieces once it stands (gold coins laid in layers in front of the pusher; 0: the board as a
// fresh game has it), so the run plays a board as full as long play makes it. Reports sim_over_wall
// (simulated seconds over wall seconds) and mean_pieces, the pieces on the board on average.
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
#include "board/NormalResCtrl.h"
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

// Gold coins in layers of 7 × 9 on the table in front of the retracted pusher, up to `pieces`.
void FillBoard(int pieces) {
    Transform* field = CoinManager::sInstance->coinPlayField->transform();
    for (int i = 0, live = PiecesOnBoard(); live < pieces; ++i, ++live) {
        GameObject* piece = NormalResCtrl::sInstance->CreatePiece(1, field);
        if (!piece) return;
        const int layer = i / 63, cell = i % 63;
        const float shift = layer % 2 ? 0.15f : 0.0f;
        piece->transform()->SetLocalPosition({-1.45f + 0.31f * static_cast<float>(cell % 7) + shift,
                                              -1.3f + 0.31f * static_cast<float>(cell / 7) + shift,
                                              0.03f + 0.06f * static_cast<float>(layer)});
        if (CoinEffect* coin = piece->GetComponent<CoinEffect>()) coin->UpdateCoinID(1, 0, 0);
    }
}

void BM_HeadlessAutoplay(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const int fill = static_cast<int>(state.range(1));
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
            bool filled = fill == 0;
            while (app.simulatedSeconds() + 1e-9 < seconds) {
                if (!filled && CoinManager::sInstance && NormalResCtrl::sInstance) {
                    FillBoard(fill);
                    filled = true;
                }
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
BENCHMARK(BM_HeadlessAutoplay)
    ->ArgNames({"seconds", "fill"})
    ->Args({240, 0})
    ->Args({240, 200})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
