/*
 * Checks that spreading collision work over threads changes nothing in the result. The first tests
 * cover the worker pool alone and the number of threads a physics world takes. The last builds the
 * same pile three times, once on Bullet's dispatcher and twice on the parallel one, and steps the
 * worlds side by side. Manifold lists are compared after each frame and body poses after the last
 * one, with body indices standing for the bodies so that separate worlds can be compared.
 */
#include <gtest/gtest.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <sched.h>

#include "platform/engine/Engine.h"
#include "platform/physics/FlatContactAlgorithm.h"
#include "platform/physics/ParallelDispatcher.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorkerPool.h"

namespace {

TEST(WorkerPoolTest, EveryItemRunsExactlyOnceOnAThreadOfThePool) {
    struct Case {
        int threads, count, runLength;
    };
    // The counts cover no items, a single one, one less than a full run, and totals that leave a
    // remainder: 1000 is 62 runs of 16 and 8 more, 5000 is 78 runs of 64 and 8 more.
    const Case cases[] = {{1, 100, 16}, {4, 0, 16}, {4, 1, 16}, {4, 15, 16}, {4, 1000, 16}, {3, 997, 1}, {8, 5000, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.count) + " items");
        WorkerPool pool(c.threads);
        EXPECT_EQ(pool.threads(), c.threads);
        // The same pool runs several times, as a world steps.
        for (int round = 0; round < 3; ++round) {
            // The counters are atomic because the callback may run on several threads at once:
            // with plain integers, an item run twice could lose an increment and look right.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.count));
            std::atomic<bool> badThread{false};
            // Run must not return before the last item is done, since the callback refers to this
            // round's locals and the counters are read straight afterwards.
            pool.Run(c.count, c.runLength, [&](int thread, int begin, int end) {
                if (thread < 0 || thread >= c.threads) badThread = true;
                for (int i = begin; i < end; ++i)
                    ++runs[static_cast<std::size_t>(i)];
            });
            EXPECT_FALSE(badThread);
            for (int i = 0; i < c.count; ++i)
                ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "item " << i;
        }
    }
}

// The world's thread count: asked for, or the default, and never more than the CPUs the process may use
// (the mask is this thread's, which is what a world made on it reads).
TEST(PhysicsThreadsTest, FollowTheCpusTheProcessMayUse) {
    // Kept to put the thread's mask back after each case; otherwise the narrowed mask would carry
    // over into later tests in this process.
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    std::vector<int> cpus;
    // The usable CPUs need not start at 0 or be adjacent. If the process may use only 4 and 6, a
    // two-CPU case has to pick those two.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &saved)) cpus.push_back(cpu);
    }
    struct Case {
        int allowed;  // CPUs left in the mask
        int asked;    // PhysicsSettings::threads
        int expected;
    };
    // Asking for 0 means the default count. The fourth case takes the smaller of 2 and that
    // default, so it holds whatever the default is.
    const Case cases[] = {
        {1, 4, 1}, {1, 0, 1}, {2, 4, 2}, {2, 0, std::min(2, PhysicsSettings::kDefaultThreads)}, {2, 1, 1},
    };
    for (const Case& c : cases) {
        // A machine with a single usable CPU skips the two-CPU cases, as it cannot set up their
        // mask.
        if (static_cast<int>(cpus.size()) < c.allowed) continue;
        SCOPED_TRACE(std::to_string(c.allowed) + " CPUs, " + std::to_string(c.asked) + " asked");
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int i = 0; i < c.allowed; ++i)
            CPU_SET(cpus[static_cast<std::size_t>(i)], &set);
        // The mask has to be narrowed before the world is made, because the world settles its
        // thread count from it then.
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        EXPECT_EQ(WorkerPool::UsableCpus(), c.allowed);
        {
            Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"});
            PhysicsSettings settings;
            settings.threads = c.asked;
            auto world = PhysicsWorld::Attach(engine, settings);
            ASSERT_TRUE(world);
            EXPECT_EQ(world->threads(), c.expected);
        }
        // The world and the engine are already gone here, the world first, as the block above ends
        // before the mask widens again.
        ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
    }
}

