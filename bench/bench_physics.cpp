// Frame cost of the physics layer on a board-like scene: a table with side walls, a kinematic pusher on a
// 2 s stroke and N coins piled 1-3 deep, with a win zone along the open front edge. Coins pushed over the
// edge drop in again above the pile (outside the timed step), so N stays the same. BM_PhysicsFrame times our
// PhysicsWorld::Step (sync in, Bullet step, pose write-back, contact and zone events delivered to a
// listener on every coin); BM_BareStep times btDiscreteDynamicsWorld::stepSimulation alone on the same
// bodies. Each reports the median and 99th percentile of single steps (counters median_us, p99_us) after
// four seconds of settling, plus how many coins are awake, how many contact pairs exist and the deepest
// penetration seen (a quality check: a setting that is cheap because coins sink is no good).
// The second argument picks a variant of the settings; its name is the label.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxZone.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kCoinRadius = 0.15f;
constexpr float kCoinHeight = 0.05f;
constexpr float kPusherBack = -2.3f;
constexpr float kPusherStroke = 0.6f;
constexpr int kSettleSteps = 240;
constexpr int kMeasuredSteps = 600;

enum class Zone { None, Bullet, Box };

struct Variant {
    const char* name;
    float contactBreakingThreshold = 0.02f;
    bool relative = false;
    int multipointIterations = 3;
    bool multipointEverywhere = false;
    float broadphasePrediction = 0.0f;
    int hullSides = 0;  // 0: cylinder coins
    bool continuous = true;
    float rolling = 0.002f;
    Zone zone = Zone::Box;
    bool settle = true;
    int iterations = 10;
    float sleepSeconds = 1.0f;
    bool flat = true;
    bool twoFriction = true;
    bool shuffle = false;
};

const Variant kVariants[] = {
    {.name = "chosen"},
    {.name = "bullet-zone", .zone = Zone::Bullet},
    {.name = "no-zone", .zone = Zone::None},
    {.name = "suggested-relative-0.08", .contactBreakingThreshold = 0.08f, .relative = true},
    {.name = "relative-0.02", .relative = true},
    {.name = "absolute-0.04", .contactBreakingThreshold = 0.04f},
    {.name = "multipoint-everywhere", .multipointEverywhere = true},
    {.name = "one-point", .multipointIterations = 0},
    {.name = "prediction-0.5", .broadphasePrediction = 0.5f},
    {.name = "ccd-off", .continuous = false},
    {.name = "no-rolling-friction", .rolling = 0.0f},
    {.name = "hull-8", .hullSides = 8},
    {.name = "hull-16", .hullSides = 16},
    {.name = "whole-pile-sleeping", .settle = false},
    {.name = "iterations-6", .iterations = 6},
    {.name = "sleep-after-2s", .sleepSeconds = 2.0f},
    {.name = "sleep-after-0.5s", .sleepSeconds = 0.5f},
    {.name = "convex-contacts", .flat = false, .twoFriction = false},
    {.name = "one-friction-direction", .twoFriction = false},
    {.name = "shuffled-one-direction", .twoFriction = false, .shuffle = true},
};

// Counts what a piece hears, as a landing-sound component would.
class Listener : public Behaviour {
public:
    void OnCollisionEnter(Collision& c) override { speedSum += c.relativeSpeed; }
    void OnTriggerEnter(Collider&) override { ++triggers; }
    float speedSum = 0.0f;
    int triggers = 0;
};

// A small deterministic jitter so piles are not perfectly regular.
class Jitter {
public:
    float Next() {
        mState = mState * 1664525u + 1013904223u;
        return static_cast<float>(mState >> 8) / static_cast<float>(1u << 24) - 0.5f;
    }

private:
    std::uint32_t mState = 12345u;
};

std::vector<Vector3> CoinHull(int sides) {
    std::vector<Vector3> points;
    for (int i = 0; i < sides; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        for (float y : {-kCoinHeight / 2, kCoinHeight / 2})
            points.push_back({kCoinRadius * std::cos(a), y, kCoinRadius * std::sin(a)});
    }
    return points;
}

GameObject* Box(const char* name, Transform* parent, Vector3 center, Vector3 size) {
    GameObject* box = GameObject::Create(name, parent);
    box->transform()->SetLocalPosition(center);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return box;
}

