/*
 * Checks the key-value store's contract between memory and disk: reads see a write at once, while
 * the backend gets it at a commit, a save or a close. The fixture owns the "disk" as shared data
 * and gives each opened store a backend on it, so a test can drop the store, reopen it, make
 * writes fail, or count applies and flushes. The store itself is static, so a test must abandon it
 * at the end or its values leak into the next one.
 */
#include "platform/store/PrefsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/store/MemoryPrefsBackend.h"
#include "support/ScopedLogCapture.h"

namespace {

// A store on a memory "disk" that outlives the store, so tests can reopen it, break it and look at it.
class PrefsStoreTest : public ::testing::Test {
protected:
    // The store may still hold what an earlier test in this process left, so it is dropped before
    // this test's disk is opened.
    void SetUp() override {
        PrefsStore::Abandon();
        Reopen();
    }
    // Abandon, unlike Close, writes nothing, so a test may end with changes pending or with
    // failing writes.
    void TearDown() override { PrefsStore::Abandon(); }

    // The backend gets only a share of the data, so destroying it with the store leaves the values
    // in place for the next one.
    void Reopen() { PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(disk)); }

    // A crash: whatever was not committed is gone.
    void CrashAndRestart() {
        PrefsStore::Abandon();
        Reopen();
    }

    // GoogleTest builds a new fixture for each test, so the disk starts empty with its counters at
    // zero.
    std::shared_ptr<MemoryPrefsBackend::Data> disk = std::make_shared<MemoryPrefsBackend::Data>();
};

}  // namespace

TEST_F(PrefsStoreTest, AbsentKeysAndKindMismatchesGiveTheDefault) {
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount", 100), 100);
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 0);
    EXPECT_EQ(PrefsStore::GetString("free_coin_refresh_time", "none"), "none");
    EXPECT_FALSE(PrefsStore::HasKey("cur_coin_amount"));

    PrefsStore::SetInt("number", 7);
    // The text looks like a number on purpose: it is not parsed, so GetInt below gives -1 and not
    // 12.
    PrefsStore::SetString("text", "12");
    EXPECT_EQ(PrefsStore::GetString("number", "fallback"), "fallback");
    EXPECT_EQ(PrefsStore::GetInt("text", -1), -1);

    // Writing the other kind replaces the value and its kind.
    PrefsStore::SetString("number", "now text");
    EXPECT_EQ(PrefsStore::GetInt("number", -2), -2);
    EXPECT_EQ(PrefsStore::GetString("number"), "now text");
}

