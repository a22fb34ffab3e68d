#include "platform/store/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "platform/clock/Pcg32.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so the child gets the
// same environment.
extern char** environ;

namespace {

// The store file in a fresh folder, closed again after each test.
class SqliteStoreTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the store has let go of its file by the
    // time the temporary folder object goes away.
    void TearDown() override { PrefsStore::Abandon(); }

    void Open() { ASSERT_TRUE(PrefsStore::OpenFile(file)); }

    std::vector<std::filesystem::path> BrokenFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.broken-"))
                found.push_back(entry.path());
        }
        return found;
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes,
                           std::streamoff at = 0) {
        // Opening for both reading and writing keeps the present contents, so bytes can be
        // replaced in the middle. It fails when there is no file yet, and the second open then
        // creates one.
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!out) out.open(path, std::ios::binary | std::ios::out);
        out.seekp(at);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs SQL on the file directly, as another program (or a damaged disk) would have left it.
    static void ExecSql(const std::filesystem::path& path, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // SQLite allocates the message, so it has to be released with SQLite's own function, which
        // accepts null.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    TempDirectory temp;
    // Built from `temp`, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path file = temp.Path() / "prefs.sqlite";
};

}  // namespace

TEST_F(SqliteStoreTest, ReopenShowsCommittedValuesAndLosesTheUncommittedFrame) {
    Open();
    PrefsStore::SetInt("cur_coin_amount", 250);
    PrefsStore::SetInt("negative", -17);
    PrefsStore::SetString("last_loginTime", "639336096000000000");
    // Four bytes with a NUL inside and a last byte that is not valid UTF-8; they have to come back
    // unchanged.
    PrefsStore::SetString("binary", std::string("a\0b\xff", 4));
    PrefsStore::SetInt("gone", 1);
    PrefsStore::CommitFrame();
    PrefsStore::DeleteKey("gone");
    PrefsStore::CommitFrame();
    PrefsStore::SetInt("cur_coin_amount", 249);  // never committed
    PrefsStore::Abandon();

    Open();
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 250);
    EXPECT_EQ(PrefsStore::GetInt("negative"), -17);
    EXPECT_EQ(PrefsStore::GetString("last_loginTime"), "639336096000000000");
    EXPECT_EQ(PrefsStore::GetString("binary"), std::string("a\0b\xff", 4));
    EXPECT_FALSE(PrefsStore::HasKey("gone"));
    EXPECT_TRUE(PrefsStore::Save());

    // The clearing and the new value are still one pending frame, which Close commits.
    PrefsStore::DeleteAll();
    PrefsStore::SetInt("fresh", 1);
    PrefsStore::Close();
    Open();
    EXPECT_FALSE(PrefsStore::HasKey("cur_coin_amount"));
    EXPECT_EQ(PrefsStore::GetInt("fresh"), 1);
}

TEST_F(SqliteStoreTest, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    // Each case gets further than the one before: no SQLite file at all, then a database without
    // the kv table, then a kv table with version 7, then version 1 with the wrong columns.
    const struct {
        const char* what;
        const char* sql;  // run on a fresh SQLite file; null: garbage bytes instead
    } cases[] = {
        {"garbage bytes", nullptr},
        {"another program's database", "CREATE TABLE other(x); INSERT INTO other VALUES(1);"},
        {"a newer schema",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, kind INTEGER, ival INTEGER, sval TEXT);"
         "PRAGMA user_version = 7;"},
        {"our version, other columns", "CREATE TABLE kv(key TEXT, value TEXT); PRAGMA user_version = 1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder for each case, otherwise the files moved aside earlier would spoil the
        // count of one.
        std::filesystem::remove_all(temp.Path());
        std::filesystem::create_directories(temp.Path());
        if (c.sql) {
            ExecSql(file, c.sql);
        } else {
            WriteBytes(file, std::string(5000, '\x5a') + "not a database at all");
        }
        const std::string before = ReadBytes(file);

        ScopedLogCapture log;
        Open();
        ASSERT_EQ(log.Count(Debug::Level::Warning), 1);
        EXPECT_TRUE(log.Contains("moved aside"));
        const std::vector<std::filesystem::path> broken = BrokenFiles();
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_TRUE(log.Contains(broken[0].string()));
        // Compared inside EXPECT_TRUE so that a failure does not print the whole contents of both
        // files.
        EXPECT_TRUE(ReadBytes(broken[0]) == before) << "the damaged file is kept as found";

        // The fresh store works and keeps what it is given.
        PrefsStore::SetInt("login_days", 1);
        PrefsStore::Close();
        Open();
        EXPECT_EQ(PrefsStore::GetInt("login_days"), 1);
        // The second open met a good file, so nothing more was moved aside.
        EXPECT_EQ(BrokenFiles().size(), 1u);
        PrefsStore::Close();
    }
}

