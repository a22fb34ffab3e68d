// Frame cost of the real board scene: the whole game booted headless on a fresh save, the first theme's
// board with N pieces lying and moving in front of the pusher (the preset plus gold coins laid in
// layers; pieces won or lost are replaced above the pile between frames, outside the timed part, so N
// stays about the same). A pile this deep is chaotic: the same board with coins a centimetre apart
// costs up to twice as much over the same ten seconds, so every case pools three layouts (the grid as
// laid, and two with each coin shifted by up to a centimetre), each measured over one whole stroke of
// the pusher, out and back (800 frames), after four seconds of settling.
// BM_BoardFrame times one game frame (board logic, routines, the physics step with its zone and
// contact events, the end-of-frame store commit) and reports over_bullet: the frames' total time over
// the Bullet steps inside them, the board's overhead on the very same physics. BM_PouredBoardFrame times
// the same frame on a heap poured in waves instead of the laid layers. Both run the summary's board
// check (untimed) and report below_table and hung_pieces, which must stay 0. BM_BareBoardStep times
// btDiscreteDynamicsWorld::stepSimulation alone on the same bodies, with the pusher's body moved on the
// same stroke; its pile soon parts ways with the game's (it runs no zones, so pieces pushed off stay in
// the tray). BM_SummaryCheck times the autoplay summary's per-frame board check with N pieces. The
// second argument picks the contacts: 0 the game's own (flat faces written whole), 1 Bullet's convex
// test for every coin pair (one new point per step, more between coins and boxes) with Bullet's fixed
// solver order, as the board had before.
#include <benchmark/benchmark.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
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
constexpr int kStrokeFrames = 800;
constexpr int kLayouts = 3;
constexpr int kGoldCoin = 1;

// A booted game on its own scratch save, removed afterwards.
class BoardBench {
public:
    // How the pieces come onto the board: laid in layers on a grid, or poured in waves that land on
    // the pieces before them (a heap as play builds it).
    enum class Pile { Laid, Poured };

    BoardBench(int pieces, bool convexOnly, int layout, Pile pile = Pile::Laid) : mDir(fs::temp_directory_path() / ("bench_board_" + std::to_string(getpid()))) {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        GameApp::Options options;
        options.dataDir = mDir;
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 5;
        mApp = std::make_unique<GameApp>(options);
        if (!mApp->Boot()) return;
        for (int i = 0; i < 30 && !CoinManager::sInstance; ++i)
            mApp->Step(kFrame);
        if (convexOnly && PhysicsWorld::Current()) UseConvexContacts(PhysicsWorld::Current()->dynamicsWorld());
        mTarget = pieces;
        mShift = layout == 0 ? 0.0f : 0.02f;
        mJitter += static_cast<std::uint32_t>(layout) * 7919u;
        if (pile == Pile::Poured) {
            PourPile();
        } else {
            LayPile();
        }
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

    // Fills the board up to the target in layers of 7 × 9 coins on the table in front of the retracted
    // pusher (its front lies at x = 0.9, the table's edge at -1.6).
    void LayPile() {
        int live = LivePieces();
        for (int i = 0; live < mTarget; ++i, ++live) {
            const int layer = i / 63, cell = i % 63;
            const float shift = layer % 2 ? 0.15f : 0.0f;
            const Vector3 local{-1.45f + 0.31f * static_cast<float>(cell % 7) + shift + mShift * (Jitter() - 0.5f),
                                -1.3f + 0.31f * static_cast<float>(cell / 7) + shift + mShift * (Jitter() - 0.5f),
                                0.03f + 0.06f * static_cast<float>(layer)};
            Place(local);
        }
    }

    // Waves of up to 7 × 7 coins dropped from 40 cm over the table in front of the pusher, each on a
    // grid jittered by up to 5 cm, each landing for 45 frames before the next.
    void PourPile() {
        for (int live = LivePieces(); live < mTarget; live = LivePieces()) {
            const int wave = std::min(49, mTarget - live);
            for (int cell = 0; cell < wave; ++cell) {
                Place({-1.45f + 0.36f * static_cast<float>(cell % 7) + 0.1f * (Jitter() - 0.5f),
                       -1.3f + 0.4f * static_cast<float>(cell / 7) + 0.1f * (Jitter() - 0.5f), 0.4f});
            }
            for (int frame = 0; frame < 45; ++frame)
                GameFrame();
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
    // Bullet's convex test for coin pairs, with the extra points between coins and boxes and the solver
    // order the world used before; pairs found so far get their algorithm anew.
    void UseConvexContacts(btDiscreteDynamicsWorld& world) {
        auto* dispatcher = static_cast<btCollisionDispatcher*>(world.getDispatcher());
        mConvex = std::make_unique<btConvexConvexAlgorithm::CreateFunc>(&mDepthSolver);
        mConvexOnBoxes = std::make_unique<btConvexConvexAlgorithm::CreateFunc>(&mDepthSolver);
        mConvexOnBoxes->m_numPerturbationIterations = 3;
        mConvexOnBoxes->m_minimumPointsPerturbationThreshold = 3;
        dispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, mConvex.get());
        dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, mConvexOnBoxes.get());
        dispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, mConvexOnBoxes.get());
        world.getSolverInfo().m_solverMode &= ~(SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_RANDMIZE_ORDER);
        btCollisionObjectArray& objects = world.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            if (btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle())
                world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher);
        }
    }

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
    btGjkEpaPenetrationDepthSolver mDepthSolver;
    std::unique_ptr<btConvexConvexAlgorithm::CreateFunc> mConvex;
    std::unique_ptr<btConvexConvexAlgorithm::CreateFunc> mConvexOnBoxes;
    std::unique_ptr<GameApp> mApp;
    int mTarget = 0;
    float mShift = 0.0f;  // how far (metres) a laid coin may lie off the grid
    int mBareFrames = 0;
    std::uint32_t mJitter = 777u;
};

