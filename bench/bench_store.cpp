// Store costs per frame: a frame that changes 1,000 keys on the SQLite file, and the board save
// (a map of 500 records of 14 fields) through the serializer. Run with --benchmark_repetitions=10 for
// medians.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/PrefsStoreSerializer.h"

namespace {

// Shaped like a board piece's save record: 14 plain fields.
struct BenchCoin {
    static constexpr char kTypeName[] = "BenchCoin";
    float posX = 0, posY = 0, posZ = 0;
    // With rotW at 1, a default record holds the identity rotation instead of an all-zero
    // quaternion.
    float rotX = 0, rotY = 0, rotZ = 0, rotW = 1;
    int coinValue = 0;
    int typeOfCoin = 0;
    std::string id;
    std::string objectName;
    int coinID = 0;
    int rewardID = 0;
    int coinSize = 0;
};
// Generates the to_json and from_json functions that turn a record into a JSON object and back.
// Only the fields listed here are stored, and reading throws when one of them is absent from the
// JSON.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BenchCoin, posX, posY, posZ, rotX, rotY, rotZ, rotW, coinValue, typeOfCoin,
                                   id, objectName, coinID, rewardID, coinSize)

std::map<std::string, BenchCoin> MakeBoard() {
    std::map<std::string, BenchCoin> board;
    for (int i = 0; i < 500; ++i) {
        BenchCoin c;
        // Twelve digits after a fixed prefix give 36 characters for every id, and sorting by id
        // keeps the order of i: i = 7 ends in 100000000007.
        c.id = "3f2b8c1e-1a2b-4c3d-8e9f-" + std::to_string(100000000000 + i);
        // Uses the same cycle as coinID below: i = 10 gives Coin_2(Clone) and coinID 2.
        c.objectName = "Coin_" + std::to_string(i % 9 + 1) + "(Clone)";
        c.posX = 0.013f * i, c.posY = 0.2f + 0.001f * i, c.posZ = -0.031f * i;
        c.rotX = 0.1f, c.rotY = 0.7f, c.rotZ = -0.1f, c.rotW = 0.69999f;
        c.coinValue = i % 5 + 1;
        c.typeOfCoin = i % 17;
        c.coinID = i % 9 + 1;
        c.rewardID = i % 87;
        c.coinSize = i % 4;
        board.emplace(c.id, c);
    }
    return board;
}

void BM_SqliteFrameOf1000SetInt(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "coinpusher-bench-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real directory name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = pattern;
    if (!PrefsStore::OpenFile(dir / "prefs.sqlite")) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Built before the loop so that making the key strings is not timed.
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back("coin_reward_usestr_" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        // A new number each frame makes every key differ from its last value, so no write repeats
        // what is already there.
        ++value;
        for (const std::string& key : keys)
            PrefsStore::SetInt(key, value);
        PrefsStore::CommitFrame();
    }
    // The store is closed before its directory is deleted, so the file is no longer in use.
    PrefsStore::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteFrameOf1000SetInt)->Unit(benchmark::kMillisecond);

void BM_SerializerSave500Records(benchmark::State& state) {
    // Keeping the values in memory leaves disk time out of the figure.
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
    const std::map<std::string, BenchCoin> board = MakeBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrefsStoreSerializer::Save("Main_CoinSaveData", board));
    }
    // Has to be read while the store is still open, so before Abandon.
    state.counters["chars"] = static_cast<double>(PrefsStore::GetString("Main_CoinSaveData").size());
    PrefsStore::Abandon();
}
BENCHMARK(BM_SerializerSave500Records)->Unit(benchmark::kMillisecond);

void BM_SerializerLoad500Records(benchmark::State& state) {
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
    // There is no return here: after SkipWithError the loop runs zero times, and Abandon below is
    // still reached.
    if (!PrefsStoreSerializer::Save("Main_CoinSaveData", MakeBoard())) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto loaded = PrefsStoreSerializer::Load<std::map<std::string, BenchCoin>>("Main_CoinSaveData");
        benchmark::DoNotOptimize(loaded);
    }
    PrefsStore::Abandon();
}
BENCHMARK(BM_SerializerLoad500Records)->Unit(benchmark::kMillisecond);

}  // namespace
