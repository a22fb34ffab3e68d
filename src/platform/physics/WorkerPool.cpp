/*
 * Shares a range of items between the calling thread and helpers that sleep between jobs. Run
 * publishes the job under mLock and raises mGeneration, then caller and helpers claim runs from
 * mNext until it reaches mCount. The last helper out wakes the caller. The pool holds one job at a
 * time, so calls to Run must not overlap.
 */
#include "platform/physics/WorkerPool.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>

int WorkerPool::UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

WorkerPool::WorkerPool(int threads) {
    for (int thread = 1; thread < threads; ++thread)
        mHelpers.emplace_back([this, thread] { HelperLoop(thread); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mLock);
        // Set under the lock, or a helper that has just checked the condition could miss the
        // notify and sleep on, blocking join.
        mStop = true;
    }
    mWake.notify_all();
    for (std::thread& helper : mHelpers)
        helper.join();
}

void WorkerPool::Run(int count, int runLength, const Work& work) {
    if (count <= 0) return;
    if (mHelpers.empty()) {
        work(0, 0, count);
        return;
    }
    {
        std::lock_guard lock(mLock);
        mWork = &work;
        mCount = count;
        mRunLength = std::max(1, runLength);
        mNext.store(0, std::memory_order_relaxed);
        // Counts every helper, even one that wakes too late to get items: Run returns only once
        // none can still read mWork.
        mBusy = static_cast<int>(mHelpers.size());
        ++mGeneration;
    }
    mWake.notify_all();
    TakeRuns(0);
    std::unique_lock lock(mLock);
    mDone.wait(lock, [this] { return mBusy == 0; });
    mWork = nullptr;
}

void WorkerPool::HelperLoop(int thread) {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mLock);
            mWake.wait(lock, [&] { return mStop || mGeneration != seen; });
            if (mStop) return;
            seen = mGeneration;
        }
        TakeRuns(thread);
        bool last = false;
        {
            std::lock_guard lock(mLock);
            last = --mBusy == 0;
        }
        if (last) mDone.notify_one();
    }
}

void WorkerPool::TakeRuns(int thread) {
    for (;;) {
        // Each claim is unique: count 10 with runs of 4 gives [0, 4), [4, 8) and [8, 10).
        const int begin = mNext.fetch_add(mRunLength, std::memory_order_relaxed);
        if (begin >= mCount) return;
        (*mWork)(thread, begin, std::min(begin + mRunLength, mCount));
    }
}
