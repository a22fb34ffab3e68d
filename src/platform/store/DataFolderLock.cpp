/*
 * Claims the data folder for one process with an exclusive, non-blocking flock on a file inside
 * it. Acquire opens the file, tries the lock and returns either a DataFolderLock owning the
 * descriptor or the reason it was refused. The descriptor is the only state: moves hand it over
 * and Release closes it.
 */
#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace {

std::optional<long> ReadPid(int fd) {
    // Zero-filled and read one byte short, so strtol finds a terminator whatever the file holds.
    char text[32] = {};
    const ssize_t got = pread(fd, text, sizeof(text) - 1, 0);
    if (got <= 0) return std::nullopt;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? std::optional<long>(pid) : std::nullopt;
}

void WritePid(int fd) {
    const std::string text = std::to_string(static_cast<long>(getpid())) + "\n";
    // Emptied first, or "812" written over "40317" would leave old bytes behind. A failed write is
    // tolerated because the lock, not the text, keeps others out.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, text.data(), text.size(), 0);
    }
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock already held must go first, or its descriptor would leak and stay locked.
        Release();
        mFd = std::exchange(other.mFd, -1);
    }
    return *this;
}

// flock belongs to the open file, so a second open in this same process is refused too, and the lock
// goes with the process when it dies; the file itself stays, only the lock on it counts.
DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Result result;
    const std::filesystem::path path = folder / kFileName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since ReadPid and close may change errno.
        const int why = errno;
        if (why == EWOULDBLOCK) {
            result.heldElsewhere = true;
            result.holderPid = ReadPid(fd);
        } else {
            result.error = "cannot lock " + path.string() + ": " + std::strerror(why);
        }
        close(fd);
        return result;
    }
    // Written only once the lock is held, so a refused process leaves the holder's id intact.
    WritePid(fd);
    result.lock = DataFolderLock(fd);
    return result;
}

void DataFolderLock::Release() {
    if (mFd < 0) return;
    flock(mFd, LOCK_UN);
    close(mFd);
    mFd = -1;
}
