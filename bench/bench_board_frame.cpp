// Frame cost of the real board scene: the whole game booted headless on a fresh save, the first theme's
// board with N pieces lying and moving in front of the pusher (the preset plus gold coins laid in
// layers; pieces won or lost are replaced above the pile between frames, outside the timed part, so N
// stays about the same). A pile this deep is chaotic: the same board with coins a centimetre apart
// costs up to twice as much over the same ten seconds, so every case pools three layouts (the grid as
// laid, and two with each coin shifted by up to a centimetre), each measured over one whole stroke of
// the pusher, out and back (800 frames), after four seconds of settling.
// BM_BoardFrame times one game frame (board logic, routines, the physics step with its zone and
// contact events, the end-of-frame store commit) with `threads` physics threads. Beside it, from the
// very same pile (every body copied as it lies after the settling, sleepers asleep), a stock Bullet
// world is stepped over the same stroke of the pusher: Bullet's own dispatcher, convex contacts,
// sequential-impulse solver, broad phase and island sleeping, all as Bullet sets them up, with the
// bodies' shapes, masses, frictions and fast-piece guards as the game has them. over_stock is the
// median game frame over the median stock step: the whole frame, board included, against bare stock
// physics on the same pile. BM_PouredBoardFrame does the same on a heap poured in waves instead of the
// laid layers. Both run the summary's board check (untimed) and report below_table and hung_pieces,
// which must stay 0. BM_SummaryCheck times the autoplay summary's per-frame board check with N pieces.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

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

    BoardBench(int pieces, int threads, int layout, Pile pile = Pile::Laid)
        : mDir(fs::temp_directory_path() / ("bench_board_" + std::to_string(getpid()))) {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        GameApp::Options options;
        options.dataDir = mDir;
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 5;
        options.physicsThreads = threads;
        mApp = std::make_unique<GameApp>(options);
        if (!mApp->Boot()) return;
        for (int i = 0; i < 30 && !CoinManager::sInstance; ++i)
            mApp->Step(kFrame);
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
            const Vector3 local{
                -1.45f + 0.31f * static_cast<float>(cell % 7) + shift + mShift * (Jitter() - 0.5f),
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

    void SettleWithGameFrames() {
        for (int i = 0; i < kSettleFrames; ++i) {
            GameFrame();
            TopUp();
        }
    }

    GameApp& app() { return *mApp; }

    // Where the pusher stands `frames` frames from now (its stroke, as Pusher::MoveOneFrame runs it).
    btVector3 PusherAhead(int frames) const {
        const Pusher& pusher = *CoinManager::sInstance->pushBar.Get();
        const float a =
            (pusher.timeTracker + static_cast<float>(frames) * Pusher::kTrackerStep) * pusher.moveSpeed;
        const float m = a - 2.0f * std::floor(a * 0.5f);
        const float f = m <= 1.0f ? m : 2.0f - m;
        Vector3 point = pusher.originalPosition;
        point.x += (pusher.targetPosition.x - pusher.originalPosition.x) * f;
        return {point.x, point.y, point.z};
    }

    const btRigidBody* PusherBody() const {
        return CoinManager::sInstance->pushBar.Get()->GetComponent<Rigidbody>()->bulletBody();
    }

    float Jitter() {
        mJitter = mJitter * 1664525u + 1013904223u;
        return static_cast<float>(mJitter >> 8) / static_cast<float>(1u << 24);
    }

private:
    Transform* Field() const { return CoinManager::sInstance->coinPlayField->transform(); }

    void Place(Vector3 local) {
        GameObject* piece = NormalResCtrl::sInstance->CreatePiece(kGoldCoin, Field());
        if (!piece) return;
        piece->transform()->SetLocalPosition(local);
        piece->transform()->SetLocalRotation(Quaternion::Identity());
        if (CoinEffect* coin = piece->GetComponent<CoinEffect>()) coin->UpdateCoinID(kGoldCoin, 0, 0);
    }

    fs::path mDir;
    std::unique_ptr<GameApp> mApp;
    int mTarget = 0;
    float mShift = 0.0f;  // how far (metres) a laid coin may lie off the grid
    std::uint32_t mJitter = 777u;
};

// A stock Bullet world holding a copy of every body of the game's world as it lies now: the same shapes
// (shared, so it must go before the game changes any), masses, frictions, dampings, fast-piece guards,
// poses, speeds and layers; Bullet's default sleeping thresholds, and a sleeper of the game starts
// asleep. Everything else is Bullet's as it comes.
class StockWorld {
public:
    StockWorld(PhysicsWorld& game, const btRigidBody* pusher) {
        mWorld = std::make_unique<btDiscreteDynamicsWorld>(&mDispatcher, &mBroadphase, &mSolver, &mConfig);
        btDiscreteDynamicsWorld& from = game.dynamicsWorld();
        mWorld->setGravity(from.getGravity());
        const btCollisionObjectArray& objects = from.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btRigidBody* src = btRigidBody::upcast(objects[i]);
            if (!src || !src->getBroadphaseHandle()) continue;
            const btScalar mass = src->getInvMass() > 0 ? 1 / src->getInvMass() : 0;
            btRigidBody::btRigidBodyConstructionInfo info(
                mass, nullptr, const_cast<btCollisionShape*>(src->getCollisionShape()),
                mass > 0 ? src->getLocalInertia() : btVector3(0, 0, 0));
            info.m_startWorldTransform = src->getWorldTransform();
            info.m_friction = src->getFriction();
            info.m_restitution = src->getRestitution();
            info.m_rollingFriction = src->getRollingFriction();
            info.m_spinningFriction = src->getSpinningFriction();
            info.m_linearDamping = src->getLinearDamping();
            info.m_angularDamping = src->getAngularDamping();
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(src->getCollisionFlags());
            if (src->isKinematicObject()) {
                body->setActivationState(DISABLE_DEACTIVATION);
            } else if (mass > 0) {
                btVector3 linear, angular;
                game.OwnFactors(*src, linear, angular);
                body->setLinearFactor(linear);
                body->setAngularFactor(angular);
                body->setLinearVelocity(src->getLinearVelocity());
                body->setAngularVelocity(src->getAngularVelocity());
                body->setCcdMotionThreshold(src->getCcdMotionThreshold());
                body->setCcdSweptSphereRadius(src->getCcdSweptSphereRadius());
                body->setFlags(src->getFlags());
                if (!src->isActive()) body->setActivationState(ISLAND_SLEEPING);
                mPieces.push_back(body.get());
            }
            if (src == pusher) mPusher = body.get();
            mWorld->addRigidBody(body.get(), src->getBroadphaseHandle()->m_collisionFilterGroup,
                                 src->getBroadphaseHandle()->m_collisionFilterMask);
            mBodies.push_back(std::move(body));
        }
    }
    ~StockWorld() {
        for (auto& body : mBodies)
            mWorld->removeRigidBody(body.get());
    }

    // The pusher to its next point, then one step as the game steps (no sub-steps).
    void Step(btVector3 pusherAt) {
        if (mPusher) {
            btTransform pose = mPusher->getWorldTransform();
            pose.setOrigin(pusherAt);
            mPusher->setWorldTransform(pose);
        }
        mWorld->stepSimulation(kFrame, 0, kFrame);
    }

    // It runs no zones: pieces pushed off go back above the pile, as the game's top-up does.
    void RedropFallen() {
        for (btRigidBody* body : mPieces) {
            if (body->getWorldTransform().getOrigin().y() > -0.3f) continue;
            body->setWorldTransform(
                btTransform(btQuaternion(btVector3(1, 0, 0), -1.5707963f),
                            btVector3(-0.8f + 1.6f * Jitter(), 0.5f, 2.4f * (Jitter() - 0.5f))));
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->activate(true);
        }
    }

    int Awake() const {
        int awake = 0;
        for (const btRigidBody* body : mPieces)
            awake += body->isActive() ? 1 : 0;
        return awake;
    }

private:
    float Jitter() {
        mJitter = mJitter * 1664525u + 1013904223u;
        return static_cast<float>(mJitter >> 8) / static_cast<float>(1u << 24);
    }

    btDefaultCollisionConfiguration mConfig;
    btCollisionDispatcher mDispatcher{&mConfig};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    std::unique_ptr<btDiscreteDynamicsWorld> mWorld;
    std::vector<std::unique_ptr<btRigidBody>> mBodies;
    std::vector<btRigidBody*> mPieces;
    btRigidBody* mPusher = nullptr;
    std::uint32_t mJitter = 4242u;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double P99(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

// The stock world's stroke from the pile as it lies now; the game's stroke follows from the same pile.
void StockStroke(BoardBench& bench, std::vector<double>& micros, double& awake) {
    // Bullet's sleeping time is one global, the game's own while its world steps.
    const btScalar gameSleep = gDeactivationTime;
    gDeactivationTime = 2.0f;
    {
        StockWorld stock(*PhysicsWorld::Current(), bench.PusherBody());
        for (int frame = 0; frame < kStrokeFrames; ++frame) {
            const btVector3 at = bench.PusherAhead(frame);
            const auto start = std::chrono::steady_clock::now();
            stock.Step(at);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            awake += stock.Awake();
            stock.RedropFallen();
        }
    }
    gDeactivationTime = gameSleep;
}

// One game frame per iteration over kLayouts boards in turn (one pusher stroke each, after settling,
// and the stock world's stroke from the same pile before it).
void Measure(benchmark::State& state, BoardBench::Pile pile) {
    const int pieces = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    std::unique_ptr<BoardBench> bench;
    int layout = 0;
    int frame = kStrokeFrames;
    std::vector<double> micros;
    std::vector<double> stock;
    micros.reserve(static_cast<std::size_t>(kLayouts * kStrokeFrames));
    stock.reserve(micros.capacity());
    double awake = 0.0, stockAwake = 0.0;
    double contacts = 0.0;
    // The game's own board check on every measured frame: nothing may sink into the table or hang in
    // the air past its edges.
    int belowTable = 0, hung = 0;
    std::unique_ptr<BoardSummary> check;
    for (auto _ : state) {
        if (frame == kStrokeFrames) {
            state.PauseTiming();
            bench.reset();
            bench = std::make_unique<BoardBench>(pieces, threads, layout++, pile);
            if (!bench->ready()) {
                state.SkipWithError("the board scene did not start");
                return;
            }
            if (check) {
                belowTable += check->belowTable();
                hung += check->hungPieces();
            }
            bench->SettleWithGameFrames();
            StockStroke(*bench, stock, stockAwake);
            check = std::make_unique<BoardSummary>();
            check->AfterFrame();
            frame = 0;
            state.ResumeTiming();
        }
        ++frame;
        bench->TopUp();
        const auto start = std::chrono::steady_clock::now();
        bench->GameFrame();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        check->AfterFrame();
        // What the step worked on: awake pieces, and contact points in pairs with an awake side.
        PhysicsWorld* world = PhysicsWorld::Current();
        awake += world->awakeCount();
        btDispatcher* dispatcher = world->dynamicsWorld().getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            if (m->getBody0()->isActive() || m->getBody1()->isActive()) contacts += m->getNumContacts();
        }
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(std::max<std::size_t>(micros.size(), 1));
    if (check) {
        state.counters["below_table"] = belowTable + check->belowTable();
        state.counters["hung_pieces"] = hung + check->hungPieces();
    }
    state.counters["threads"] = PhysicsWorld::Current() ? PhysicsWorld::Current()->threads() : 0;
    state.counters["mean_awake"] = awake / frames;
    state.counters["stock_awake"] = stockAwake / static_cast<double>(std::max<std::size_t>(stock.size(), 1));
    state.counters["mean_contacts"] = contacts / frames;
    const double median = Median(micros);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = P99(micros);
    state.counters["p99_over_median"] = median > 0 ? P99(micros) / median : 0.0;
    state.counters["stock_median_us"] = Median(stock);
    state.counters["over_stock"] = Median(stock) > 0 ? median / Median(stock) : 0.0;
    state.counters["pieces"] = bench ? bench->LivePieces() : 0;
    state.counters["us_per_piece"] = median / pieces;
}

void BM_BoardFrame(benchmark::State& state) {
    Measure(state, BoardBench::Pile::Laid);
}

// The same frame on a heap poured in waves instead of the laid layers.
void BM_PouredBoardFrame(benchmark::State& state) {
    Measure(state, BoardBench::Pile::Poured);
}

void BM_SummaryCheck(benchmark::State& state) {
    BoardBench bench(static_cast<int>(state.range(0)), 1, 0);
    if (!bench.ready()) {
        state.SkipWithError("the board scene did not start");
        return;
    }
    bench.SettleWithGameFrames();
    BoardSummary summary;
    for (auto _ : state) {
        summary.AfterFrame();
        state.PauseTiming();
        bench.TopUp();
        bench.GameFrame();
        state.ResumeTiming();
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pieces", "threads"});
    for (int threads : {1, 4}) {
        for (int n : {150, 300, 500, 800, 1000})
            b->Args({n, threads});
    }
    b->Iterations(kLayouts * kStrokeFrames)->Unit(benchmark::kMicrosecond);
}

void SummarySizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pieces"});
    for (int n : {150, 300, 500})
        b->Args({n});
    b->Iterations(kStrokeFrames)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Apply(Sizes);
BENCHMARK(BM_PouredBoardFrame)->Apply(Sizes);
BENCHMARK(BM_SummaryCheck)->Apply(SummarySizes);
