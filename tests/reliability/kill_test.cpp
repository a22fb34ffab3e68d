// Kills a headless autoplay run with SIGKILL at random moments and restarts the game on the same data
// folder after each kill, the way a phone kills a game in the background:
//
//   kill_test --game PATH [--kills N] [--jobs J] [--seed S] [--keep DIR]
//
// Each worker plays one data folder through its share of the kills. At a kill moment the game is first
// stopped (SIGSTOP) and the store is read through a second connection: that is the last committed
// frame. After the SIGKILL the store must still hold exactly that (purse, levels, experience, cash,
// points, the board save); the restart must find the store sound (SQLite's integrity check, nothing
// moved aside as broken), log no error, and keep its board counters equal to the pieces it restored.
// Exits 0 when every kill passed, else 1 with one line per failure.

#include <fcntl.h>
#include <sqlite3.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

// What a kill must never lose: the values of the last committed frame.
const std::vector<std::string> kWatchedKeys = {"cur_coin_amount",       "coin_new_level",       "level_exp",
                                               "coin_user_level",       "LocalZorbit_LocalCash", "LocalZorbit_LocalCoin",
                                               "Main_CoinSaveData"};

using Snapshot = std::map<std::string, std::string>;

struct Options {
    std::string game;
    int kills = 120;
    int jobs = 4;
    unsigned seed = 1;
    std::string keep;
};

std::mutex gReportMutex;
std::vector<std::string> gFailures;

void Fail(const std::string& what) {
    std::lock_guard<std::mutex> lock(gReportMutex);
    gFailures.push_back(what);
}

// Reads the watched keys through a connection of our own, as another program would.
std::optional<Snapshot> ReadStore(const fs::path& file, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, 5000);
    Snapshot snapshot;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM kv", -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return std::nullopt;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (std::find(kWatchedKeys.begin(), kWatchedKeys.end(), key) == kWatchedKeys.end()) continue;
        const unsigned char* text = sqlite3_column_text(stmt, 2);
        snapshot[key] = text ? std::string(reinterpret_cast<const char*>(text))
                             : std::to_string(sqlite3_column_int64(stmt, 1));
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rc != SQLITE_DONE) return std::nullopt;
    return snapshot;
}

// What the disk holds as committed at this moment, read from a copy of the file and its log. A reader
// beside a stopped game can miss a commit whose log frames are written but whose shared index is not
// updated yet; the copy has no index, so opening it recovers every whole commit from the log.
std::optional<Snapshot> ReadCommitted(const fs::path& file, const fs::path& scratch, std::string& error) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path copy = scratch / file.filename();
    std::error_code failed;
    fs::copy_file(file, copy, failed);
    const fs::path log = fs::path(file.string() + "-wal");
    if (!failed && fs::exists(log)) fs::copy_file(log, fs::path(copy.string() + "-wal"), failed);
    if (failed) {
        error = "cannot copy the store: " + failed.message();
        return std::nullopt;
    }
    // Recovery writes the index (and the closing checkpoint folds the log in): our copy, so a writer.
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!opened) error = db ? sqlite3_errmsg(db) : "cannot open the copy";
    sqlite3_close(db);
    if (!opened) return std::nullopt;
    return ReadStore(copy, error);
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