// Runs `step` once per iteration over kLayouts boards in turn (one pusher stroke each, after settling),
// timing each call; `prepare` runs untimed before each. The counters pool every measured frame;
// gameFrames: `step` is a whole game frame, whose Bullet step is timed as well.
template <class Prepare, class Step>
void Measure(benchmark::State& state, Prepare prepare, Step step, bool gameFrames,
             BoardBench::Pile pile = BoardBench::Pile::Laid) {
    const int pieces = static_cast<int>(state.range(0));
    const bool convex = state.range(1) == 1;
    std::unique_ptr<BoardBench> bench;
    int layout = 0;
    int frame = kStrokeFrames;
    std::vector<double> micros;
    std::vector<double> bullet;  // Bullet's own step inside each timed call
    micros.reserve(static_cast<std::size_t>(kLayouts * kStrokeFrames));
    bullet.reserve(micros.capacity());
    double awake = 0.0;
    double contacts = 0.0;
    // The game's own board check on every measured frame: nothing may sink into the table or hang in
    // the air past its edges.
    int belowTable = 0, hung = 0;
    std::unique_ptr<BoardSummary> check;
    for (auto _ : state) {
        if (frame == kStrokeFrames) {
            state.PauseTiming();
            bench.reset();
            bench = std::make_unique<BoardBench>(pieces, convex, layout++, pile);
            if (!bench->ready()) {
                state.SkipWithError("the board scene did not start");
                return;
            }
            if (check) {
                belowTable += check->belowTable();
                hung += check->hungPieces();
            }
            bench->SettleWithGameFrames();
            check = std::make_unique<BoardSummary>();
            check->AfterFrame();
            frame = 0;
            state.ResumeTiming();
        }
        ++frame;
        prepare(*bench);
        const auto start = std::chrono::steady_clock::now();
        step(*bench);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (gameFrames) {
            state.PauseTiming();
            check->AfterFrame();
            state.ResumeTiming();
        }
        // What the step worked on: awake pieces, and contact points in pairs with an awake side.
        PhysicsWorld* world = PhysicsWorld::Current();
        bullet.push_back(world->lastBulletMicros());
        awake += world->awakeCount();
        btDispatcher* dispatcher = world->dynamicsWorld().getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            if (m->getBody0()->isActive() || m->getBody1()->isActive()) contacts += m->getNumContacts();
        }
    }
    const double frames = static_cast<double>(std::max<std::size_t>(micros.size(), 1));
    if (gameFrames && check) {
        state.counters["below_table"] = belowTable + check->belowTable();
        state.counters["hung_pieces"] = hung + check->hungPieces();
    }
    state.counters["mean_awake"] = awake / frames;
    state.counters["mean_contacts"] = contacts / frames;
    double frameSum = 0.0, bulletSum = 0.0;
    for (std::size_t i = 0; i < micros.size(); ++i) {
        frameSum += micros[i];
        bulletSum += bullet[i];
    }
    // The game frame over the Bullet step it ran, on the same bodies in the same frames.
    if (gameFrames && bulletSum > 0.0) {
        state.counters["over_bullet"] = frameSum / bulletSum;
        std::sort(bullet.begin(), bullet.end());
        state.counters["bullet_median_us"] = bullet[bullet.size() / 2];
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["pieces"] = bench ? bench->LivePieces() : 0;
}

void BM_BoardFrame(benchmark::State& state) {
    Measure(state, [](BoardBench& b) { b.TopUp(); }, [](BoardBench& b) { b.GameFrame(); }, true);
}

// The same frame on a poured heap instead of the laid layers.
void BM_PouredBoardFrame(benchmark::State& state) {
    Measure(state, [](BoardBench& b) { b.TopUp(); }, [](BoardBench& b) { b.GameFrame(); }, true,
            BoardBench::Pile::Poured);
}

void BM_BareBoardStep(benchmark::State& state) {
    Measure(state, [](BoardBench& b) { b.RedropFallen(); }, [](BoardBench& b) { b.BareStep(); }, false);
}

void BM_SummaryCheck(benchmark::State& state) {
    BoardSummary summary;
    Measure(state, [](BoardBench&) {}, [&](BoardBench&) { summary.AfterFrame(); }, false);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pieces", "convex"});
    for (int convex : {0, 1}) {
        for (int n : {150, 300, 500})
            b->Args({n, convex});
    }
    b->Iterations(kLayouts * kStrokeFrames)->Unit(benchmark::kMicrosecond);
}

void PiecesOnly(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pieces", "convex"});
    for (int n : {150, 300, 500})
        b->Args({n, 0});
    b->Iterations(kLayouts * kStrokeFrames)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Apply(Sizes);
BENCHMARK(BM_PouredBoardFrame)->Apply(PiecesOnly);
BENCHMARK(BM_BareBoardStep)->Apply(Sizes);
BENCHMARK(BM_SummaryCheck)->Apply(PiecesOnly);
