#include "platform/store/PrefsStore.h"

#include <cassert>
#include <chrono>
#include <thread>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/SqlitePrefsBackend.h"

// The cache is the truth while the game runs; the backend trails it by at most one frame. Dirty keys
// are remembered by name only, so a retry after a failed commit writes the latest values, and a key set
// and deleted within one frame becomes a single delete.

namespace {

struct StoreState {
    std::unique_ptr<PrefsBackend> backend;
    bool open = false;
    PrefsContents values;
    std::unordered_set<std::string, PrefsKeyHash, std::equal_to<>> dirty;
    bool deleteAll = false;
    int failedCommits = 0;  // consecutive failures, so a broken disk is reported once, not every frame
    // While the start-up frame runs, Save commits at once but leaves its sync to that frame's end.
    bool syncAtFrameEnd = false;
    bool syncOwed = false;
    bool syncFailed = false;  // the owed sync failed at a frame's end (reported once, retried each frame)
    // Keys read as the other kind, each reported once: some are read every frame.
    std::unordered_set<std::string, PrefsKeyHash, std::equal_to<>> wrongKindReported;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Another program may hold the save's write lock for a moment as the game ends (a backup, a viewer):
// the run's progress is worth waiting up to three seconds for.
constexpr int kCloseAttempts = 30;
constexpr std::chrono::milliseconds kCloseRetryGap{100};

// Falls back to memory when nothing was opened, so commits still work. open stays false, so IsOpen
// does not count this backend.
PrefsBackend& Backend() {
    StoreState& state = State();
    if (!state.backend) state.backend = std::make_unique<MemoryPrefsBackend>();
    return *state.backend;
}

void MarkDirty(std::string_view key) {
    StoreState& state = State();
    // Looks up by view first, so a key that is already dirty costs no new string.
    if (state.dirty.find(key) == state.dirty.end()) state.dirty.emplace(key);
}

// The batch holds views of the dirty keys and pointers to the cached values, so neither container
// may change while it is in use. A dirty key missing from the cache gets a null value, which means
// delete.
PrefsBatch PendingBatch() {
    StoreState& state = State();
    PrefsBatch batch;
    batch.deleteAllFirst = state.deleteAll;
    batch.changes.reserve(state.dirty.size());
    for (const std::string& key : state.dirty) {
        auto it = state.values.find(key);
        batch.changes.push_back({key, it == state.values.end() ? nullptr : &it->second});
    }
    return batch;
}

bool HasPending() {
    const StoreState& state = State();
    // DeleteAll empties dirty, so the flag has to be checked as well.
    return state.deleteAll || !state.dirty.empty();
}

void Reset() {
    State() = StoreState{};
}

// A value of the wrong kind is damage (or another program's write): the read gives its default, and says so.
void WarnWrongKind(std::string_view key, std::string_view held, std::string_view wanted,
                   const std::string& defaultText) {
    StoreState& state = State();
    if (state.wrongKindReported.find(key) != state.wrongKindReported.end()) return;
    state.wrongKindReported.emplace(key);
    Debug::LogWarning("store: key '" + std::string(key) + "' holds " + std::string(held) + " where " +
                      std::string(wanted) + " belongs; the default " + defaultText + " is used");
}

}  // namespace

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    const PrefsContents& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int32_t* number = std::get_if<int32_t>(&it->second);
    if (number) return *number;
    WarnWrongKind(key, "a text", "a number", std::to_string(defaultValue));
    return defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    PrefsContents& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), PrefsValue(value));
    } else {
        const int32_t* number = std::get_if<int32_t>(&it->second);
        // Writing the same value again does not mark the key, so it causes no commit. A string
        // under this key is replaced by the int.
        if (number && *number == value) return;
        it->second = value;
    }
    MarkDirty(key);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const PrefsContents& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    const std::string* text = std::get_if<std::string>(&it->second);
    if (text) return *text;
    WarnWrongKind(key, "a number", "a text", "\"" + std::string(defaultValue) + "\"");
    return std::string(defaultValue);
}

std::optional<std::string> PrefsStore::FindString(std::string_view key) {
    const PrefsContents& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    PrefsContents& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), PrefsValue(std::string(value)));
    } else {
        std::string* text = std::get_if<std::string>(&it->second);
        if (text && *text == value) return;
        if (text) {
            // Assigning in place can reuse the memory the old text already has.
            text->assign(value);
        } else {
            it->second = std::string(value);
        }
    }
    MarkDirty(key);
}

void PrefsStore::PutString(std::string_view key, std::string&& value) {
    PrefsContents& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), PrefsValue(std::move(value)));
    } else {
        const std::string* text = std::get_if<std::string>(&it->second);
        // On this path value is not moved from, so the caller's string keeps its content.
        if (text && *text == value) return;
        it->second = std::move(value);
    }
    MarkDirty(key);
}

bool PrefsStore::HasKey(std::string_view key) {
    return State().values.find(key) != State().values.end();
}

std::vector<std::string> PrefsStore::Keys() {
    std::vector<std::string> keys;
    keys.reserve(State().values.size());
    for (const auto& entry : State().values)
        keys.push_back(entry.first);
    return keys;
}

