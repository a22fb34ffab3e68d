#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Starts the game headless with the bot and kills it without warning after the given wall time, the
// way a phone kills a game in the background. Returns false when the game ended by itself first.
bool PlayAndKill(const fs::path& dataDir, std::chrono::milliseconds after, int seed) {
    const std::string exe = COINPUSHER_EXE;
    const std::string data = dataDir.string();
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> args = {exe,         "--headless", "--autoplay", "--seconds", "100000",
                                     "--data-dir", data,        "--seed",     seedText};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;

    std::this_thread::sleep_for(after);
    const bool stillRunning = waitpid(pid, nullptr, WNOHANG) == 0;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return stillRunning;
}

struct Restart {
    nlohmann::json summary;
    std::string output;  // the warnings say what disagreed
};

Restart RestartFor(const fs::path& dataDir, int frames) {
    const fs::path out = dataDir.parent_path() / "restart.out";
    const std::string command = std::string(COINPUSHER_EXE) + " --headless --frames " + std::to_string(frames) +
                                " --data-dir " + dataDir.string() + " >" + out.string() + " 2>&1 </dev/null";
    Restart restart;
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        restart.output += line + "\n";
        last = line;
    }
    if (status == 0 && !last.empty() && last.front() == '{') restart.summary = nlohmann::json::parse(last);
    return restart;
}

// Killed in the middle of play, the game must come back with a board whose pieces and court counters
// agree from its first frame: every frame's writes land together or not at all.
TEST(CrashConsistency, BoardAndCourtCountersAgreeAfterAKill) {
    TempDirectory dir;
    const fs::path save = dir.Path() / "save";
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(save)));
    PrefsStore::SetInt("cur_coin_amount", 2000);
    PrefsStore::Close();

    std::mt19937 moments(20240611);
    std::uniform_int_distribution<int> wallMillis(1500, 4500);
    for (int round = 0; round < 3; ++round) {
        const int after = wallMillis(moments);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(after) + " ms");
        ASSERT_TRUE(PlayAndKill(save, std::chrono::milliseconds(after), 100 + round));

        const Restart restart = RestartFor(save, 20);
        const nlohmann::json& restarted = restart.summary;
        ASSERT_TRUE(restarted.is_object()) << restart.output;
        EXPECT_EQ(restarted["scene"], "Theme1");
        EXPECT_GT(restarted["pieces_on_board"].get<int>(), 0);
        EXPECT_EQ(restarted["court_mismatch"], 0) << restart.output;
        EXPECT_EQ(restarted["below_table"], 0) << restart.output;
        EXPECT_EQ(restarted["hung_pieces"], 0) << restart.output;
    }
}

}  // namespace
