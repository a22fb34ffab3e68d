#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PrefsBackend.h"

// The game's persistent key-value store: 32-bit ints and texts by key, each read naming the default
// for an absent key. Reads come from memory; writes show at once and reach the backend together at the
// end of the frame (CommitFrame), so a crash loses at most one frame and never half of one. Used before
// Open, it runs on a throw-away memory backend.
class PrefsStore {
public:
    // An int read from a key holding a text (or the other way round) gives the default, with a warning
    // naming the key (once per key while the store is open).
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    // The text under key; nullopt, without a warning, when it is absent or a number (for readers that
    // report a value they cannot use themselves).
    static std::optional<std::string> FindString(std::string_view key);
    // SetString that takes over the text instead of copying it (big values such as the board save).
    static void PutString(std::string_view key, std::string&& value);
    static bool HasKey(std::string_view key);
    // Every key held, in no particular order (a look over the whole store at start-up).
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits what is pending and makes it survive power loss. False (and logged) when that failed;
    // the changes stay pending and are retried with the next frame.
    static bool Save();

    // Once at the end of every frame: writes the frame's changes in one transaction. Does nothing when
    // nothing changed. A failed commit is logged and retried next frame; nothing is dropped.
    static void CommitFrame();

    // For the start-up frame, where a fresh game's controllers each save what they set up: until the
    // next CommitFrame, Save still commits at once (a killed game keeps all of it) but its sync to disk
    // waits for that CommitFrame, which syncs once for all of them.
    static void SyncOnceThisFrame();

    // Starts the store on a backend, reading all its values; a store already open is closed first.
    static void Open(std::unique_ptr<PrefsBackend> backend);
    // Opens the SQLite file at path. A damaged file is moved aside with a warning and a fresh store
    // started. False when no file could be used: the store then runs in memory and keeps nothing.
    [[nodiscard]] static bool OpenFile(const std::filesystem::path& path);
    // Saves what is pending and closes the backend.
    static void Close();
    static bool IsOpen();

    // Drops the backend and every pending change without writing anything, as a crash would (tests).
    static void Abandon();

    // Keys changed since the last successful commit.
    static size_t PendingCount();
    // Commits that failed in a row (0 once one succeeds): the values wait in memory meanwhile.
    static int FailedCommits();
};
