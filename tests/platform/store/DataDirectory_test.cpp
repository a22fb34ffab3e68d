/*
 * Checks where the store's folder ends up: a given override is created with its missing parents
 * and returned unchanged, while without one the folder lies under XDG_DATA_HOME.
 */
#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempDirectory.h"

TEST(DataDirectoryTest, OverrideIsCreatedAndUsed) {
    TempDirectory temp;
    const std::filesystem::path wanted = temp.Path() / "nested" / "data";
    EXPECT_EQ(DataDirectory::Resolve(wanted), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_EQ(DataDirectory::StoreFile(wanted), wanted / "prefs.sqlite");
}

TEST(DataDirectoryTest, WithoutOverrideUsesThePlayersDataFolder) {
    TempDirectory temp;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may go stale once setenv changes the variable. The
    // old state is put back before the checks run.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
    const std::filesystem::path folder = DataDirectory::Resolve(std::nullopt);
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::weakly_canonical(folder),
              std::filesystem::weakly_canonical(temp.Path() / "coinpusher" / "coinpusher"));
}