// 3000 values of 200 bytes make about 600,000 bytes, so the overwritten stretch from 20,000 to
// 50,000 lies inside the file. The header at its start stays intact, which means the file still
// looks like a database and the damage has to be found further in.
TEST_F(SqliteStoreTest, CorruptPagesAreDetected) {
    Open();
    for (int i = 0; i < 3000; ++i)
        PrefsStore::SetString("key_" + std::to_string(i), std::string(200, 'v'));
    PrefsStore::Close();
    ASSERT_GT(std::filesystem::file_size(file), 100'000u);
    WriteBytes(file, std::string(30'000, '\x3c'), 20'000);

    ScopedLogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_EQ(BrokenFiles().size(), 1u);
    // The store starts afresh as a whole; it does not try to rescue single keys from a corrupt
    // file.
    EXPECT_FALSE(PrefsStore::HasKey("key_0"));
}

TEST_F(SqliteStoreTest, AnUnreadableRowIsSkippedAndTheRestKept) {
    Open();
    PrefsStore::SetInt("cur_coin_amount", 90);
    PrefsStore::SetString("reward_cache_list", "3;4;");
    PrefsStore::Close();
    // One row for each way to be unreadable: kind 5 is neither int (0) nor text (1), 9999999999
    // does not fit in 32 bits, and a text row has NULL for its text.
    ExecSql(file,
            "INSERT INTO kv VALUES('weird_kind', 5, 1, NULL), ('too_big', 0, 9999999999, NULL), "
            "('text_missing', 1, 3, NULL);");

    ScopedLogCapture log;
    Open();
    EXPECT_EQ(log.Count(Debug::Level::Warning), 3);
    for (const char* key : {"weird_kind", "too_big", "text_missing"}) {
        EXPECT_TRUE(log.Contains(key)) << key;
        EXPECT_FALSE(PrefsStore::HasKey(key)) << key;
    }
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 90);
    EXPECT_EQ(PrefsStore::GetString("reward_cache_list"), "3;4;");
    // Bad rows alone do not condemn the file: it stays in place with its good rows.
    EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheStoreRunsInMemory) {
    std::filesystem::create_directories(file);  // a folder where the file should be
    ScopedLogCapture log;
    // The result is false, yet the store can be used afterwards, as the last lines show.
    EXPECT_FALSE(PrefsStore::OpenFile(file));
    EXPECT_EQ(log.Count(Debug::Level::Error), 1);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(BrokenFiles().empty());
    PrefsStore::SetInt("cur_coin_amount", 5);
    PrefsStore::CommitFrame();
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 5);
}

TEST_F(SqliteStoreTest, AKillAtAnyMomentLeavesOneWholeFrame) {
    // Kill times come from a fixed seed so a failure can be replayed.
    Pcg32 delays(20261223);
    // The file is kept between runs and the child goes on from the counter it finds, so the
    // counter has to grow from run to run.
    int previous = 0;
    for (int run = 0; run < 5; ++run) {
        const int delayMs = 5 + static_cast<int>(delays.Below(146));
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delayMs) + " ms");

        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, where it reports its
        // first committed frame.
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        std::string child = PREFS_CRASH_CHILD;
        std::string path = file.string();
        char* argv[] = {child.data(), path.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, child.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its own write end. Otherwise the read below would wait forever
        // if the child ended without writing, because the pipe would never reach its end.
        close(ready[1]);

        // Wait until the child has one frame on disk, then let it write frames for a while.
        char signal = 0;
        const ssize_t got = read(ready[0], &signal, 1);
        close(ready[0]);
        if (got == 1) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        // SIGKILL cannot be caught, so the child gets no chance to commit or close. The kill and
        // the wait come before the checks so that a failing check leaves no child running.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_EQ(got, 1) << "the child did not start writing";
        // The child's loop has no end, so an exit of its own would mean that it failed.
        ASSERT_TRUE(WIFSIGNALED(status));

        ScopedLogCapture log;
        Open();
        // A kill is no damage: the store has to open without a single message. The text after <<
        // is evaluated only on failure, when the list is not empty.
        EXPECT_TRUE(log.lines.empty()) << log.lines[0].second;
        const int counter = PrefsStore::GetInt("counter");
        // Strictly greater, because the child announces itself only after committing a frame of
        // its own.
        EXPECT_GT(counter, previous);
        // All values have to come from the same frame. With counter 27 the text is "frame-27", the
        // blob is 3000 times 'b' (27 % 26 = 1) and each extra key holds 27.
        EXPECT_EQ(PrefsStore::GetString("text"), "frame-" + std::to_string(counter));
        EXPECT_EQ(PrefsStore::GetString("blob"), std::string(3000, static_cast<char>('a' + counter % 26)));
        // The 200 has to match kExtraKeys in the child program.
        for (int k = 0; k < 200; ++k) {
            ASSERT_EQ(PrefsStore::GetInt("extra_" + std::to_string(k)), counter) << "extra_" << k;
        }
        previous = counter;
        PrefsStore::Close();
    }
}

