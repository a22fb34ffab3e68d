#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <string_view>

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& path) {
    if (sqlite3_threadsafe() == 0) return nullptr;
    // Its own connection, used by the thread alone. A connection learns that the file keeps a log only
    // when it first reads it; until then a checkpoint does nothing.
    sqlite3* db = nullptr;
    sqlite3_stmt* mode = nullptr;
    bool inWal = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
                     SQLITE_OK &&
                 sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
                 sqlite3_step(mode) == SQLITE_ROW &&
                 sqlite3_column_text(mode, 0) &&
                 std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (!inWal) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(db));
}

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
