#include "platform/store/DataFolderLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDirectory.h"

namespace {

// One holder at a time: a second taker is told who holds it; the folder is free again once the holder
// lets it go, or once its process is gone however it ended.
TEST(DataFolderLockTest, OneHolderAtATime) {
    TempDirectory dir;
    {
        DataFolderLock::Result first = DataFolderLock::Acquire(dir.Path());
        ASSERT_TRUE(first.lock.held()) << first.error;
        DataFolderLock::Result second = DataFolderLock::Acquire(dir.Path());
        EXPECT_FALSE(second.lock.held());
        EXPECT_TRUE(second.heldElsewhere);
        EXPECT_EQ(second.holderPid, static_cast<long>(getpid()));
        first.lock.Release();
        EXPECT_TRUE(DataFolderLock::Acquire(dir.Path()).lock.held());
    }

    // A holder killed outright leaves no lock behind.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock::Result held = DataFolderLock::Acquire(dir.Path());
        const char byte = held.lock.held() ? 1 : 0;
        [[maybe_unused]] const ssize_t sent = write(ready[1], &byte, 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    DataFolderLock::Result whileAlive = DataFolderLock::Acquire(dir.Path());
    EXPECT_TRUE(whileAlive.heldElsewhere);
    EXPECT_EQ(whileAlive.holderPid, static_cast<long>(child));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(DataFolderLock::Acquire(dir.Path()).lock.held());
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