// A value of the other kind is damage (or another program's write): the default comes with a warning
// naming the key and the default, once per key while the store is open (some keys are read every frame).
TEST_F(PrefsStoreTest, AReadOfTheWrongKindWarnsOncePerKeyNamingKeyAndDefault) {
    ScopedLogCapture log;
    PrefsStore::SetString("cur_coin_amount", "lots");
    PrefsStore::SetString("level_exp", "");
    PrefsStore::SetInt("last_loginTime", 12);
    // readAsInt picks the getter that does not match the stored kind. The log shows an int default
    // bare and a text default in quotes, hence two forms of 100.
    struct Case {
        const char* key;
        bool readAsInt;
        const char* expectedInLog;
    };
    const Case cases[] = {{"cur_coin_amount", true, "the default 100 is used"},
                          {"level_exp", true, "the default 100 is used"},
                          {"last_loginTime", false, "the default \"100\" is used"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Three reads of one key must each give the default but add only one warning between them.
        for (int read = 0; read < 3; ++read) {
            if (c.readAsInt) {
                EXPECT_EQ(PrefsStore::GetInt(c.key, 100), 100);
            } else {
                EXPECT_EQ(PrefsStore::GetString(c.key, "100"), "100");
            }
        }
        EXPECT_EQ(log.Count(Debug::Level::Warning, c.key), 1);
        EXPECT_TRUE(log.Contains(Debug::Level::Warning, c.expectedInLog));
    }
    // Reads of the right kind and of absent keys stay quiet.
    EXPECT_EQ(PrefsStore::GetString("cur_coin_amount"), "lots");
    EXPECT_EQ(PrefsStore::GetInt("absent", 3), 3);
    // Still one for each of the three keys, so the two reads just above added nothing.
    EXPECT_EQ(log.Count(Debug::Level::Warning), 3);
    // A new run says it again.
    PrefsStore::CommitFrame();
    // The commit before this puts the text on the disk; without it the new store would find no
    // such key and have nothing to warn about. Opening clears the memory of warned keys, so the
    // count for this one goes from 1 to 2.
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount", 100), 100);
    EXPECT_EQ(log.Count(Debug::Level::Warning, "cur_coin_amount"), 2);
}

TEST_F(PrefsStoreTest, WritesShowAtOnceAndReachTheDiskAtCommit) {
    PrefsStore::SetInt("login_days", 3);
    PrefsStore::SetString("last_loginTime", "0");
    EXPECT_EQ(PrefsStore::GetInt("login_days"), 3);
    EXPECT_TRUE(disk->values.empty());
    // Pending changes are counted by key: two keys written, so 2.
    EXPECT_EQ(PrefsStore::PendingCount(), 2u);

    PrefsStore::CommitFrame();
    // Both keys went out in a single apply, which is what makes a frame land as a whole.
    EXPECT_EQ(disk->applyCount, 1);
    EXPECT_EQ(disk->values.at("login_days"), PrefsValue(3));
    EXPECT_EQ(PrefsStore::PendingCount(), 0u);

    // Nothing changed (or the same value written again): no write at all.
    PrefsStore::SetInt("login_days", 3);
    PrefsStore::CommitFrame();
    EXPECT_EQ(disk->applyCount, 1);
}

TEST_F(PrefsStoreTest, ReopenShowsCommittedValues) {
    // The edges of each kind: both int limits, zero, an empty text, multi-byte characters and a
    // zero byte inside a text. That last one needs its length of 3 spelled out, as a plain literal
    // would end after the "a".
    const struct {
        const char* key;
        PrefsValue value;
    } values[] = {{"min", INT_MIN},
                  {"max", INT_MAX},
                  {"zero", 0},
                  {"empty", std::string()},
                  {"unicode", std::string("ค่าเงิน €")},
                  {"nul", std::string("a\0b", 3)}};
    for (const auto& v : values) {
        if (const int32_t* number = std::get_if<int32_t>(&v.value)) {
            PrefsStore::SetInt(v.key, *number);
        } else {
            PrefsStore::SetString(v.key, std::get<std::string>(v.value));
        }
    }
    PrefsStore::CommitFrame();
    PrefsStore::Close();
    EXPECT_FALSE(PrefsStore::IsOpen());
    Reopen();
    for (const auto& v : values) {
        SCOPED_TRACE(v.key);
        ASSERT_TRUE(PrefsStore::HasKey(v.key));
        if (const int32_t* number = std::get_if<int32_t>(&v.value)) {
            // The defaults 12345 and "?" match none of the stored values, so a lost value or a
            // changed kind can't pass as a correct read.
            EXPECT_EQ(PrefsStore::GetInt(v.key, 12345), *number);
        } else {
            EXPECT_EQ(PrefsStore::GetString(v.key, "?"), std::get<std::string>(v.value));
        }
    }
}

TEST_F(PrefsStoreTest, ACrashLosesOnlyTheUncommittedFrame) {
    PrefsStore::SetInt("counter", 1);
    PrefsStore::CommitFrame();
    PrefsStore::SetInt("counter", 2);
    PrefsStore::SetInt("other", 9);
    // The frame with counter 2 and the new key was never committed, so both changes vanish
    // together and the 1 from the frame before is what remains.
    CrashAndRestart();
    EXPECT_EQ(PrefsStore::GetInt("counter"), 1);
    EXPECT_FALSE(PrefsStore::HasKey("other"));
}

TEST_F(PrefsStoreTest, CloseCommitsWhatIsPending) {
    PrefsStore::SetInt("counter", 5);
    PrefsStore::Close();
    EXPECT_EQ(disk->values.at("counter"), PrefsValue(5));
    // Closing also flushes, so the last changes are synced and not merely applied.
    EXPECT_EQ(disk->flushCount, 1);
}

TEST_F(PrefsStoreTest, DeletesAreCommittedToo) {
    PrefsStore::SetInt("a", 1);
    PrefsStore::SetInt("b", 2);
    PrefsStore::CommitFrame();

    PrefsStore::DeleteKey("a");
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_EQ(PrefsStore::GetInt("a", -1), -1);
    // Set and deleted within one frame: only the delete matters.
    PrefsStore::SetInt("c", 3);
    PrefsStore::DeleteKey("c");
    PrefsStore::CommitFrame();
    EXPECT_EQ(disk->values.count("a"), 0u);
    EXPECT_EQ(disk->values.count("c"), 0u);
    EXPECT_EQ(disk->values.count("b"), 1u);
}

TEST_F(PrefsStoreTest, DeleteAllThenSetInOneFrame) {
    PrefsStore::SetInt("a", 1);
    PrefsStore::SetInt("b", 2);
    PrefsStore::CommitFrame();
    PrefsStore::DeleteAll();
    // Order matters within the frame: the clearing has to reach the disk before this write, or it
    // would wipe the 20 as well.
    PrefsStore::SetInt("b", 20);
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    PrefsStore::CommitFrame();
    // Dropping the store after the commit makes the reads below come from the disk and not from
    // memory.
    CrashAndRestart();
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_EQ(PrefsStore::GetInt("b"), 20);
}

TEST_F(PrefsStoreTest, AFailingCommitKeepsTheValuesAndRetries) {
    ScopedLogCapture log;
    disk->failWrites = true;
    PrefsStore::SetInt("cur_coin_amount", 50);
    PrefsStore::CommitFrame();
    // Overwrites the value whose commit just failed. It stays one pending key, now 49, and the 50
    // is never written.
    PrefsStore::SetInt("cur_coin_amount", 49);
    PrefsStore::CommitFrame();
    PrefsStore::CommitFrame();
    // Reported once, not every frame; nothing reached the disk; nothing was forgotten.
    EXPECT_EQ(log.Count(Debug::Level::Error), 1);
    EXPECT_TRUE(disk->values.empty());
    EXPECT_EQ(PrefsStore::GetInt("cur_coin_amount"), 49);
    EXPECT_EQ(PrefsStore::PendingCount(), 1u);
    // Save reports the failure to its caller, whereas CommitFrame shows it only in the log.
    EXPECT_FALSE(PrefsStore::Save());

    disk->failWrites = false;
    PrefsStore::CommitFrame();
    EXPECT_EQ(disk->values.at("cur_coin_amount"), PrefsValue(49));
    EXPECT_EQ(PrefsStore::PendingCount(), 0u);
    // The recovery is logged as well, so the single error is not the last word in the log.
    EXPECT_TRUE(log.Contains("succeeded again"));
}

TEST_F(PrefsStoreTest, SaveCommitsAndSyncs) {
    PrefsStore::SetInt("rating_show_count", 1);
    // Save does not wait for the end of the frame: one call gives one apply and one flush.
    EXPECT_TRUE(PrefsStore::Save());
    EXPECT_EQ(disk->applyCount, 1);
    EXPECT_EQ(disk->flushCount, 1);
    EXPECT_EQ(disk->values.at("rating_show_count"), PrefsValue(1));
}

// Uses no fixture, because the store must not be open here. Without a backend, values live in
// memory, and Save still returns true as nothing has failed.
TEST(PrefsStoreBeforeOpenTest, WorksInMemoryAndLogsNothing) {
    PrefsStore::Abandon();
    ScopedLogCapture log;
    EXPECT_FALSE(PrefsStore::IsOpen());
    PrefsStore::SetInt("early", 4);
    EXPECT_EQ(PrefsStore::GetInt("early"), 4);
    PrefsStore::CommitFrame();
    EXPECT_TRUE(PrefsStore::Save());
    PrefsStore::Close();
    EXPECT_TRUE(log.lines.empty());
    // Removes "early" from the static store, so the next test doesn't find it.
    PrefsStore::Abandon();
}

// The start-up frame: every save is committed at once (a kill keeps it), and the whole frame syncs once.
TEST_F(PrefsStoreTest, TheStartUpFrameSyncsOnceForAllItsSaves) {
    PrefsStore::SyncOnceThisFrame();
    PrefsStore::SetInt("login_days", 1);
    EXPECT_TRUE(PrefsStore::Save());
    PrefsStore::SetInt("last_login", 7);
    EXPECT_TRUE(PrefsStore::Save());
    // Each Save applied its own change, but both syncs were put off to the end of the frame.
    EXPECT_EQ(disk->applyCount, 2);
    EXPECT_EQ(disk->flushCount, 0);
    EXPECT_EQ(disk->values.at("last_login"), PrefsValue(7));
    // Nothing is left to apply, yet this commit still carries out the one sync owed, taking
    // flushCount from 0 to 1.
    PrefsStore::CommitFrame();
    EXPECT_EQ(disk->flushCount, 1);
    // Later frames are back to one sync per save.
    PrefsStore::SetInt("login_days", 2);
    EXPECT_TRUE(PrefsStore::Save());
    EXPECT_EQ(disk->flushCount, 2);
}

TEST_F(PrefsStoreTest, AStartUpSyncThatFailsIsOwedUntilItWorks) {
    ScopedLogCapture log;
    PrefsStore::SyncOnceThisFrame();
    PrefsStore::SetInt("login_days", 1);
    EXPECT_TRUE(PrefsStore::Save());
    // Set after the Save, so the value is already applied and the sync is all that can fail in the
    // next two commits.
    disk->failWrites = true;
    PrefsStore::CommitFrame();
    PrefsStore::CommitFrame();
    EXPECT_EQ(log.Count(Debug::Level::Error), 1);
    disk->failWrites = false;
    PrefsStore::CommitFrame();
    // Failed flushes are not counted, so this 1 is the owed sync finally done. The commit after it
    // finds nothing owed and leaves the count alone.
    EXPECT_EQ(disk->flushCount, 1);
    PrefsStore::CommitFrame();
    EXPECT_EQ(disk->flushCount, 1);
    // A store closed before the frame's end syncs as it closes.
    PrefsStore::SyncOnceThisFrame();
    PrefsStore::SetInt("login_days", 2);
    EXPECT_TRUE(PrefsStore::Save());
    // No CommitFrame ends this frame, so Close has to pay the sync that Save put off, bringing the
    // count to 2.
    PrefsStore::Close();
    EXPECT_EQ(disk->flushCount, 2);
}
