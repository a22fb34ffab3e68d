/*
 * Runs the built game executable as a child process and judges it from outside, by its exit code,
 * its two output streams and the files it leaves in the data folder. RunGame starts the process
 * through the shell and returns only once it has ended, after which a test parses the summary
 * line, the analytics log or the preference store. The store is opened in the test process too, so
 * a test closes it again before it starts the next game on that folder. Several tests break a copy
 * of the assets and then check that the save did not change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/CoinData.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/PrefsStoreSerializer.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// The exit code stays at -1 when the process did not end by a normal exit, so a crash is never
// mistaken for success.
struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// expectation and not as an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real game executable, as a player or a script would.
GameRun RunGame(const std::string& args, const fs::path& scratch) {
    // Each run overwrites these two files, which is why their text is copied into the result
    // before returning. They lie beside the data folder, not in it, and so never show up in a
    // listing of the save.
    const fs::path out = scratch / "stdout.txt";
    const fs::path err = scratch / "stderr.txt";
    // The shell splits args at spaces, so one string can carry several options with their values.
    // Input comes from /dev/null so that the game cannot wait on a terminal.
    const std::string command =
        std::string(COINPUSHER_EXE) + " " + args + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    GameRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself. A process ended by a signal has
    // no exit code and is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// The game prints its JSON summary as the last line of its output. Blank lines are skipped, so a
// trailing newline does not hide it.
std::string LastLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return last;
}

// The log holds one JSON object per line. A malformed line throws and fails the test; a missing
// file gives an empty list.
std::vector<nlohmann::json> AnalyticsLines(const fs::path& dataDir) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(ReadFile(dataDir / "analytics.jsonl"));
    std::string line;
    while (std::getline(text, line))
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Reduces the log to a list of codes in the order they were written. Protocol 19 carries no code
// of its own and appears as "19", protocol 103 gives its operationCode, and lines with another
// protocol or none are dropped.
std::vector<std::string> OperationCodes(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> codes;
    for (const auto& line : lines) {
        if (line.value("protocol", 0) == 19) codes.push_back("19");
        if (line.value("protocol", 0) == 103) codes.push_back(line["operationCode"]);
    }
    return codes;
}

class HeadlessTest : public ::testing::Test {
protected:
    fs::path DataDir() const { return dir.Path() / "save"; }
    TempDirectory dir;
};

TEST_F(HeadlessTest, FirstStartBeginsDayOneOnTheBoardAndReportsInOrder) {
    GameRun run = RunGame("--headless --frames 600 --seed 5 --data-dir " + DataDir().string(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    nlohmann::json summary = nlohmann::json::parse(LastLine(run.out));
    EXPECT_EQ(summary["frames"], 600);
    // 600 frames at a fixed 60 per second make 10 simulated seconds, however long the run really
    // took.
    EXPECT_NEAR(summary["simulated_seconds"].get<double>(), 10.0, 1e-6);
    EXPECT_TRUE(summary["wall_seconds"].is_number());
    EXPECT_TRUE(summary["frame_ms"]["median"].is_number());
    EXPECT_TRUE(summary["frame_ms"]["p99"].is_number());
    EXPECT_EQ(summary["scene"], "Theme1");

    std::vector<std::string> codes = OperationCodes(AnalyticsLines(DataDir()));
    std::vector<std::string> expected = {"19", "push_enter", "push_coins_get"};
    // This must stop the test when codes are missing, because the next line takes three entries
    // from the front without checking.
    ASSERT_GE(codes.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 3), expected);

    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(DataDir())));
    EXPECT_EQ(PrefsStore::GetInt("game_version"), 4);
    EXPECT_EQ(PrefsStore::GetInt("login_days"), 1);
    EXPECT_EQ(PrefsStore::GetInt("first_get_money"), 1);
    PrefsStore::Close();
}

TEST_F(HeadlessTest, SecondStartDoesNotRepeatTheFirstLaunchGrant) {
    const std::string args = "--headless --frames 60 --data-dir " + DataDir().string();
    ASSERT_EQ(RunGame(args, dir.Path()).exitCode, 0);
    ASSERT_EQ(RunGame(args, dir.Path()).exitCode, 0);

    std::vector<std::string> codes = OperationCodes(AnalyticsLines(DataDir()));
    // Both runs append to the same log, so the counts cover the two starts together: one grant,
    // but two entries to the board.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "push_coins_get"), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "push_enter"), 2);
}

// A designer's broken table must stop the start with a message that points at the cell, and leave the
// player's save as it was.
// A second game on a folder another game holds says so and leaves every file there as it was; once the
// first is gone the folder plays again.
TEST_F(HeadlessTest, ASecondGameOnTheSameFolderRefusesAndKeepsTheSave) {
    const std::string args = "--headless --frames 60 --seed 3 --data-dir " + DataDir().string();
    ASSERT_EQ(RunGame(args, dir.Path()).exitCode, 0);
    std::vector<std::pair<fs::path, std::string>> before;
    {
        // The lock is held by the test process itself, which is why the refusal must name the pid
        // from getpid(). Leaving this block releases the lock, and the start after it can succeed.
        DataFolderLock::Result running = DataFolderLock::Acquire(DataDir());  // the first game, still playing
        ASSERT_TRUE(running.lock.held());
        // The snapshot is taken with the lock already held, so whatever taking the lock wrote to
        // the folder is part of the state to be kept.
        for (const auto& entry : fs::directory_iterator(DataDir()))
            before.emplace_back(entry.path(), ReadFile(entry.path()));
        GameRun second = RunGame(args, dir.Path());
        EXPECT_NE(second.exitCode, 0);
        EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
        EXPECT_NE(second.err.find(std::to_string(getpid())), std::string::npos) << second.err;
        for (const auto& [path, text] : before)
            EXPECT_EQ(ReadFile(path), text) << path;
    }
    EXPECT_EQ(RunGame(args, dir.Path()).exitCode, 0);
}

TEST_F(HeadlessTest, BrokenTableStopsTheStartAndKeepsTheSave) {
    const fs::path assets = dir.Path() / "assets";
    // The tables are damaged in a scratch copy, so the assets in the source tree stay intact for
    // the other tests.
    fs::copy(fs::path(COINPUSHER_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    nlohmann::json zorbit = nlohmann::json::parse(ReadFile(assets / "JsonFile" / "DazoZeva_Zorbit.json"));
    // Puts a word where the table had a value. The index counts from zero, and so does the "row 2"
    // that the message must contain.
    zorbit[2]["value"] = "three";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(assets / "JsonFile" / "DazoZeva_Zorbit.json") << zorbit.dump();

    GameRun run =
        RunGame("--headless --frames 60 --assets " + assets.string() + " --data-dir " + DataDir().string(),
                dir.Path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("DazoZeva_Zorbit"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("row 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("value"), std::string::npos) << run.err;

    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(DataDir())));
    // Neither key may exist: the start has to stop before it writes its first values to the new
    // save.
    EXPECT_FALSE(PrefsStore::HasKey("game_version"));
    EXPECT_FALSE(PrefsStore::HasKey("player_language"));
    PrefsStore::Close();

    // The checker reports on standard output with exit code 1, while a refused start writes its
    // message to standard error.
    GameRun check = RunGame("check-tables --assets " + assets.string(), dir.Path());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("DazoZeva_Zorbit"), std::string::npos) << check.out;
}

// Assets packaged without a piece template that the saved board uses: the start stops naming it (the
// pieces would otherwise be dropped for good), the save stays as it was, and the checker names it too.
TEST_F(HeadlessTest, AMissingPieceTemplateOfTheSavedBoardStopsTheStartAndKeepsTheSave) {
    // A short first game creates the saved board that the later start will find.
    ASSERT_EQ(RunGame("--headless --frames 120 --seed 4 --data-dir " + DataDir().string(), dir.Path()).exitCode,
              0);
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(DataDir())));
    const std::string board = PrefsStore::GetString("Main_CoinSaveData");
    const std::string lastDayCheck = PrefsStore::GetString("last_loginTime");
    const std::optional<CoinSaveMap> saved = PrefsStoreSerializer::Load<CoinSaveMap>("Main_CoinSaveData");
    PrefsStore::Close();
    ASSERT_TRUE(saved && !saved->empty());
    // Any saved piece will do, so the first in the map is taken.
    const int coinID = saved->begin()->second.coinID;

    const fs::path assets = dir.Path() / "assets";
    fs::copy(fs::path(COINPUSHER_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    const nlohmann::json list = nlohmann::json::parse(ReadFile(assets / "prefabs" / "catalogue.json"));
    // Coin ids count from 1 and the catalogue list from 0, so coin id 3 is entry 2.
    const std::string prefab = list["allCoinsPrefabs"][static_cast<std::size_t>(coinID - 1)];
    // remove returns false when there was nothing to delete, so this also proves that the template
    // existed under that name.
    ASSERT_TRUE(fs::remove(assets / "prefabs" / (prefab + ".json")));

    GameRun run =
        RunGame("--headless --frames 60 --assets " + assets.string() + " --data-dir " + DataDir().string(),
                dir.Path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("coin id " + std::to_string(coinID)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("'" + prefab + "'"), std::string::npos) << run.err;

    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(DataDir())));
    EXPECT_EQ(PrefsStore::GetString("Main_CoinSaveData"), board);
    EXPECT_EQ(PrefsStore::GetString("last_loginTime"), lastDayCheck);
    PrefsStore::Close();

    GameRun check = RunGame("check-tables --assets " + assets.string(), dir.Path());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("prefabs/" + prefab + ".json"), std::string::npos) << check.out;
}

TEST_F(HeadlessTest, ShippedTablesPassTheChecker) {
    GameRun check = RunGame("check-tables", dir.Path());
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

// Bodies are torn down with their world at exit: a board of resting coins must not crash the last frame.
TEST_F(HeadlessTest, ABoardOfBodiesRunsAndShutsDownCleanly) {
    const fs::path assets = fs::path(COINPUSHER_FIXTURES_DIR) / "app_physics";
    GameRun run =
        RunGame("--headless --frames 300 --assets " + assets.string() + " --data-dir " + DataDir().string(),
                dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(LastLine(run.out))["frames"], 300);
    // The fixture brings its own assets, and this makes sure that none of its components was
    // skipped as unknown.
    EXPECT_EQ(run.err.find("unknown component"), std::string::npos) << run.err;
}

// The same seed plays the same game, whether the save is written after every frame or only now and
// then (the balance simulator's cadence); either way the save holds the whole game when the run ends.
TEST_F(HeadlessTest, SameSeedGivesTheSameRunWhateverTheSaveCadence) {
    struct Played {
        nlohmann::json summary;
        std::string board;
        int coins = 0;
        int experience = 0;
    };
    // Plays one seeded 20 second game in a folder of its own and collects what must repeat. It
    // uses EXPECT throughout, since the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    auto play = [&](const std::string& name, const std::string& extra) {
        const fs::path data = dir.Path() / name;
        GameRun run = RunGame("--headless --autoplay --seconds 20 --seed 9 --data-dir " + data.string() + extra,
                              dir.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Played played;
        played.summary = nlohmann::json::parse(LastLine(run.out));
        // Wall time and frame times depend on the machine, so they go before the summaries are
        // compared.
        played.summary.erase("wall_seconds");
        played.summary.erase("frame_ms");
        EXPECT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(data)));
        played.board = PrefsStore::GetString("Main_CoinSaveData");
        // The default of -1 keeps a missing key apart from a purse that is really at zero.
        played.coins = PrefsStore::GetInt("cur_coin_amount", -1);
        played.experience = PrefsStore::GetInt("level_exp", -1);
        PrefsStore::Close();
        return played;
    };
    const Played first = play("every-frame", "");
    // Without taps the runs would agree without proving anything about play.
    ASSERT_GT(first.summary.value("taps", 0), 0) << "the bot played nothing";
    EXPECT_FALSE(first.board.empty());
    // Longer than the run (the first frame and the end write), a few writes on the way, every frame.
    int runs = 0;
    for (const char* extra : {" --save-every 60", " --save-every 7", ""}) {
        // Each run gets a new folder, again1 to again3, so none of them continues an earlier save.
        const Played again = play("again" + std::to_string(++runs), extra);
        EXPECT_EQ(again.summary, first.summary) << extra;
        EXPECT_EQ(again.board, first.board) << extra;
        EXPECT_EQ(again.coins, first.coins) << extra;
        EXPECT_EQ(again.experience, first.experience) << extra;
    }
}

}  // namespace
