// Frame cost of the engine layer: per-frame dispatch, routine resumption and transform caching.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace {

class Ticking : public Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// Has no Update override, unlike Ticking, so a frame over these pieces shows what they cost when
// there is nothing of theirs to run.
class Idle : public Behaviour {
public:
    int value = 0;
};

// Never returns, so it stays live for the whole run; counter must outlive every step that resumes
// it.
Routine EveryFrame(int* counter) {
    for (;;) {
        co_await NextFrame{};
        ++*counter;
    }
}

// At 60 steps a second, 0.05 s spans three frames, so most steps find this routine still waiting.
Routine EverySoOften(int* counter) {
    for (;;) {
        co_await WaitSeconds{0.05f};
        ++*counter;
    }
}

Engine::Settings BenchSettings() {
    return Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"};
}

void BM_FrameWithUpdatesAndRoutines(benchmark::State& state) {
    Engine engine(BenchSettings());
    GameObject* board = GameObject::Create("Board");
    std::vector<Ticking*> pieces;
    for (int i = 0; i < 1000; ++i)
        pieces.push_back(GameObject::Create("Piece", board->transform())->AddComponent<Ticking>());
    int resumed = 0;
    // Odd pieces resume every frame and even ones wait on time, 100 of each; the other 800 pieces
    // only get Update.
    for (int i = 0; i < 200; ++i) {
        pieces[static_cast<std::size_t>(i)]->StartRoutine(i % 2 ? EveryFrame(&resumed)
                                                                : EverySoOften(&resumed));
    }
    // One step outside the timed loop keeps one-off first-frame work out of the result.
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(resumed);
    // Both routine bodies loop forever, so a count below 200 means some were dropped and the
    // timing covers less work.
    state.counters["routines"] = static_cast<double>(engine.routines().LiveCount());
}
BENCHMARK(BM_FrameWithUpdatesAndRoutines)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same 1000 pieces under one parent, but without Update overrides or routines: the baseline
// for the benchmark above.
void BM_FrameWithoutUpdates(benchmark::State& state) {
    Engine engine(BenchSettings());
    GameObject* board = GameObject::Create("Board");
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("Piece", board->transform())->AddComponent<Idle>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithoutUpdates)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Physics moves every piece each frame, then the renderer reads every world matrix.
void BM_MoveAndReadWorldMatrices(benchmark::State& state) {
    Engine engine(BenchSettings());
    GameObject* board = GameObject::Create("Board");
    // The tilted parent makes world and local poses differ, so setting a world pose takes a real
    // conversion.
    board->transform()->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    std::vector<Transform*> pieces;
    for (int i = 0; i < 500; ++i)
        pieces.push_back(GameObject::Create("Piece", board->transform())->transform());
    float t = 0.0f;
    for (auto _ : state) {
        // Changes the pose on every iteration, so no pass writes the values already there.
        t += 0.01f;
        for (Transform* p : pieces)
            p->SetPositionAndRotation({t, 0, 1}, Quaternion::Euler(0, t, 0));
        float sum = 0.0f;
        for (Transform* p : pieces)
            sum += p->localToWorldMatrix().m[12];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MoveAndReadWorldMatrices)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