// The board: 4.2 m wide, 6 m deep, walls at the sides and the back, open at the front; coins start in
// layers of 13 × 13 in front of the pusher.
class Board {
public:
    Board(int coins, const Variant& v) : engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"}) {
        PhysicsSettings settings;
        settings.contactBreakingThreshold = v.contactBreakingThreshold;
        settings.multipointIterations = v.multipointIterations;
        settings.broadphasePrediction = v.broadphasePrediction;
        settings.relativeBreakingThreshold = v.relative;
        settings.multipointBetweenPieces = v.multipointEverywhere;
        settings.settlePieces = v.settle;
        settings.solverIterations = v.iterations;
        settings.sleepSeconds = v.sleepSeconds;
        settings.flatFaceContacts = v.flat;
        settings.shuffleSolverOrder = v.shuffle;
        settings.twoFrictionDirections = v.twoFriction;
        world = PhysicsWorld::Attach(engine, settings);
        Transform* root = GameObject::Create("Board")->transform();
        Box("Table", root, {0.0f, -0.1f, 0.0f}, {4.2f, 0.2f, 6.0f});
        Box("Left", root, {-2.2f, 0.3f, 0.0f}, {0.2f, 0.6f, 6.0f});
        Box("Right", root, {2.2f, 0.3f, 0.0f}, {0.2f, 0.6f, 6.0f});
        Box("Back", root, {0.0f, 0.3f, -3.1f}, {4.2f, 0.6f, 0.2f});
        pusher = Box("Pusher", root, {0.0f, 0.1f, kPusherBack}, {4.1f, 0.2f, 0.8f});
        pusher->AddComponent<Rigidbody>()->SetKinematic(true);
        if (v.zone == Zone::Bullet) {
            auto* trigger =
                Box("WinZone", root, {0.0f, 0.2f, 2.7f}, {4.2f, 0.4f, 0.6f})->GetComponent<BoxCollider>();
            trigger->SetTrigger(true);
        } else if (v.zone == Zone::Box) {
            GameObject* zone = GameObject::Create("WinZone", root);
            zone->transform()->SetLocalPosition({0.0f, 0.2f, 2.7f});
            zone->AddComponent<BoxZone>()->SetSize({4.2f, 0.4f, 0.6f});
        }
        const std::vector<Vector3> hull = CoinHull(v.hullSides);
        constexpr int kPerRow = 13;
        constexpr int kRows = 13;
        for (int i = 0; i < coins; ++i) {
            const int layer = i / (kPerRow * kRows);
            const int cell = i % (kPerRow * kRows);
            const float shift = layer % 2 ? 0.16f : 0.0f;
            Vector3 p{
                -1.92f + 0.32f * static_cast<float>(cell % kPerRow) + shift * 0.5f + 0.02f * jitter.Next(),
                0.03f + 0.06f * static_cast<float>(layer),
                -1.2f + 0.32f * static_cast<float>(cell / kPerRow) + shift + 0.02f * jitter.Next()};
            GameObject* coin = GameObject::Create("Coin", root);
            coin->transform()->SetLocalPosition(p);
            if (v.hullSides > 0) {
                coin->AddComponent<ConvexHullCollider>()->SetPoints(hull);
            } else {
                auto* shape = coin->AddComponent<CylinderCollider>();
                shape->SetRadius(kCoinRadius);
                shape->SetHeight(kCoinHeight);
            }
            auto* body = coin->AddComponent<Rigidbody>();
            body->SetContinuous(v.continuous);
            body->SetRollingFriction(v.rolling);
            body->SetSpinningFriction(v.rolling);
            coin->AddComponent<Listener>();
            coinBodies.push_back(coin->GetComponent<Rigidbody>());
        }
        pusherBody = pusher->GetComponent<Rigidbody>()->bulletBody();
    }

    ~Board() { world.reset(); }

    // The pusher's place on its 2 s triangle stroke at step n.
    static float PusherZ(int n) {
        float phase = std::fmod(static_cast<float>(n) * kStep, 2.0f);
        float f = phase < 1.0f ? phase : 2.0f - phase;
        return kPusherBack + kPusherStroke * f;
    }

    // Where a fallen coin drops in again.
    Vector3 DropPoint() { return {3.6f * jitter.Next(), 0.5f, 0.5f + 2.0f * jitter.Next()}; }

    // Game code between steps: the pusher's new place, fallen coins back on top.
    void PrepareOurs() {
        pusher->transform()->SetLocalPosition({0.0f, 0.1f, PusherZ(steps++)});
        for (Rigidbody* coin : coinBodies) {
            if (coin->transform()->position().y > -0.5f) continue;
            coin->transform()->SetPosition(DropPoint());
            coin->SetVelocity({});
        }
    }
    void OurStep() { world->Step(kStep); }

    // The same done straight on the Bullet bodies.
    void PrepareBare() {
        btTransform pose = pusherBody->getWorldTransform();
        pose.setOrigin(btVector3(0.0f, 0.1f, PusherZ(steps++)));
        pusherBody->setWorldTransform(pose);
        for (Rigidbody* coin : coinBodies) {
            btRigidBody* body = coin->bulletBody();
            if (body->getWorldTransform().getOrigin().y() > -0.5f) continue;
            Vector3 p = DropPoint();
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->activate(true);
        }
    }
    void BareStep() { world->dynamicsWorld().stepSimulation(kStep, 0, kStep); }

    float DeepestPenetration() {
        btDispatcher* dispatcher = world->dynamicsWorld().getDispatcher();
        float deepest = 0.0f;
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) continue;
            for (int p = 0; p < m->getNumContacts(); ++p)
                deepest = std::min(deepest, static_cast<float>(m->getContactPoint(p).getDistance()));
        }
        return -deepest;
    }

    Engine engine;
    std::unique_ptr<PhysicsWorld> world;
    GameObject* pusher = nullptr;
    btRigidBody* pusherBody = nullptr;
    std::vector<Rigidbody*> coinBodies;
    Jitter jitter;
    int steps = 0;
};

