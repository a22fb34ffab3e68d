/*
 * Runs a step's narrow phase in three stages: GatherPairs lists the pairs and makes missing
 * algorithms on the calling thread, Test runs stretches of that list on the pool, and ApplyChanges
 * brings the manifold list up to date on the calling thread again. The stages are tied together by
 * tTesting, which is set only while a thread gathers or tests. While it is set, getNewManifold and
 * releaseManifold note a Change in that thread's own list instead of touching the shared one.
 * Sorting the notes by pair and order removes any trace of which thread ran what.
 */
#include "platform/physics/ParallelDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <new>

namespace {

// Pairs handed to a thread at a time: enough to keep the hand-out cheap, few enough that the threads
// finish together.
constexpr int kRunLength = 16;
// A pair's changes while it is tested come after those made with its algorithm.
constexpr int kTestOrder = 1 << 20;

// How Bullet's near callback hands a body to an algorithm: the whole object, at its own pose.
btCollisionObjectWrapper Whole(const btCollisionObject* object) {
    return {nullptr, object->getCollisionShape(), object, object->getWorldTransform(), -1, -1};
}

}  // namespace

// Null outside gathering and testing, which sends manifold calls straight to Bullet's versions.
thread_local ParallelDispatcher::Testing* ParallelDispatcher::tTesting = nullptr;

// mChanges is sized from mPool, which works because mPool is declared, and so initialised, before
// it.
ParallelDispatcher::ParallelDispatcher(btCollisionConfiguration* config, WorkerPool& pool, int serialPairs)
    : btCollisionDispatcher(config), mPool(pool),
      mChanges(static_cast<std::size_t>(mPool.threads())), mSerialPairs(serialPairs) {}

void ParallelDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                                   btDispatcher* dispatcher) {
    // Sorted pairs, time-of-impact dispatch and other near callbacks are Bullet's own business.
    if (info.m_deterministicOverlappingPairs || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE ||
        m_nearCallback != defaultNearCallback || dispatcher != this) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
        return;
    }
    GatherPairs(*pairCache);
    mInfo = &info;
    const int count = static_cast<int>(mToTest.size());
    if (count < mSerialPairs || mPool.threads() == 1) {
        // The serial path notes its changes too, under thread 0, so both paths end in the same
        // ApplyChanges.
        Test(0, 0, count);
    } else {
        mPool.Run(count, kRunLength, [this](int thread, int begin, int end) { Test(thread, begin, end); });
    }
    mInfo = nullptr;
    // Must wait until the tests are over: it reads and empties the lists the threads write to.
    ApplyChanges();
}

void ParallelDispatcher::GatherPairs(btOverlappingPairCache& pairCache) {
    mToTest.clear();
    btBroadphasePairArray& pairs = pairCache.getOverlappingPairArray();
    // Gathering shares thread 0's list with the tests that follow; the sort later puts the entries
    // in place.
    Testing testing{&mChanges[0], 0, 0};
    tTesting = &testing;
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& pair = pairs[i];
        auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!needsCollision(a, b)) continue;
        // An algorithm stays with its pair from step to step, so only new pairs come through here.
        if (!pair.m_algorithm) {
            // The index the pair will have once it is pushed below, and so the same one Test gives
            // it.
            testing.pair = static_cast<int>(mToTest.size());
            testing.order = 0;
            const btCollisionObjectWrapper wrapA = Whole(a);
            const btCollisionObjectWrapper wrapB = Whole(b);
            pair.m_algorithm = findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        }
        // Points into the pair cache's array, so that array must not grow or be reordered until
        // the tests are done.
        if (pair.m_algorithm) mToTest.push_back(&pair);
    }
    tTesting = nullptr;
}