// A raw Bullet world with a busy pile: coins, balls, bricks and two-part pieces dropped on a table and
// shoved about by a kinematic pusher, so pairs make and drop manifolds all the time (bricks and balls
// make theirs when their algorithm is made; two-part pieces keep one per part pair).
class PileWorld {
public:
    // threads 0: Bullet's own dispatcher; else ours on that many threads, spreading every step.
    PileWorld(int threads, bool flatContacts) : mPool(std::max(threads, 1)) {
        mConfig = std::make_unique<btDefaultCollisionConfiguration>();
        if (threads > 0) {
            mDispatcher = std::make_unique<ParallelDispatcher>(mConfig.get(), mPool, 0);
        } else {
            mDispatcher = std::make_unique<btCollisionDispatcher>(mConfig.get());
        }
        if (flatContacts) {
            // Bullet looks up the algorithm by the ordered pair of shape types, so box against
            // cylinder needs both orders. Pairs not registered here, such as brick against brick,
            // keep Bullet's own algorithm in either run.
            mFlat = std::make_unique<FlatContactAlgorithm::CreateFunc>(&mDepthSolver, 3, 3);
            mDispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, mFlat.get());
            mDispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, mFlat.get());
            mDispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, mFlat.get());
        }
        mWorld = std::make_unique<btDiscreteDynamicsWorld>(mDispatcher.get(), &mBroadphase, &mSolver,
                                                           mConfig.get());
        // The board's solver settings: friction both ways at every point, split impulse, warm starts.
        mWorld->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        mWorld->getSolverInfo().m_splitImpulse = 1;
        mWorld->setGravity(btVector3(0, -9.81f, 0));

        mTableShape = std::make_unique<btBoxShape>(btVector3(2.0f, 0.1f, 2.0f));
        // Bullet's box sizes are half extents: 0.1 up from a centre at -0.1 puts the table's top
        // at y = 0. The pusher, centred at 0.1, stands right on it.
        Add(0.0f, mTableShape.get(), btVector3(0, -0.1f, 0));
        mPusherShape = std::make_unique<btBoxShape>(btVector3(0.3f, 0.1f, 1.8f));
        mPusher = Add(0.0f, mPusherShape.get(), btVector3(1.2f, 0.1f, 0));
        mPusher->setCollisionFlags(mPusher->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A sleeping pusher would stop driving the pile, so it is never allowed to deactivate.
        mPusher->setActivationState(DISABLE_DEACTIVATION);

        mCoinShape = std::make_unique<btCylinderShape>(btVector3(0.15f, 0.025f, 0.15f));
        mBallShape = std::make_unique<btSphereShape>(0.1f);
        mBrickShape = std::make_unique<btBoxShape>(btVector3(0.12f, 0.05f, 0.08f));
        // The compound only points to its parts, here the same ball and brick shapes that single
        // pieces use.
        mPairShape = std::make_unique<btCompoundShape>();
        mPairShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(-0.1f, 0, 0)), mBallShape.get());
        mPairShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.1f, 0, 0)), mBrickShape.get());
        btCollisionShape* shapes[] = {mCoinShape.get(), mCoinShape.get(), mBallShape.get(), mBrickShape.get(),
                                      mPairShape.get()};
        // A rising spiral: piece 0 starts 0.2 from the centre at height 0.1, piece 89 about 1.27
        // out at height 6.33. All start above the table, and the high ones land much later, so new
        // pairs keep forming. Every fifth piece repeats a shape, which gives 36 coins and 18 each
        // of the others.
        for (int i = 0; i < 90; ++i) {
            const float a = static_cast<float>(i) * 0.9f;
            const float r = 0.2f + 0.012f * static_cast<float>(i);
            Add(1.0f, shapes[i % 5], btVector3(r * std::cos(a), 0.1f + 0.07f * static_cast<float>(i), r * std::sin(a)));
        }
    }
    ~PileWorld() {
        // The world holds plain pointers and mBodies is destroyed before it, so the bodies must be
        // taken out first, or the world's destructor would touch freed ones.
        for (auto& body : mBodies)
            mWorld->removeRigidBody(body.get());
    }

    void Step(int frame) {
        btTransform pose = mPusher->getWorldTransform();
        // The pusher swings between x = 1.2 and x = 0.6, reaching the inner end near frame 79 and
        // returning near frame 157. Its place depends on the frame number alone, so worlds given
        // the same number move it alike.
        pose.getOrigin().setX(1.2f - 0.6f * std::fabs(std::sin(static_cast<float>(frame) * 0.02f)));
        // The pose goes through the motion state, from which Bullet works out a kinematic body's
        // velocity; that velocity is what lets it shove pieces along.
        mPusher->getMotionState()->setWorldTransform(pose);
        // With 0 substeps Bullet takes one step of exactly the given length, with no leftover time
        // carried over and no interpolated poses.
        mWorld->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
    }

    // The manifolds in the solver's order, each as "body:body:points".
    std::vector<std::string> Manifolds() const {
        std::vector<std::string> out;
        // The order is kept as it is, not sorted, since a changed order is itself a difference the
        // test must catch.
        for (int i = 0; i < mDispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = mDispatcher->getManifoldByIndexInternal(i);
            out.push_back(std::to_string(m->getBody0()->getUserIndex()) + ":" +
                          std::to_string(m->getBody1()->getUserIndex()) + ":" + std::to_string(m->getNumContacts()));
        }
        return out;
    }

    std::vector<btTransform> Poses() const {
        std::vector<btTransform> out;
        for (const auto& body : mBodies)
            out.push_back(body->getWorldTransform());
        return out;
    }