pid_t Spawn(const std::vector<std::string>& args, const fs::path& out) {
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Diff(const Snapshot& before, const Snapshot& after) {
    std::string diff;
    for (const std::string& key : kWatchedKeys) {
        const auto b = before.find(key), a = after.find(key);
        const std::string bt = b == before.end() ? "(none)" : b->second.substr(0, 40);
        const std::string at = a == after.end() ? "(none)" : a->second.substr(0, 40);
        if (bt != at) diff += fmt::format(" {}: {} -> {}", key, bt, at);
    }
    return diff;
}

// One data folder played through `kills` kills.
void Worker(const Options& options, int worker, int kills, std::atomic<int>& done) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("coinpusher-kill-{}-{}", getpid(), worker);
    const fs::path data = dir / "data";
    fs::remove_all(dir);
    fs::create_directories(data);
    const fs::path store = data / "prefs.sqlite";
    std::mt19937 random(options.seed * 1000 + worker);
    std::uniform_int_distribution<int> pause(150, 1800);  // ms of play before the kill

    for (int k = 0; k < kills; ++k) {
        const std::string where = fmt::format("worker {} kill {}", worker, k + 1);
        const unsigned seed = options.seed * 100000 + worker * 1000 + k;
        const pid_t game = Spawn({options.game, "--headless", "--autoplay", "--seconds", "3600", "--seed",
                                  std::to_string(seed), "--data-dir", data.string()},
                                 dir / "run.out");
        if (game < 0) return Fail(where + ": the game could not be started");
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));

        // The last committed frame, read while the game cannot commit another.
        // The signal is only sent here: the game may still finish a write until the kernel has stopped it.
        kill(game, SIGSTOP);
        for (int status = 0; waitpid(game, &status, WUNTRACED) >= 0 || errno == EINTR;) {
            if (WIFSTOPPED(status) || WIFEXITED(status) || WIFSIGNALED(status)) break;
        }
        std::string error;
        std::optional<Snapshot> committed =
            fs::exists(store) ? ReadCommitted(store, dir / "committed", error) : Snapshot{};
        kill(game, SIGKILL);
        Wait(game);
        if (!committed) {
            Fail(where + ": the store could not be read beside the game: " + error);
            continue;
        }
        if (const std::optional<Snapshot> afterKill = fs::exists(store) ? ReadStore(store, error) : Snapshot{}) {
            if (const std::string diff = Diff(*committed, *afterKill); !diff.empty()) {
                Fail(where + ": the kill changed what was committed:" + diff);
            }
        } else {
            Fail(where + ": the store cannot be read after the kill: " + error);
        }

        // The next start on the same folder.
        const pid_t restart = Spawn({options.game, "--headless", "--frames", "30", "--seed", std::to_string(seed),
                                     "--data-dir", data.string()},
                                    dir / "restart.out");
        const int exit = restart < 0 ? -1 : Wait(restart);
        const std::string out = ReadAll(dir / "restart.out");
        std::string last;  // the summary: the last line that is a JSON object
        std::stringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.front() == '{') last = line;
        }
        const nlohmann::json summary = nlohmann::json::parse(last, nullptr, false);
        if (exit != 0 || !summary.is_object()) {
            Fail(where + fmt::format(": the restart failed (exit {}): {}", exit, out.substr(0, 300)));
        } else {
            if (summary.value("errors", -1) != 0) Fail(where + ": the restart logged errors: " + out.substr(0, 300));
            if (summary.value("court_mismatch", -1) != 0) {
                Fail(where + ": the restored board's counters differ from its pieces: " + last);
            }
        }
        if (out.find("moved aside") != std::string::npos) Fail(where + ": the store was moved aside: " + out.substr(0, 300));
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().find(".broken-") != std::string::npos) {
                Fail(where + ": a file was moved aside as broken: " + entry.path().filename().string());
            }
        }
        if (const std::string check = IntegrityCheck(store); check != "ok") {
            Fail(where + ": the store fails SQLite's integrity check: " + check);
        }
        ++done;
    }
    if (options.keep.empty()) fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--game") options.game = value, ++i;
        else if (a == "--kills") options.kills = std::atoi(value), ++i;
        else if (a == "--jobs") options.jobs = std::max(1, std::atoi(value)), ++i;
        else if (a == "--seed") options.seed = static_cast<unsigned>(std::atoi(value)), ++i;
        else if (a == "--keep") options.keep = value, ++i;
        else {
            std::cerr << "kill_test: unknown option " << a << '\n';
            return 2;
        }
    }
    if (options.game.empty()) {
        std::cerr << "kill_test: --game PATH is needed\n";
        return 2;
    }
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < options.jobs; ++w) {
        const int share = options.kills / options.jobs + (w < options.kills % options.jobs ? 1 : 0);
        workers.emplace_back(Worker, std::cref(options), w, share, std::ref(done));
    }
    for (std::thread& t : workers) t.join();
    for (const std::string& f : gFailures) std::cout << "FAIL " << f << '\n';
    std::cout << fmt::format("kill_test: {} kills and restarts, {} failures\n", done.load(), gFailures.size());
    return gFailures.empty() && done == options.kills ? 0 : 1;
}