void PrefsStore::DeleteKey(std::string_view key) {
    PrefsContents& values = State().values;
    auto it = values.find(key);
    // Deleting an absent key leaves nothing to commit.
    if (it == values.end()) return;
    values.erase(it);
    MarkDirty(key);
}

void PrefsStore::DeleteAll() {
    StoreState& state = State();
    state.values.clear();
    // Earlier marks are pointless once the backend is to be cleared. Set a, DeleteAll, set b
    // yields a batch that clears and then writes only b.
    state.dirty.clear();
    state.deleteAll = true;
}

namespace {

// Writes the pending changes in one transaction; a failure is logged once and retried next time.
void CommitPending() {
    if (!HasPending()) return;
    StoreState& state = State();
    PrefsBackend& backend = Backend();
    if (!backend.Apply(PendingBatch())) {
        if (state.failedCommits++ == 0) {
            Debug::LogError("store: commit failed (" + backend.LastError() + "); " +
                            std::to_string(state.dirty.size()) +
                            " changes kept in memory and retried every frame");
        }
        return;
    }
    if (state.failedCommits > 0) {
        Debug::LogWarning("store: commit succeeded again after " + std::to_string(state.failedCommits) +
                          " failed attempts");
    }
    state.failedCommits = 0;
    state.dirty.clear();
    state.deleteAll = false;
}

}  // namespace

void PrefsStore::CommitFrame() {
    CommitPending();
    StoreState& state = State();
    if (!state.syncAtFrameEnd) return;
    // The sync owed stays owed until it works, tried again at each frame's end after that frame's commit.
    if (state.syncOwed) {
        if (HasPending()) return;
        if (!Backend().Flush()) {
            if (!state.syncFailed)
                Debug::LogError("store: the start could not sync to disk (" + Backend().LastError() + ")");
            state.syncFailed = true;
            return;
        }
    }
    state.syncAtFrameEnd = state.syncOwed = state.syncFailed = false;
}

void PrefsStore::SyncOnceThisFrame() {
    State().syncAtFrameEnd = true;
}

bool PrefsStore::Save() {
    CommitPending();
    if (HasPending()) {
        Debug::LogError("store: save failed (" + Backend().LastError() + "); the changes stay pending");
        return false;
    }
    StoreState& state = State();
    if (state.syncAtFrameEnd) {
        state.syncOwed = true;
        return true;
    }
    if (!Backend().Flush()) {
        Debug::LogError("store: save could not sync to disk (" + Backend().LastError() + ")");
        return false;
    }
    return true;
}

void PrefsStore::Open(std::unique_ptr<PrefsBackend> backend) {
    assert(backend && "PrefsStore::Open needs a backend");
    if (!backend) backend = std::make_unique<MemoryPrefsBackend>();
    // The old store is saved and closed before the new one takes over. Reset then also drops
    // values that were set before any Open.
    if (IsOpen()) Close();
    Reset();
    StoreState& state = State();
    state.backend = std::move(backend);
    state.open = true;
    if (!state.backend->LoadAll(state.values)) {
        Debug::LogError("store: cannot read the stored values (" + state.backend->LastError() +
                        "); starting from defaults");
        // A failed load may have filled part of the map, so it is emptied to start from defaults
        // alone.
        state.values.clear();
    }
}

bool PrefsStore::OpenFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error is not checked here; if the folder is missing, opening the file below reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    SqlitePrefsBackend::OpenResult opened = SqlitePrefsBackend::Open(path);
    if (opened.status == SqlitePrefsBackend::Status::Damaged) {
        std::string moveError;
        if (auto aside = SqlitePrefsBackend::MoveAside(path, moveError)) {
            Debug::LogWarning("store: " + path.string() + " is damaged (" + opened.error +
                              "); moved aside to " + aside->string() + " and a fresh store is started");
            // This second attempt can fail too, so the status is tested again below.
            opened = SqlitePrefsBackend::Open(path);
        } else {
            opened.error += "; cannot move it aside: " + moveError;
        }
    }
    if (opened.status != SqlitePrefsBackend::Status::Ok) {
        Debug::LogError("store: cannot open " + path.string() + " (" + opened.error +
                        "); this run's changes will not be kept");
        // The store stays usable after a false return, but its values last only for this run.
        Open(std::make_unique<MemoryPrefsBackend>());
        return false;
    }
    Open(std::move(opened.backend));
    return true;
}

void PrefsStore::Close() {
    if (!State().backend) return;
    State().syncAtFrameEnd = false;  // closing syncs now
    for (int attempt = 1; attempt < kCloseAttempts && HasPending(); ++attempt) {
        CommitFrame();
        if (HasPending()) std::this_thread::sleep_for(kCloseRetryGap);
    }
    if (!Save() && HasPending()) {
        Debug::LogError("store: closing with " + std::to_string(State().dirty.size()) + " unsaved changes");
    }
    Reset();
}

bool PrefsStore::IsOpen() {
    return State().open;
}

// Drops the cache and the backend without saving, so pending changes are lost.
void PrefsStore::Abandon() {
    Reset();
}

size_t PrefsStore::PendingCount() {
    // Counts marked keys only: right after DeleteAll it is 0, although a commit is still due.
    return State().dirty.size();
}

int PrefsStore::FailedCommits() {
    return State().failedCommits;
}
