// Frame cost of the real board scene: the whole game booted headless on a fresh save, the first theme's
// board with N pieces lying and moving in front of the pusher (the preset plus gold coins laid in
// layers; pieces won or lost are replaced above the pile between frames, outside the timed part, so N
// stays about the same). BM_BoardFrame times one game frame (board logic, routines, the physics step with
// its zone and contact events, the end-of-frame store commit); BM_BareBoardStep times
// btDiscreteDynamicsWorld::stepSimulation alone on the same bodies, with the pusher's body moved on the
// same stroke. Compare their median_us for the board's overhead over bare Bullet. BM_SummaryCheck times
// the autoplay summary's per-frame board check with N pieces.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/BoardSummary.h"
#include "app/GameApp.h"
#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/NormalResCtrl.h"
#include "board/Pusher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 240;
constexpr int kMeasuredFrames = 600;
constexpr int kGoldCoin = 1;

// A booted game on its own scratch save, removed afterwards.
class BoardBench {
public:
    explicit BoardBench(int pieces) : mDir(fs::temp_directory_path() / ("bench_board_" + std::to_string(getpid()))) {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        GameApp::Options options;
        options.dataDir = mDir;
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 5;
        mApp = std::make_unique<GameApp>(options);
        if (!mApp->Boot()) return;
        for (int i = 0; i < 30 && !CoinManager::sInstance; ++i)
            mApp->Step(kFrame);
        mTarget = pieces;
        LayPile();
    }
    ~BoardBench() {
        mApp.reset();
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }

    bool ready() const { return CoinManager::sInstance && NormalResCtrl::sInstance; }

    int LivePieces() const {
        int live = 0;
        for (const Transform* child : Field()->children()) {
            const CoinEffect* coin = child->gameObject()->GetComponent<CoinEffect>();
            live += coin && !coin->IsDied() ? 1 : 0;
        }
        return live;
    }

    // Fills the board up to the target in layers of 11 × 9 coins in front of the pusher.
    void LayPile() {
        int live = LivePieces();
        for (int i = 0; live < mTarget; ++i, ++live) {
            const int layer = i / 99, cell = i % 99;
            const float shift = layer % 2 ? 0.15f : 0.0f;
            const Vector3 local{-2.1f + 0.31f * static_cast<float>(cell % 11) + shift,
                                -1.3f + 0.31f * static_cast<float>(cell / 11) + shift,
                                0.03f + 0.06f * static_cast<float>(layer)};
            Place(local);
        }
    }

    // Pieces taken by a zone come back above the middle of the pile.
    void TopUp() {
        int live = LivePieces();
        for (; live < mTarget; ++live)
            Place({-0.8f + 1.6f * Jitter(), 2.4f * (Jitter() - 0.5f), 0.5f});
    }

    void GameFrame() { mApp->Step(kFrame); }

    // The pusher's body on the pusher's own stroke, then the bare Bullet step.
    void BareStep() {
        Pusher* pusher = CoinManager::sInstance->pushBar.Get();
        btRigidBody* body = pusher->GetComponent<Rigidbody>()->bulletBody();
        const float a = static_cast<float>(mBareFrames++) * 0.01f * pusher->moveSpeed;
        const float f = std::fabs(std::fmod(a, 2.0f) - 1.0f);
        const float start = pusher->startTrans->transform()->position().x;
        const float end = pusher->destination->transform()->position().x;
        btTransform pose = body->getWorldTransform();
        pose.getOrigin().setX(end + (start - end) * f);
        body->setWorldTransform(pose);
        PhysicsWorld::Current()->dynamicsWorld().stepSimulation(kFrame, 0, kFrame);
    }

