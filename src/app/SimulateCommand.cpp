/*
 * Plans one or two sessions for each player, keeps up to the allowed number of child processes
 * running, and polls their pipes until each game has finished or failed. A game moves from
 * waiting, to running with an open pipe, to ended output, to a collected exit status, and then
 * either starts its next session in the same slot or is done. After the loop the timelines are
 * read back from disk and turned into the summary tables and the plots.
 */
#include "app/SimulateCommand.h"

// The simulator runs each game as a child process of the game itself (the economy and the board are
// process-wide singletons, so games cannot share one process). Children print a progress line every
// simulated minute and their summary line at the end; the parent reads them through pipes, draws the
// progress bar and keeps the summaries' error counts. A player's sessions run one after another on the
// same data folder; different players run side by side.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/SimulationPlots.h"
#include "app/SimulationRuns.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A game writes its save once a simulated minute rather than after every frame: a simulation that is
// stopped is run again from nothing, never resumed, and a returning player's next session still finds
// everything (the save is written when a session ends).
constexpr const char* kSaveEverySeconds = "60";

// A returning player first plays this long (at most the hours asked), then comes back after kAwayHours
// for the hours asked.
constexpr double kFirstSessionHours = 0.5;
// Passed to the second session as --away-hours, which the headless run turns into seconds of
// absence.
constexpr double kAwayHours = 48.0;

// One launch of the child process. Zero awayHours means the option is left off its command line.
struct Session {
    double hours = 0.0;
    double awayHours = 0.0;
};

// pid and pipe together tell the state. An open pipe means output may still come; a pid with pipe
// at -1 means the child is waiting to be collected; both at -1 means nothing is running. sessions
// holds only those not yet started.
struct Game {
    SimulatedRun run;
    std::deque<Session> sessions;
    pid_t pid = -1;
    int pipe = -1;
    std::string pending;  // output not yet ended by a newline
    long long minutesDone = 0;
    long long minutesOfEarlierSessions = 0;
};

// Fresh shares the final return, so a value outside the enum would also give "fresh".
const char* KindName(SimulateOptions::Kind kind) {
    switch (kind) {
        case SimulateOptions::Kind::Money: return "money";
        case SimulateOptions::Kind::Returning: return "returning";
        case SimulateOptions::Kind::Fresh: break;
    }
    return "fresh";
}

// Prefers the CPUs this process may run on over those in the machine: pinned to 4 of 16, it gives
// 4. If the affinity call fails, the online count is used. Both paths give at least 1, since
// sysconf can return -1.
int UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

// The environment of a child: ours, with the player kind's attribution forced for money players.
std::vector<std::string> ChildEnvironment(SimulateOptions::Kind kind) {
    constexpr std::string_view kUserType = "COINPUSHER_ATTRIBUTION_USER_TYPE=";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // The inherited entry is dropped before the forced one is added; with two entries of one
        // name, a lookup would usually find the first.
        if (kind == SimulateOptions::Kind::Money && std::string_view(*e).starts_with(kUserType)) continue;
        env.emplace_back(*e);
    }
    if (kind == SimulateOptions::Kind::Money) env.push_back(std::string(kUserType) + "3");
    return env;
}

// Takes the next session off the queue and launches it, so sessions must not be empty. The session
// is used up even when the launch fails. On success the caller has a pipe to read to its end and a
// pid to wait for.
bool Start(Game& game, const std::string& exe, const fs::path& out, SimulateOptions::Kind kind) {
    const Session session = game.sessions.front();
    game.sessions.pop_front();
    const std::string name = fmt::format("{:03d}", game.run.index);
    // Named by the player's index only, so a later session finds the save that the earlier one
    // left.
    const fs::path data = out / "data" / name;
    std::vector<std::string> args = {exe,
                                     "--headless",
                                     "--autoplay",
                                     "--seconds",
                                     fmt::format("{}", session.hours * 3600.0),
                                     "--seed",
                                     std::to_string(game.run.seed),
                                     "--data-dir",
                                     data.string(),
                                     "--timeline",
                                     (out / "runs" / (name + ".csv")).string(),
                                     "--save-every",
                                     kSaveEverySeconds};
    if (session.awayHours > 0.0) {
        args.push_back("--away-hours");
        args.push_back(fmt::format("{}", session.awayHours));
    }
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must be complete before this loop and
    // must outlive the spawn call. The same goes for envText and envp.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = ChildEnvironment(kind);
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps children that run side by side from inheriting each other's pipe ends; a
    // stray write end would hold a pipe open after its own child had gone. The copy made by dup2
    // for the child's stdout does not carry the flag. For the same reason the parent closes its
    // write end after spawning.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string log = (data / "stderr.log").string();
    // Opened for appending, so the sessions of one player share a log. The data folder must exist
    // by now; RunSimulate creates it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int spawned = posix_spawn(&game.pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return false;
    }
    game.pipe = fds[0];
    return true;
}