void ParallelDispatcher::Test(int thread, int begin, int end) {
    Testing testing{&mChanges[static_cast<std::size_t>(thread)], 0, 0};
    tTesting = &testing;
    for (int i = begin; i < end; ++i) {
        testing.pair = i;
        // Gathering counts from 0 and testing from 1048576. If pair 5's algorithm makes a
        // manifold, and its test then lets one go and makes another, the orders are 0, 1048576 and
        // 1048577, and they are applied in that sequence.
        testing.order = kTestOrder;
        // What Bullet's near callback does once the pair has its algorithm (the pair was found to need
        // a test while gathering).
        btBroadphasePair& pair = *mToTest[static_cast<std::size_t>(i)];
        const btCollisionObjectWrapper wrapA = Whole(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        const btCollisionObjectWrapper wrapB = Whole(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        btManifoldResult result(&wrapA, &wrapB);
        pair.m_algorithm->processCollision(&wrapA, &wrapB, *mInfo, &result);
    }
    tTesting = nullptr;
}

void ParallelDispatcher::ApplyChanges() {
    mMerged.clear();
    for (std::vector<Change>& changes : mChanges) {
        mMerged.insert(mMerged.end(), changes.begin(), changes.end());
        changes.clear();
    }
    // A pair is tested by one thread and its order numbers rise, so a sort that is not stable
    // still gives one fixed result.
    std::sort(mMerged.begin(), mMerged.end(), [](const Change& x, const Change& y) {
        return x.pair != y.pair ? x.pair < y.pair : x.order < y.order;
    });
    for (const Change& change : mMerged) {
        if (change.made) {
            // The manifold's place in the list, which Bullet's releaseManifold uses to find it and
            // fill the gap with the last entry. A manifold made and let go in the same step
            // therefore has to be added first, as the order numbers ensure.
            change.manifold->m_index1a = m_manifoldsPtr.size();
            m_manifoldsPtr.push_back(change.manifold);
        } else {
            btCollisionDispatcher::releaseManifold(change.manifold);
        }
    }
}

btPersistentManifold* ParallelDispatcher::getNewManifold(const btCollisionObject* body0,
                                                         const btCollisionObject* body1) {
    if (!tTesting) return btCollisionDispatcher::getNewManifold(body0, body1);
    // As Bullet makes it, but not yet on the list.
    const btScalar breaking =
        (m_dispatcherFlags & CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD)
            ? btMin(body0->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                    body1->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold))
            : gContactBreakingThreshold;
    const btScalar processing = btMin(body0->getContactProcessingThreshold(), body1->getContactProcessingThreshold());
    void* memory = nullptr;
    {
        // Held for the allocation alone; the manifold is built outside the lock.
        std::lock_guard lock(mPoolLock);
        memory = m_persistentManifoldPoolAllocator->allocate(sizeof(btPersistentManifold));
    }
    // The pool returns null when it is full. The manifold then comes from the heap, and Bullet's
    // releaseManifold tells the two apart when it frees the memory.
    if (!memory) memory = btAlignedAlloc(sizeof(btPersistentManifold), 16);
    auto* manifold = new (memory) btPersistentManifold(body0, body1, 0, breaking, processing);
    tTesting->changes->push_back({tTesting->pair, tTesting->order++, manifold, true});
    return manifold;
}

void ParallelDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (!tTesting) {
        btCollisionDispatcher::releaseManifold(manifold);
        return;
    }
    // The manifold stays alive and listed until ApplyChanges, so the shared list keeps still while
    // other threads test.
    tTesting->changes->push_back({tTesting->pair, tTesting->order++, manifold, false});
}

void* ParallelDispatcher::allocateCollisionAlgorithm(int size) {
    // Tests can make algorithms too, on several threads at once. Only the memory is handed out
    // under the lock: a constructor runs later and may call getNewManifold, which takes this same
    // non-recursive mutex.
    std::lock_guard lock(mPoolLock);
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void ParallelDispatcher::freeCollisionAlgorithm(void* ptr) {
    std::lock_guard lock(mPoolLock);
    btCollisionDispatcher::freeCollisionAlgorithm(ptr);
}