// Frames keep committing into the write-ahead log; once it holds enough pages it is copied back into
// the file itself on the store's own thread, without a flush from the game (whose commit must not wait
// for the disk), and a flush taken meanwhile still finishes.
TEST_F(SqliteStoreTest, TheLogReachesTheFileWithoutAFlushAndFlushesStillFinish) {
    SqlitePrefsBackend::OpenResult opened = SqlitePrefsBackend::Open(file, 4);
    ASSERT_EQ(opened.status, SqlitePrefsBackend::Status::Ok) << opened.error;
    SqlitePrefsBackend& store = *opened.backend;
    const std::string marker = "marker-" + std::string(64, 'q');
    const PrefsValue markerValue(marker);
    PrefsBatch first;
    // The batch holds only a pointer to the value, so the value has to live until Apply has
    // returned.
    first.changes.push_back({"marker", &markerValue});
    ASSERT_TRUE(store.Apply(first));

    int frame = 0;
    auto commitFrame = [&] {
        // Each frame changes its row (SQLite writes nothing for a row stored again as it was).
        const PrefsValue filler(std::string(6000, static_cast<char>('a' + frame % 26)));
        // Eight rows are used in turn. Row 0 is filled with 'a' in frame 0 and with 'i' in frame
        // 8, so its contents differ each time it comes round. The increment comes after the filler
        // has used the frame number.
        const std::string key = "filler_" + std::to_string(frame++ % 8);
        PrefsBatch batch;
        batch.changes.push_back({key, &filler});
        return store.Apply(batch);
    };
    // A limit, so that the test fails after 20 seconds instead of looping forever when the copy
    // never happens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool inFile = false;
    while (!inFile && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(commitFrame()) << store.LastError();
        // Reads the main file only. The log is a separate file beside it, so the marker from the
        // first batch shows up here only after it has been copied back.
        inFile = ReadBytes(file).find(marker) != std::string::npos;
        if (!inFile) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(inFile) << "the marker never left the log";

    // The game's own full flush while the thread copies too.
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(commitFrame()) << store.LastError();
        // True in rounds 19, 39 and so on up to 199, which makes ten flushes among the 200
        // commits.
        if (round % 20 == 19) {
            ASSERT_TRUE(store.Flush()) << store.LastError();
        }
    }

    // The backend lets go of the file first; then the marker is read back through the normal
    // store.
    opened.backend.reset();
    Open();
    EXPECT_EQ(PrefsStore::GetString("marker"), marker);
}

// Another program holding the save's write lock: the frames' commits fail, the error is said at once
// and the values stay in memory and are retried; a lock let go soon after the game ends still gets the
// run's progress on disk.
TEST_F(SqliteStoreTest, ALockHeldByAnotherProgramDelaysTheProgressButLosesNone) {
    Open();
    PrefsStore::SetInt("cur_coin_amount", 250);
    PrefsStore::CommitFrame();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ScopedLogCapture log;
    PrefsStore::SetInt("cur_coin_amount", 233);
    PrefsStore::CommitFrame();
    PrefsStore::CommitFrame();
    EXPECT_EQ(log.Count(Debug::Level::Error, "commit failed"), 1);
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 233);
    EXPECT_GT(PrefsStore::PendingCount(), 0u);

    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    PrefsStore::Close();
    release.join();
    EXPECT_EQ(log.Count(Debug::Level::Error, "unsaved changes"), 0);
    Open();
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 233);
}

// A fresh save whose start-up frame is cut short: its saves were committed without a sync, another
// program reading the file sees them, and the files as the killed game leaves them (the file and its
// log, copied while it runs) hold all of them.
TEST_F(SqliteStoreTest, AFreshSaveKilledBeforeItsFirstSyncKeepsWhatItsStartCommitted) {
    Open();
    PrefsStore::SyncOnceThisFrame();
    PrefsStore::SetInt("login_days", 1);
    ASSERT_TRUE(PrefsStore::Save());
    PrefsStore::SetString("last_login", "today");
    ASSERT_TRUE(PrefsStore::Save());
    // Another program reading the file meanwhile (a backup) sees them too.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(reader, "SELECT ival FROM kv WHERE key = 'login_days'", -1, &row, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(reader);
    EXPECT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(row, 0), 1);
    sqlite3_finalize(row);
    sqlite3_close(reader);
    const std::filesystem::path left = temp.Path() / "left";
    std::filesystem::create_directories(left);
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::path from = file;
        from += suffix;
        std::filesystem::path to = left / "prefs.sqlite";
        to += suffix;
        if (std::filesystem::exists(from)) std::filesystem::copy_file(from, to);
    }
    PrefsStore::Abandon();
    ScopedLogCapture log;
    ASSERT_TRUE(PrefsStore::OpenFile(left / "prefs.sqlite"));
    EXPECT_TRUE(log.lines.empty()) << log.lines[0].second;
    EXPECT_EQ(PrefsStore::GetInt("login_days"), 1);
    EXPECT_EQ(PrefsStore::GetString("last_login"), "today");
}
