// The board save with 500 pieces on the board: writing the whole map (every 5 s, at every tap, and at
// the end of each frame in which a piece came or went), a frame in which one piece is won (removed,
// written, committed), and a board start that rebuilds the 500 pieces from the store. Run with
// --benchmark_repetitions=10 for medians.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/CoinEffect.h"
#include "board/NormalResCtrl.h"
#include "board/PieceIds.h"
#include "board/SaveManager.h"
#include "core/GameComponents.h"
#include "platform/clock/Random.h"
#include "platform/engine/ActivationBatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr int kPieces = 500;

CoinData Record(int i) {
    CoinData c;
    c.id = PieceIds::NewGuid();
    c.coinID = i % 9 + 1;
    c.objectName = "GoldCoin";
    c.posX = -2.0f + 0.008f * static_cast<float>(i);
    c.posY = -1.2f + 0.0048f * static_cast<float>(i);
    c.posZ = 0.025f + 0.05f * static_cast<float>(i % 3);
    c.rotX = -0.70710677f, c.rotW = 0.70710677f;
    c.coinValue = 1;
    c.rewardID = i % 87 + 1;
    c.coinSize = i % 4 == 3 ? 10 : i % 4;
    return c;
}

// An engine on the shipped assets with the board's play field, template holder and save store.
struct BoardFixture {
    BoardFixture() {
        PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
        engine = std::make_unique<Engine>(
            Engine::Settings{std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets"});
        RegisterGameComponents(engine->registry());
        Random::Seed(1);
        {
            ActivationBatch batch(engine->world());
            field = GameObject::Create("CoinPlayField");
            field->SetTag("CoinsPlayField");
            field->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
            resources = GameObject::Create("NormalResCtrl")->AddComponent<NormalResCtrl>();
            resources->allCoinsPrefabs = NormalResCtrl::LoadPrefabList("prefabs/catalogue.json");
            save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
            save->coinPlayField = field;
        }
        // Filled once the store has started (it starts empty).
        for (int i = 0; i < kPieces; ++i) {
            CoinData c = Record(i);
            save->savedCoins.emplace(c.id, c);
        }
    }
    ~BoardFixture() {
        engine.reset();
        PrefsStore::Abandon();
    }

    std::unique_ptr<Engine> engine;
    GameObject* field = nullptr;
    NormalResCtrl* resources = nullptr;
    SaveManager* save = nullptr;
};

void BM_SaveBoard500(benchmark::State& state) {
    BoardFixture board;
    for (auto _ : state) {
        board.save->saveCoinData();
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(PrefsStore::GetString(SaveManager::StorageKey()).size());
}
BENCHMARK(BM_SaveBoard500)->Unit(benchmark::kMicrosecond);

// The frame of a win: one record leaves, one re-added (so the board stays at 500), the map is written
// and the store commits the frame.
void BM_FrameWithAPieceWon500(benchmark::State& state) {
    BoardFixture board;
    CoinData moving = Record(kPieces);
    board.save->addCoin(moving);
    for (auto _ : state) {
        board.save->Remove(moving);
        moving.id = PieceIds::NewGuid();
        board.save->addCoin(moving);
        board.save->saveCoinData();
        PrefsStore::CommitFrame();
    }
}
BENCHMARK(BM_FrameWithAPieceWon500)->Unit(benchmark::kMicrosecond);

// A board start: the stored map read back and its 500 pieces built from their templates.
void BM_RestoreBoard500(benchmark::State& state) {
    BoardFixture board;
    board.save->saveCoinData();
    for (auto _ : state) {
        board.save->loadSavedCoinData();
        state.PauseTiming();
        for (Transform* child : std::vector<Transform*>(board.field->transform()->children()))
            Object::DestroyImmediate(child->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreBoard500)->Unit(benchmark::kMillisecond);

}  // namespace
