#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Helper threads for work that splits into independent items (the contact tests of a physics step).
// The calling thread works too, so a pool of one thread runs everything in place. Items are handed out
// in small runs, so a slow item does not hold the others up.
class WorkerPool {
public:
    // Runs items [begin, end) on thread `thread` (0: the caller, then 1, 2, ... for the helpers).
    using Work = std::function<void(int thread, int begin, int end)>;

    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(mHelpers.size()) + 1; }

    // CPUs this process may run on (its affinity mask: taskset, a container's CPU set), at least one.
    static int UsableCpus();

    // Every item of [0, count) exactly once, across the threads; returns when all are done.
    void Run(int count, int runLength, const Work& work);

private:
    void HelperLoop(int thread);
    void TakeRuns(int thread);

    std::vector<std::thread> mHelpers;
    std::mutex mLock;
    std::condition_variable mWake;
    std::condition_variable mDone;
    unsigned mGeneration = 0;  // one per Run; a helper joins each once
    int mBusy = 0;             // helpers still inside the current Run
    bool mStop = false;

    const Work* mWork = nullptr;
    int mCount = 0;
    int mRunLength = 1;
    std::atomic<int> mNext{0};
};