    // Bare steps run no zones: fallen bodies go back above the pile.
    void RedropFallen() {
        for (const Transform* child : Field()->children()) {
            Rigidbody* rigidbody = child->gameObject()->GetComponent<Rigidbody>();
            btRigidBody* body = rigidbody ? rigidbody->bulletBody() : nullptr;
            if (!body || body->getWorldTransform().getOrigin().y() > -0.3f) continue;
            body->setWorldTransform(
                btTransform(btQuaternion(btVector3(1, 0, 0), -1.5707963f),
                            btVector3(-0.8f + 1.6f * Jitter(), 0.5f, 2.4f * (Jitter() - 0.5f))));
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->activate(true);
        }
    }

    void SettleWithGameFrames() {
        for (int i = 0; i < kSettleFrames; ++i) {
            GameFrame();
            TopUp();
        }
    }

    GameApp& app() { return *mApp; }

private:
    Transform* Field() const { return CoinManager::sInstance->coinPlayField->transform(); }

    void Place(Vector3 local) {
        GameObject* piece = NormalResCtrl::sInstance->CreatePiece(kGoldCoin, Field());
        if (!piece) return;
        piece->transform()->SetLocalPosition(local);
        piece->transform()->SetLocalRotation(Quaternion::Identity());
        if (CoinEffect* coin = piece->GetComponent<CoinEffect>()) coin->UpdateCoinID(kGoldCoin, 0, 0);
    }

    float Jitter() {
        mJitter = mJitter * 1664525u + 1013904223u;
        return static_cast<float>(mJitter >> 8) / static_cast<float>(1u << 24);
    }

    fs::path mDir;
    std::unique_ptr<GameApp> mApp;
    int mTarget = 0;
    int mBareFrames = 0;
    std::uint32_t mJitter = 777u;
};

template <class Prepare, class Step>
void Measure(benchmark::State& state, BoardBench& bench, Prepare prepare, Step step) {
    std::vector<double> micros;
    micros.reserve(kMeasuredFrames);
    double awake = 0.0;
    double contacts = 0.0;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        step();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // What the step worked on: awake pieces, and contact points in pairs with an awake side.
        PhysicsWorld* world = PhysicsWorld::Current();
        awake += world->awakeCount();
        btDispatcher* dispatcher = world->dynamicsWorld().getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            if (m->getBody0()->isActive() || m->getBody1()->isActive()) contacts += m->getNumContacts();
        }
    }
    const double frames = static_cast<double>(std::max<std::size_t>(micros.size(), 1));
    state.counters["mean_awake"] = awake / frames;
    state.counters["mean_contacts"] = contacts / frames;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["pieces"] = bench.LivePieces();
    state.counters["awake"] = PhysicsWorld::Current()->awakeCount();
}

void BM_BoardFrame(benchmark::State& state) {
    BoardBench bench(static_cast<int>(state.range(0)));
    if (!bench.ready()) {
        state.SkipWithError("the board scene did not start");
        return;
    }
    bench.SettleWithGameFrames();
    Measure(state, bench, [&] { bench.TopUp(); }, [&] { bench.GameFrame(); });
}

void BM_BareBoardStep(benchmark::State& state) {
    BoardBench bench(static_cast<int>(state.range(0)));
    if (!bench.ready()) {
        state.SkipWithError("the board scene did not start");
        return;
    }
    bench.SettleWithGameFrames();
    Measure(state, bench, [&] { bench.RedropFallen(); }, [&] { bench.BareStep(); });
}

void BM_SummaryCheck(benchmark::State& state) {
    BoardBench bench(static_cast<int>(state.range(0)));
    if (!bench.ready()) {
        state.SkipWithError("the board scene did not start");
        return;
    }
    bench.SettleWithGameFrames();
    BoardSummary summary;
    Measure(state, bench, [] {}, [&] { summary.AfterFrame(); });
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {150, 300, 500})
        b->Arg(n);
    b->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Apply(Sizes);
BENCHMARK(BM_BareBoardStep)->Apply(Sizes);
BENCHMARK(BM_SummaryCheck)->Apply(Sizes);
