#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;
class WalCheckpointer;

// The game's store on disk: one SQLite file, table kv(key, kind, ival, sval). Frame commits run in WAL
// mode with synchronous=NORMAL, which survives the process being killed; Flush checkpoints with full
// syncs, which survives power loss as well. Between flushes the log is copied back into the file on a
// thread of its own once it holds checkpointPages pages (SQLite's own default is the same 1000).
class SqlitePrefsBackend : public PrefsBackend {
public:
    enum class Status {
        Ok,
        Damaged,      // not a database, corrupt pages or a schema that is not ours: move it aside
        Unavailable,  // cannot be opened at all (permissions, locked, disk): leave the file alone
    };

    struct OpenResult {
        Status status = Status::Unavailable;
        std::unique_ptr<SqlitePrefsBackend> backend;  // set when Ok
        std::string error;
    };

    // Opens or creates the file and checks it through: schema, page integrity, every row.
    static constexpr int kCheckpointPages = 1000;
    static OpenResult Open(const std::filesystem::path& path, int checkpointPages = kCheckpointPages);

    // Renames a damaged store, with its journal files, to "<name>.broken-<time>". Returns the new path,
    // or nullopt with the reason in error when the file could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string& error);

    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    bool LoadAll(PrefsContents& out) override;
    bool Apply(const PrefsBatch& batch) override;
    bool Flush() override;
    std::string LastError() const override { return mLastError; }

private:
    SqlitePrefsBackend(sqlite3* db, int checkpointPages);

    Status Prepare(const std::filesystem::path& path);
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    Status PrepareSchema();
    Status ReadAll(PrefsContents& out);
    Status Fail(int code, const std::string& what);
    bool Run(sqlite3_stmt* statement);
    bool ApplyInTransaction(const PrefsBatch& batch);

    sqlite3* mDb = nullptr;
    sqlite3_stmt* mBegin = nullptr;
    sqlite3_stmt* mCommit = nullptr;
    sqlite3_stmt* mRollback = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mDelete = nullptr;
    sqlite3_stmt* mDeleteAll = nullptr;
    sqlite3_stmt* mCheckpoint = nullptr;
    std::optional<PrefsContents> mLoaded;  // what Open read, handed to the first LoadAll
    std::string mLastError;
    int mCheckpointPages;
    std::unique_ptr<WalCheckpointer> mCheckpointer;
};
