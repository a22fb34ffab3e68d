#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

struct BotRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    nlohmann::json summary;
};

// The real game, headless, with the bot at the controls.
BotRun RunBot(const fs::path& dataDir, const std::string& args) {
    const fs::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    const std::string command = std::string(COINPUSHER_EXE) + " --headless --autoplay --data-dir " +
                                dataDir.string() + " " + args + " >" + out.string() + " 2>&1 </dev/null";
    BotRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.lines.push_back(line);
    if (!run.lines.empty() && run.lines.back().front() == '{')
        run.summary = nlohmann::json::parse(run.lines.back());
    return run;
}

std::string LinesWith(const BotRun& run, const std::string& part) {
    std::string found;
    for (const std::string& line : run.lines)
        if (line.find(part) != std::string::npos) found += line + "\n";
    return found;
}

// A player who bought some coins: enough to play for minutes and see the board level up.
void FillPurse(const fs::path& dataDir, int coins) {
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(dataDir)));
    PrefsStore::SetInt("cur_coin_amount", coins);
    PrefsStore::Close();
}

nlohmann::json WithoutWallClock(nlohmann::json summary) {
    summary.erase("wall_seconds");
    summary.erase("frame_ms");
    return summary;
}

class Autoplay : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(Autoplay, MinutesOfPlayWinPiecesAndKeepTheBoardSound) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 400);
    BotRun run = RunBot(save, "--seconds 240 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_TRUE(run.summary.is_object());
    const nlohmann::json& s = run.summary;

    for (int minute = 1; minute <= 4; ++minute) {
        const std::string progress = "progress: minute " + std::to_string(minute) + ",";
        EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(),
                                [&](const std::string& line) { return line.rfind(progress, 0) == 0; }))
            << progress;
    }
    // A person's pace: a tap every 0.4 to 1.5 s.
    const int taps = s["taps"];
    EXPECT_GE(taps, 240 / 1.5 - 2);
    EXPECT_LE(taps, 240 / 0.4);
    // Every tap dropped a piece that is still on the board or was taken by a zone, up to the first
    // clear-all: that sweep takes away whatever it did not push off.
    if (s["board_level"] == 1) {
        EXPECT_GE(s["pieces_on_board"].get<int>() + s["pieces_won"].get<int>() + s["pieces_lost"].get<int>(),
                  taps)
            << s.dump();
    }
    EXPECT_LT(s["coins"].get<int>(), 400);
    EXPECT_GT(s["pieces_won"].get<int>(), 0);
    EXPECT_EQ(s["below_table"], 0) << LinesWith(run, "sank into the table");
    EXPECT_EQ(s["court_mismatch"], 0);
    EXPECT_GE(s["board_level"].get<int>(), 1);
    EXPECT_GE(s["exp_level"].get<int>(), 1);
    EXPECT_GE(s["slot_chances"].get<int>(), 0);
}

// The board starts full up to the front edge, as a machine does: the first taps of a new player push
// pieces over it, and each of them is still on the board or was taken by a zone.
TEST_F(Autoplay, ANewPlayerWinsWithinTheFirstMinute) {
    BotRun run = RunBot(dir.Path() / "save", "--seconds 60 --seed 5");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_TRUE(run.summary.is_object());
    const nlohmann::json& s = run.summary;
    EXPECT_GT(s["pieces_won"].get<int>(), 0);
    EXPECT_LT(s["pieces_lost"].get<int>(), s["pieces_won"].get<int>());
    ASSERT_EQ(s["board_level"], 1);
    EXPECT_GE(s["pieces_on_board"].get<int>() + s["pieces_won"].get<int>() + s["pieces_lost"].get<int>(),
              s["taps"].get<int>());
    EXPECT_EQ(s["below_table"], 0) << LinesWith(run, "sank into the table");
}

TEST_F(Autoplay, WaitsWithAnEmptyPurse) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 3);
    BotRun run = RunBot(save, "--seconds 20 --seed 4");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.summary["taps"], 3);
    EXPECT_EQ(run.summary["coins"], 0);
}

TEST_F(Autoplay, SameSeedPlaysTheSameGame) {
    const fs::path first = dir.Path() / "first";
    const fs::path second = dir.Path() / "second";
    FillPurse(first, 300);
    FillPurse(second, 300);
    auto a = std::async(std::launch::async, [&] { return RunBot(first, "--seconds 150 --seed 21"); });
    auto b = std::async(std::launch::async, [&] { return RunBot(second, "--seconds 150 --seed 21"); });
    BotRun one = a.get();
    BotRun two = b.get();
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_EQ(two.exitCode, 0);
    EXPECT_EQ(WithoutWallClock(one.summary), WithoutWallClock(two.summary));
    EXPECT_GT(one.summary["taps"].get<int>(), 0);
}

}  // namespace
