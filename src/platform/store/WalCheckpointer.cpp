#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

WalCheckpointer::WalCheckpointer(sqlite3* db) : mDb(db), mThread([this] { Loop(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard<std::mutex> lock(mLock);
        mStop = true;
    }
    mWake.notify_one();
    mThread.join();
    sqlite3_close(mDb);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard<std::mutex> lock(mLock);
        mRequested = true;
    }
    mWake.notify_one();
}

std::unique_lock<std::mutex> WalCheckpointer::Hold() {
    return std::unique_lock<std::mutex>(mRunning);
}

void WalCheckpointer::Loop() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mLock);
            mWake.wait(lock, [this] { return mRequested || mStop; });
            if (mStop) return;
            mRequested = false;
        }
        // Passive: it copies what no reader still needs and never waits for the game's commits. A
        // checkpoint that fails (the file busy for a moment) is simply tried again on the next ask.
        std::lock_guard<std::mutex> running(mRunning);
        sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}
