#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <mutex>
#include <vector>

#include "platform/physics/WorkerPool.h"

// Bullet's dispatcher with the contact tests of a step spread over several threads. Each pair's test
// touches only that pair's algorithm and manifolds, so pairs run side by side; what they share is
// Bullet's pools (locked here) and the list of manifolds, whose order the solver follows. A test run
// on a helper thread does not change that list at once: the manifolds it makes or lets go are noted
// against its pair, and after the tests the list is changed pair by pair in the pair cache's order,
// exactly as Bullet's own dispatcher does it on one thread. So a run is the same whatever the number
// of threads, and the same as with Bullet's dispatcher.
class ParallelDispatcher : public btCollisionDispatcher {
public:
    // Below this many pairs to test, a step tests them on the calling thread alone: waking the helpers
    // costs more than they save.
    static constexpr int kSerialPairs = 96;

    ParallelDispatcher(btCollisionConfiguration* config, WorkerPool& pool, int serialPairs = kSerialPairs);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void* allocateCollisionAlgorithm(int size) override;
    void freeCollisionAlgorithm(void* ptr) override;

private:
    // A manifold made or let go while its pair was tested.
    struct Change {
        int pair;   // the pair's place in this step's list of pairs to test
        int order;  // the order of the pair's own changes (its algorithm's making first)
        btPersistentManifold* manifold;
        bool made;
    };
    // What the thread testing a pair notes its changes against.
    struct Testing {
        std::vector<Change>* changes;
        int pair;
        int order;
    };

    // Finds the pairs this step tests and gives each its algorithm (whose making may make a manifold).
    void GatherPairs(btOverlappingPairCache& pairCache);
    void Test(int thread, int begin, int end);
    void ApplyChanges();

    WorkerPool& mPool;
    std::mutex mPoolLock;  // Bullet's pools of manifolds and algorithms
    std::vector<btBroadphasePair*> mToTest;
    std::vector<std::vector<Change>> mChanges;  // per thread
    std::vector<Change> mMerged;
    const btDispatcherInfo* mInfo = nullptr;
    int mSerialPairs;

    static thread_local Testing* tTesting;
};