template <class PrepareFn, class StepFn>
void Measure(benchmark::State& state, Board& board, PrepareFn prepare, StepFn step) {
    const Variant& v = kVariants[state.range(1)];
    state.SetLabel(v.name);
    for (int i = 0; i < kSettleSteps; ++i) {
        prepare();
        step();
    }
    std::vector<double> micros;
    micros.reserve(kMeasuredSteps);
    float deepest = 0.0f;
    for (auto _ : state) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        step();
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (micros.size() % 30 == 0) deepest = std::max(deepest, board.DeepestPenetration());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["awake"] = board.world->awakeCount();
    state.counters["pairs"] = static_cast<double>(board.world->contactPairCount());
    state.counters["deepest_mm"] = deepest * 1000.0f;
}

void BM_PhysicsFrame(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), kVariants[state.range(1)]);
    Measure(
        state, board, [&board] { board.PrepareOurs(); }, [&board] { board.OurStep(); });
}

void BM_BareStep(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), kVariants[state.range(1)]);
    Measure(
        state, board, [&board] { board.PrepareBare(); }, [&board] { board.BareStep(); });
}

// What the zones cost: N coins lying apart on a wide table, all asleep, with four zones over parts of
// them (argument 2: 0 none, 1 Bullet triggers, 2 BoxZones). A step then costs little more than the
// sync passes, so the difference to "none" is the zones' own cost per step.
void BM_ZoneCost(benchmark::State& state) {
    static const char* const kNames[] = {"no-zone", "bullet-zone", "box-zone"};
    const int kind = static_cast<int>(state.range(1));
    Engine engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
    std::unique_ptr<PhysicsWorld> world = PhysicsWorld::Attach(engine);
    {
        Transform* root = GameObject::Create("Board")->transform();
        Box("Table", root, {0.0f, -0.1f, 0.0f}, {12.0f, 0.2f, 12.0f});
        for (int z = 0; z < 4; ++z) {
            const Vector3 center{-3.0f + 2.0f * static_cast<float>(z), 0.2f, 0.0f};
            const Vector3 size{1.5f, 0.4f, 10.0f};
            if (kind == 1) {
                Box("Zone", root, center, size)->GetComponent<BoxCollider>()->SetTrigger(true);
            } else if (kind == 2) {
                GameObject* zone = GameObject::Create("Zone", root);
                zone->transform()->SetLocalPosition(center);
                zone->AddComponent<BoxZone>()->SetSize(size);
            }
        }
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i) {
            GameObject* coin = GameObject::Create("Coin", root);
            coin->transform()->SetLocalPosition({-5.0f + 0.45f * static_cast<float>(i % 23), 0.03f,
                                                 -5.0f + 0.45f * static_cast<float>(i / 23)});
            auto* shape = coin->AddComponent<CylinderCollider>();
            shape->SetRadius(kCoinRadius);
            shape->SetHeight(kCoinHeight);
            coin->AddComponent<Rigidbody>();
            coin->AddComponent<Listener>();
        }
    }
    for (int i = 0; i < 900 && (i < 60 || world->awakeCount() > 0); ++i)
        world->Step(kStep);
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world->Step(kStep);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.SetLabel(kNames[kind]);
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["awake"] = world->awakeCount();
    world.reset();
}

constexpr int kVariantCount = static_cast<int>(sizeof(kVariants) / sizeof(kVariants[0]));

void Variants(benchmark::internal::Benchmark* b) {
    for (int n : {150, 300, 500}) {
        for (int v = 0; v < kVariantCount; ++v)
            b->Args({n, v});
    }
}

}  // namespace

BENCHMARK(BM_PhysicsFrame)->Apply(Variants)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareStep)->Apply(Variants)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoneCost)
    ->ArgsProduct({{500}, {0, 1, 2}})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);
