#include "platform/store/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/store/WalCheckpointer.h"

// Every statement is prepared once with bound parameters; keys and texts never become part of SQL.
// A file is "damaged" only when SQLite says so (not a database, corrupt) or when its schema is not the
// one we write; any other failure leaves the file untouched, since it may well be fine.

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kKindInt = 0;
constexpr int kKindText = 1;
// A log this many times the checkpoint size is copied inside the commit, whatever the thread is doing.
constexpr int kFallBehindFactor = 16;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Steps a one-row statement and gives its first column as text ("" when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// A second connection to the file for the checkpoint thread; nullptr when it cannot have one.
std::unique_ptr<WalCheckpointer> StartCheckpointer(const std::filesystem::path& path) {
    if (sqlite3_threadsafe() == 0) return nullptr;
    // A connection learns that the file keeps a log only when it first reads it; until then its
    // checkpoints do nothing. Without one the store checkpoints inside its commits, as SQLite does.
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        QueryText(db, "PRAGMA journal_mode", mode) != SQLITE_OK || mode != "wal") {
        sqlite3_close(db);
        return nullptr;
    }
    return std::make_unique<WalCheckpointer>(db);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::optional<PrefsValue> RowValue(sqlite3_stmt* row) {
    const int64_t kind = sqlite3_column_int64(row, 1);
    if (kind == kKindInt && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
        const int64_t value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return PrefsValue(static_cast<int32_t>(value));
    }
    if (kind == kKindText && sqlite3_column_type(row, 3) == SQLITE_TEXT)
        return PrefsValue(ColumnText(row, 3));
    return std::nullopt;
}

bool RenameOrRemove(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) return true;
    std::filesystem::rename(from, to, ec);
    if (!ec) return true;
    // A journal left beside a fresh file would be replayed into it: better gone than kept.
    return std::filesystem::remove(from, ec);
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(sqlite3* db, int checkpointPages)
    : mDb(db), mCheckpointPages(checkpointPages) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    mCheckpointer.reset();
    for (sqlite3_stmt* statement : {mBegin, mCommit, mRollback, mUpsert, mDelete, mDeleteAll, mCheckpoint}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(mDb);
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::Open(const std::filesystem::path& path, int checkpointPages) {
    // The store lives on the game thread alone, so the connection needs no locking of its own.
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        OpenResult result{IsDamage(rc) ? Status::Damaged : Status::Unavailable, nullptr,
                          db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close(db);
        return result;
    }
    std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(db, checkpointPages));
    const Status status = backend->Prepare(path);
    if (status != Status::Ok) return {status, nullptr, backend->mLastError};
    return {Status::Ok, std::move(backend), ""};
}

SqlitePrefsBackend::Status SqlitePrefsBackend::Fail(int code, const std::string& what) {
    mLastError = what + ": " + sqlite3_errstr(code);
    if (const char* detail = sqlite3_errmsg(mDb)) mLastError += std::string(" (") + detail + ")";
    return IsDamage(code) ? Status::Damaged : Status::Unavailable;
}

SqlitePrefsBackend::Status SqlitePrefsBackend::Prepare(const std::filesystem::path& path) {
    sqlite3_extended_result_codes(mDb, 1);
    sqlite3_busy_timeout(mDb, 1000);

    // Checked before anything is written, so a file that is moved aside stays exactly as it was found.
    if (Status status = PrepareSchema(); status != Status::Ok) return status;

    std::string journalMode;
    if (int rc = QueryText(mDb, "PRAGMA journal_mode=WAL", journalMode); rc != SQLITE_OK) {
        return Fail(rc, "cannot set up the file");
    }
    // Without WAL (a file system that lacks shared memory) only full syncs keep commits whole.
    const char* sync = journalMode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (int rc = sqlite3_exec(mDb, sync, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        return Fail(rc, "cannot set up the file");
    }

    PrefsContents contents;
    if (Status status = ReadAll(contents); status != Status::Ok) return status;
    mLoaded = std::move(contents);

    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&mBegin, "BEGIN IMMEDIATE"},
        {&mCommit, "COMMIT"},
        {&mRollback, "ROLLBACK"},
        {&mUpsert,
         "INSERT INTO kv(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, sval = excluded.sval"},
        {&mDelete, "DELETE FROM kv WHERE key = ?1"},
        {&mDeleteAll, "DELETE FROM kv"},
        {&mCheckpoint, "PRAGMA wal_checkpoint(FULL)"},
    };
    for (const auto& [statement, sql] : statements) {
        if (int rc = sqlite3_prepare_v3(mDb, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            rc != SQLITE_OK) {
            return Fail(rc, "cannot prepare the store's statements");
        }
    }
    // Opening may wait for another process to let go of the file; a frame commit must not stall the
    // game: if the file is busy it fails quickly and is retried next frame.
    sqlite3_busy_timeout(mDb, 20);
    // The hook takes the place of SQLite's own checkpoint inside the commit.
    if (journalMode == "wal" && (mCheckpointer = StartCheckpointer(path)))
        sqlite3_wal_hook(mDb, &SqlitePrefsBackend::OnCommit, this);
    return Status::Ok;
}

int SqlitePrefsBackend::OnCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto& backend = *static_cast<SqlitePrefsBackend*>(self);
    if (pages < backend.mCheckpointPages) return SQLITE_OK;
    if (pages < kFallBehindFactor * backend.mCheckpointPages) {
        backend.mCheckpointer->Request();
    } else {
        // The thread has not kept up (or cannot get at the file): copy here rather than let the log grow.
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

SqlitePrefsBackend::Status SqlitePrefsBackend::PrepareSchema() {
    std::string version;
    std::string tables;
    if (int rc = QueryText(mDb, "PRAGMA user_version", version); rc != SQLITE_OK) {
        return Fail(rc, "cannot read the schema");
    }
    if (int rc = QueryText(mDb, "SELECT count(*) FROM sqlite_master", tables); rc != SQLITE_OK) {
        return Fail(rc, "cannot read the schema");
    }
    if (version == "0" && tables == "0") {
        // WAL first: the journal mode of an empty file is set before its first table. The file holds
        // nothing yet, so its set-up needs no sync of its own (a file torn by a power cut here reads
        // as damaged and starts fresh, which is what it was): it reaches the disk with the first
        // frame's sync.
        sqlite3_exec(mDb, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        std::string journalMode;
        if (int rc = QueryText(mDb, "PRAGMA journal_mode=WAL", journalMode); rc != SQLITE_OK) {
            return Fail(rc, "cannot set up the file");
        }
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, sval TEXT) "
            "WITHOUT ROWID;"
            "PRAGMA user_version = " +
            std::to_string(kSchemaVersion) + ";COMMIT;";
        if (int rc = sqlite3_exec(mDb, create.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
            return Fail(rc, "cannot create the store");
        }
        // The table goes into the file itself at once (no sync yet), so a program reading the file
        // beside the game finds the store before the first frame's sync.
        if (journalMode == "wal") sqlite3_exec(mDb, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
        return Status::Ok;
    }
    if (version != std::to_string(kSchemaVersion)) {
        mLastError = "unknown schema version " + version;
        return Status::Damaged;
    }
    sqlite3_stmt* probe = nullptr;
    const int rc = sqlite3_prepare_v2(mDb, "SELECT key, kind, ival, sval FROM kv", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
        // The version says ours but the table is not: a schema we do not know.
        const Status status = Fail(rc, "wrong schema");
        return (rc & 0xff) == SQLITE_ERROR ? Status::Damaged : status;
    }

    std::string integrity;
    if (int check = QueryText(mDb, "PRAGMA quick_check", integrity); check != SQLITE_OK) {
        return Fail(check, "integrity check failed");
    }
    if (integrity != "ok") {
        mLastError = "integrity check failed: " + integrity;
        return Status::Damaged;
    }
    return Status::Ok;
}

SqlitePrefsBackend::Status SqlitePrefsBackend::ReadAll(PrefsContents& out) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(mDb, "SELECT key, kind, ival, sval FROM kv", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(select);
        return Fail(rc, "cannot read the values");
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        std::optional<PrefsValue> value = RowValue(select);
        if (!value) {
            Debug::LogWarning("store: key '" + key +
                              "' holds a value that is neither an int nor a text; it reads " + "as absent");
            continue;
        }
        out.insert_or_assign(std::move(key), std::move(*value));
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return Fail(rc, "cannot read the values");
    return Status::Ok;
}

bool SqlitePrefsBackend::LoadAll(PrefsContents& out) {
    if (mLoaded) {
        out = std::move(*mLoaded);
        mLoaded.reset();
        return true;
    }
    out.clear();
    return ReadAll(out) == Status::Ok;
}

bool SqlitePrefsBackend::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Fail(rc, "write failed");
    return false;
}

bool SqlitePrefsBackend::ApplyInTransaction(const PrefsBatch& batch) {
    if (batch.deleteAllFirst && !Run(mDeleteAll)) return false;
    for (const PrefsBatch::Change& change : batch.changes) {
        sqlite3_stmt* statement = change.value ? mUpsert : mDelete;
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()),
                          SQLITE_STATIC);
        if (change.value) {
            if (const int32_t* number = std::get_if<int32_t>(change.value)) {
                sqlite3_bind_int(statement, 2, kKindInt);
                sqlite3_bind_int(statement, 3, *number);
                sqlite3_bind_null(statement, 4);
            } else {
                const std::string& text = std::get<std::string>(*change.value);
                sqlite3_bind_int(statement, 2, kKindText);
                sqlite3_bind_null(statement, 3);
                sqlite3_bind_text(statement, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        const bool ok = Run(statement);
        sqlite3_clear_bindings(statement);
        if (!ok) return false;
    }
    return Run(mCommit);
}

bool SqlitePrefsBackend::Apply(const PrefsBatch& batch) {
    if (!Run(mBegin)) return false;
    if (ApplyInTransaction(batch)) return true;
    // Nothing of the batch may stay behind; SQLite may already have rolled back on its own.
    if (sqlite3_get_autocommit(mDb) == 0) {
        sqlite3_step(mRollback);
        sqlite3_reset(mRollback);
    }
    return false;
}

bool SqlitePrefsBackend::Flush() {
    std::unique_lock<std::mutex> hold;
    if (mCheckpointer) hold = mCheckpointer->Hold();
    const int rc = sqlite3_step(mCheckpoint);
    const bool busy = rc == SQLITE_ROW && sqlite3_column_int(mCheckpoint, 0) != 0;
    sqlite3_reset(mCheckpoint);
    if (rc != SQLITE_ROW) {
        Fail(rc, "checkpoint failed");
        return false;
    }
    if (busy) {
        mLastError = "checkpoint could not finish: the file is in use";
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> SqlitePrefsBackend::MoveAside(const std::filesystem::path& path,
                                                                   std::string& error) {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::filesystem::path aside = path;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    for (int attempt = 2; std::filesystem::exists(aside, ec); ++attempt) {
        aside = path;
        aside += ".broken-" + std::to_string(stamp) + "-" + std::to_string(attempt);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = path;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (!RenameOrRemove(from, to)) {
            error = "cannot move " + from.string() + " aside";
            return std::nullopt;
        }
    }
    return aside;
}
