#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Simulate(const fs::path& out, const std::string& args) {
    const std::string command = std::string(COINPUSHER_EXE) + " simulate " + args + " --out " + out.string() +
                                " >" + out.string() + ".log 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// Two fresh players for two simulated minutes, twice from the same seed: the same tables, a timeline
// row a minute per run and the plots.
TEST(Simulate, TheSameSeedsGiveTheSameTablesWithATimelineAMinuteAndPlots) {
    TempDirectory temp;
    const fs::path first = temp.Path() / "first", second = temp.Path() / "second";
    const std::string args = "--players 2 --hours 0.034 --kind fresh --seed 7";
    ASSERT_EQ(Simulate(first, args), 0) << ReadAll(first.string() + ".log");
    ASSERT_EQ(Simulate(second, args), 0) << ReadAll(second.string() + ".log");

    for (const char* table : {"summary.csv", "summary.md", "runs/000.csv", "runs/001.csv"}) {
        EXPECT_FALSE(ReadAll(first / table).empty()) << table;
        EXPECT_EQ(ReadAll(first / table), ReadAll(second / table)) << table;
    }
    const std::vector<std::string> rows = Lines(first / "runs/000.csv");
    ASSERT_EQ(rows.size(), 3u);  // the header and minutes 1-2
    EXPECT_EQ(rows[0].rfind("minute,session,coins,", 0), 0u);
    EXPECT_EQ(rows[2].rfind("2,1,", 0), 0u);
    EXPECT_NE(ReadAll(first / "runs/000.csv"), ReadAll(first / "runs/001.csv")) << "runs share a seed";
    EXPECT_EQ(Lines(first / "summary.csv").size(), 3u);
    EXPECT_NE(ReadAll(first / "summary.md").find("| coins at the end |"), std::string::npos);
    for (const char* plot : {"coins.png", "level.png", "cash.png"}) {
        EXPECT_EQ(ReadAll(first / plot).substr(1, 3), "PNG") << plot;
    }
}

// A returning player plays a first session, is away two days and plays on: the timeline carries on
// in a second session on the same save, which the time away put on the next game day.
TEST(Simulate, AReturningPlayersSecondSessionCarriesOnTheTimeline) {
    TempDirectory temp;
    const fs::path out = temp.Path() / "returning";
    ASSERT_EQ(Simulate(out, "--players 1 --hours 0.034 --kind returning --seed 3"), 0)
        << ReadAll(out.string() + ".log");
    const std::vector<std::string> rows = Lines(out / "runs/000.csv");
    ASSERT_EQ(rows.size(), 5u);  // the header, two minutes, then two more after the time away
    EXPECT_EQ(rows[2].rfind("2,1,", 0), 0u);
    EXPECT_EQ(rows[3].rfind("3,2,", 0), 0u);
    EXPECT_EQ(rows[4].rfind("4,2,", 0), 0u);
    const auto loginDay = [](const std::string& row) { return row.substr(row.rfind(',') + 1); };
    EXPECT_EQ(loginDay(rows[2]), "1");
    EXPECT_EQ(loginDay(rows[3]), "2") << "the time away began no new game day";
    EXPECT_NE(ReadAll(out / "summary.md").find("| 2 | 1 of 1 | 3 |"), std::string::npos) << ReadAll(out / "summary.md");
}

// A kind the simulator does not know is refused before any game starts.
TEST(Simulate, AnUnknownKindOfPlayerIsRefused) {
    TempDirectory temp;
    EXPECT_NE(Simulate(temp.Path() / "x", "--kind tourist"), 0);
    EXPECT_FALSE(fs::exists(temp.Path() / "x" / "runs"));
}