private:
    btRigidBody* Add(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        // Zero mass makes a body static in Bullet, and its inertia stays zero; the table and the
        // pusher are added this way.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        // Held by pointer, so the address given to the body stays valid when the vector grows; the
        // same goes for mBodies.
        mStates.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btRigidBody::btRigidBodyConstructionInfo info(mass, mStates.back().get(), shape, inertia);
        info.m_friction = 0.5f;
        info.m_rollingFriction = 0.01f;
        info.m_spinningFriction = 0.01f;
        mBodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* body = mBodies.back().get();
        // The index is the body's place in mBodies: 0 for the table, 1 for the pusher, then the
        // pieces from 2 on. Bodies must be added in the same order in each world for the manifold
        // texts to match.
        body->setUserIndex(static_cast<int>(mBodies.size()) - 1);
        mWorld->addRigidBody(body);
        return body;
    }

    WorkerPool mPool;
    btGjkEpaPenetrationDepthSolver mDepthSolver;
    std::unique_ptr<btDefaultCollisionConfiguration> mConfig;
    std::unique_ptr<btCollisionDispatcher> mDispatcher;
    std::unique_ptr<FlatContactAlgorithm::CreateFunc> mFlat;
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    // Declared after the dispatcher, broadphase, solver and configuration it points to, so that it
    // is destroyed before them.
    std::unique_ptr<btDiscreteDynamicsWorld> mWorld;
    std::unique_ptr<btBoxShape> mTableShape, mPusherShape, mBrickShape;
    std::unique_ptr<btCylinderShape> mCoinShape;
    std::unique_ptr<btSphereShape> mBallShape;
    std::unique_ptr<btCompoundShape> mPairShape;
    std::vector<std::unique_ptr<btDefaultMotionState>> mStates;
    std::vector<std::unique_ptr<btRigidBody>> mBodies;
    btRigidBody* mPusher = nullptr;
};

// The parameter says whether the flat contact algorithm is registered or Bullet's own contacts are
// used throughout.
class ParallelStepTest : public ::testing::TestWithParam<bool> {};

// The solver follows the manifold list in order: with the contact tests spread over threads, the list
// and every pose must match Bullet's own dispatcher exactly.
TEST_P(ParallelStepTest, SpreadStepsGiveBulletsOwnRunBitForBit) {
    const bool flat = GetParam();
    PileWorld reference(0, flat);
    PileWorld oneThread(1, flat);
    PileWorld fourThreads(4, flat);
    for (int frame = 0; frame < 360; ++frame) {
        reference.Step(frame);
        oneThread.Step(frame);
        fourThreads.Step(frame);
        // Comparing in every frame makes a failure name the first frame where the lists part,
        // before the difference spreads through the pile.
        const std::vector<std::string> expected = reference.Manifolds();
        ASSERT_EQ(oneThread.Manifolds(), expected) << "frame " << frame;
        ASSERT_EQ(fourThreads.Manifolds(), expected) << "frame " << frame;
    }
    const std::vector<btTransform> expected = reference.Poses();
    const std::vector<btTransform> one = oneThread.Poses();
    const std::vector<btTransform> four = fourThreads.Poses();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // These comparisons have no tolerance. A small deviation in any of the 360 steps feeds
        // into the later ones, so checking the final poses covers the whole run.
        EXPECT_TRUE(one[i].getOrigin() == expected[i].getOrigin() && one[i].getBasis() == expected[i].getBasis())
            << "body " << i << " on one thread";
        EXPECT_TRUE(four[i].getOrigin() == expected[i].getOrigin() && four[i].getBasis() == expected[i].getBasis())
            << "body " << i << " on four threads";
    }
}

INSTANTIATE_TEST_SUITE_P(BulletsContactsAndFlatFaces, ParallelStepTest, ::testing::Bool());

}  // namespace