// Reads what the child printed: progress lines move the bar, the summary line adds its counts.
void Read(Game& game) {
    char buffer[4096];
    // One read per wake-up from poll, so a quiet child cannot block the others.
    const ssize_t n = ::read(game.pipe, buffer, sizeof buffer);
    // End of output and a read error are treated alike: the pipe is closed and set to -1, which
    // tells the main loop to collect the child.
    if (n <= 0) {
        ::close(game.pipe);
        game.pipe = -1;
        return;
    }
    game.pending.append(buffer, static_cast<size_t>(n));
    // A chunk may stop in the middle of a line, so only text up to a newline is handled and the
    // rest waits for the next read. "progress: min" followed by "ute 3, frame 10800" and a newline
    // is seen as one line.
    for (size_t end; (end = game.pending.find('\n')) != std::string::npos;) {
        const std::string line = game.pending.substr(0, end);
        game.pending.erase(0, end + 1);
        long long minute = 0;
        if (std::sscanf(line.c_str(), "progress: minute %lld", &minute) == 1) {
            // Each child counts from minute 1, so after a first session of 30 minutes its "minute
            // 5" puts the game at 35.
            game.minutesDone = game.minutesOfEarlierSessions + minute;
        } else if (!line.empty() && line.front() == '{') {
            // Parsed without exceptions: a broken line gives a value that is not an object and is
            // ignored. The counts are added up, so a returning player's two summaries both
            // contribute.
            const nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
            if (summary.is_object()) {
                game.run.errors += summary.value("errors", 0LL);
                game.run.courtMismatch += summary.value("court_mismatch", 0LL);
            }
        }
    }
}

void DrawBar(long long done, long long total, int gamesDone, int games, double seconds) {
    constexpr int kWidth = 40;
    const double part = total > 0 ? std::min(1.0, static_cast<double>(done) / static_cast<double>(total)) : 1.0;
    const int filled = static_cast<int>(part * kWidth);
    std::string eta = "--:--";
    // No estimate is shown up to one percent, which rules out a division by zero and the wildest
    // early guesses. Later the elapsed time is scaled up: 90 seconds at a quarter done gives 360
    // in total, so 270 left, shown as 04:30.
    if (part > 0.01) {
        const int left = static_cast<int>(seconds / part - seconds);
        eta = fmt::format("{:02d}:{:02d}", left / 60, left % 60);
    }
    // The carriage return redraws the bar over itself instead of adding a line.
    std::cerr << fmt::format("\r[{}{}] {:3d}%  {}/{} games  ETA {} ", std::string(filled, '#'),
                             std::string(kWidth - filled, '.'), static_cast<int>(part * 100), gamesDone, games,
                             eta)
              << std::flush;
}

}  // namespace

