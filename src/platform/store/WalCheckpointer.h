#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

// Copies the store's write-ahead log back into its file on a thread of its own. A checkpoint syncs the
// file to disk, which takes milliseconds (tens on a phone's flash); run inside a frame's commit, as
// SQLite does by itself, it stalled a frame every few seconds of play.
class WalCheckpointer {
public:
    // Takes a connection of its own to a file in WAL mode, used by the thread alone.
    explicit WalCheckpointer(sqlite3* db);
    // Waits for a checkpoint under way, then closes the connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint and returns at once; asks made while one runs fold into the next.
    void Request();

    // No checkpoint runs on the thread while the returned lock is held (the store's own full flush).
    std::unique_lock<std::mutex> Hold();

private:
    void Loop();

    sqlite3* mDb;
    std::mutex mRunning;  // held by the thread during a checkpoint
    std::mutex mLock;
    std::condition_variable mWake;
    bool mRequested = false;
    bool mStop = false;
    std::thread mThread;
};
