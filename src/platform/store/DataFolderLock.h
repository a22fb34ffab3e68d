#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Holds the data folder for one running game: a lock on a file in it, taken at start and kept until
// the game ends (the system lets it go with the process, however that ends). A second game started on
// the same folder cannot take it and must leave the save alone.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "coinpusher.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    struct Result;
    // Takes the folder, or says why not (another game holds it, or the lock file cannot be made).
    [[nodiscard]] static Result Acquire(const std::filesystem::path& folder);

    bool held() const { return mFd >= 0; }
    // Lets the folder go.
    void Release();

private:
    explicit DataFolderLock(int fd) : mFd(fd) {}
    int mFd = -1;
};

struct DataFolderLock::Result {
    DataFolderLock lock;
    // Another game holds the folder (its process id when it wrote one).
    bool heldElsewhere = false;
    std::optional<long> holderPid;
    std::string error;
};