int RunSimulate(const SimulateOptions& options, const char* gameExecutable, std::ostream& out) {
    std::error_code ec;
    const std::string exe = fs::canonical("/proc/self/exe", ec).string();
    // Children run the same binary as the parent. ec must be tested here, before the next call
    // overwrites it; if the link cannot be resolved, the name passed in by the caller is used.
    const std::string program = ec ? std::string(gameExecutable) : exe;
    const fs::path dir = fs::absolute(options.out, ec);
    fs::create_directories(dir / "runs", ec);
    if (ec) {
        std::cerr << "coinpusher simulate: cannot make " << (dir / "runs").string() << ": " << ec.message() << '\n';
        return 1;
    }

    std::vector<Game> games(static_cast<size_t>(options.players));
    long long totalMinutes = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        Game& game = games[i];
        game.run.index = static_cast<int>(i);
        // Consecutive seeds: a base of 100 with three players gives 100, 101 and 102.
        game.run.seed = options.seed + i;
        if (options.kind == SimulateOptions::Kind::Returning) {
            game.sessions.push_back({std::min(kFirstSessionHours, options.hours), 0.0});
        }
        // For a returning player and 2 hours asked, the sessions are 0.5 and 2 hours, the second
        // after 48 hours away, which adds 150 minutes to the total. With 0.25 hours asked, both
        // last 0.25.
        game.sessions.push_back({options.hours, options.kind == SimulateOptions::Kind::Returning ? kAwayHours : 0.0});
        for (const Session& s : game.sessions) totalMinutes += std::llround(s.hours * 60.0);
        // Every game starts from nothing, so the same seeds give the same tables.
        const std::string name = fmt::format("{:03d}", i);
        // Deletes this player's results from any earlier simulation in the same folder. Entries
        // with an index beyond the current player count are left as they are.
        fs::remove_all(dir / "data" / name, ec);
        fs::remove(dir / "runs" / (name + ".csv"), ec);
        fs::create_directories(dir / "data" / name, ec);
    }

    const int jobs = options.jobs > 0 ? options.jobs : UsableCpus();
    // Drawn only when stderr is a terminal, so a redirected log is not filled with redraws.
    const bool bar = ::isatty(STDERR_FILENO) != 0;
    const auto started = std::chrono::steady_clock::now();
    out << fmt::format("simulate: {} {} players, {} h each, {} at once, into {}\n", games.size(),
                       KindName(options.kind), options.hours, jobs, dir.string())
        << std::flush;

    size_t next = 0;
    int running = 0, finished = 0;
    while (finished < static_cast<int>(games.size())) {
        // Fills the free slots. A game that cannot be launched counts as finished at once and
        // takes no slot, so the outer loop still comes to its end.
        while (running < jobs && next < games.size()) {
            if (!Start(games[next], program, dir, options.kind)) {
                games[next].run.failed = true;
                ++finished;
            } else {
                ++running;
            }
            ++next;
        }
        std::vector<pollfd> fds;
        std::vector<Game*> owners;
        for (Game& g : games) {
            if (g.pipe >= 0) fds.push_back({g.pipe, POLLIN, 0}), owners.push_back(&g);
        }
        // The timeout lets the bar's estimate move on while no child prints. An interrupted poll
        // is no error: no entry has events then, and the next pass polls again.
        if (!fds.empty() && ::poll(fds.data(), fds.size(), 500) < 0 && errno != EINTR) break;
        for (size_t k = 0; k < fds.size(); ++k) {
            // A hang-up without data still has to reach Read, since that is where the end of
            // output is noticed and the pipe closed.
            if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) Read(*owners[k]);
        }
        // A game whose output has ended: collect it, then start its next session or count it done.
        for (Game& g : games) {
            // Waiting only once the output has ended keeps the blocking waitpid from stalling the
            // loop on a child that is still printing.
            if (g.pid < 0 || g.pipe >= 0) continue;
            int status = 0;
            while (::waitpid(g.pid, &status, 0) < 0 && errno == EINTR) {
            }
            g.pid = -1;
            // Becomes the base to which the next session's progress lines are added.
            g.minutesOfEarlierSessions = g.minutesDone;
            const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!ok) g.run.failed = true;
            // The next session takes over the slot, so running stays unchanged. A failed session
            // ends the player's game and those after it are not started.
            if (ok && !g.sessions.empty() && Start(g, program, dir, options.kind)) continue;
            if (ok && !g.sessions.empty()) g.run.failed = true;
            --running;
            ++finished;
        }
        if (bar) {
            long long done = 0;
            for (const Game& g : games) done += g.minutesDone;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            DrawBar(done, totalMinutes, finished, static_cast<int>(games.size()), seconds);
        }
    }
    if (bar) std::cerr << '\n';

    std::vector<SimulatedRun> runs;
    int failures = 0;
    for (Game& g : games) {
        if (!ReadTimeline(dir / "runs" / fmt::format("{:03d}.csv", g.run.index), g.run)) g.run.failed = true;
        if (g.run.failed) {
            ++failures;
            std::cerr << fmt::format("coinpusher simulate: game {:03d} (seed {}) failed; see {}\n", g.run.index,
                                     g.run.seed, (dir / "data" / fmt::format("{:03d}", g.run.index) / "stderr.log").string());
        }
        // Failed games are passed on as well, carrying their failed flag.
        runs.push_back(g.run);
    }
    if (!WriteSimulationSummary(dir, runs, KindName(options.kind), options.hours)) {
        std::cerr << "coinpusher simulate: cannot write the summary into " << dir.string() << '\n';
        return 1;
    }
    const std::string plots = DrawSimulationPlots(dir, runs);
    if (!plots.empty()) std::cerr << "coinpusher simulate: no plots: " << plots << '\n';
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out << fmt::format("simulate: {} player-hours in {:.1f} s of wall time; summary in {}\n",
                       static_cast<double>(totalMinutes) / 60.0, wall, (dir / "summary.md").string());
    // A plotting error alone also gives 1, although the summary has been written by then.
    return failures == 0 && plots.empty() ? 0 : 1;
}
