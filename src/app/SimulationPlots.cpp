/*
 * Reduces the runs to one median per minute and column, writes these to median.csv, writes a
 * gnuplot script beside it, and has gnuplot draw one picture for each entry of kPlots. The thin
 * curves come straight from the runs' own CSV files and the thick one from median.csv, with the
 * minute as the first column of both. Both generated files are closed before gnuplot starts,
 * because it reads them from disk. Errors travel as text, and an empty string means success.
 */
#include "app/SimulationPlots.h"

#include <algorithm>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The median of a column across the runs that reached each minute.
std::vector<double> MedianByMinute(const std::vector<SimulatedRun>& runs, int column, size_t minutes) {
    std::vector<double> medians;
    for (size_t m = 0; m < minutes; ++m) {
        std::vector<double> values;
        for (const SimulatedRun& run : runs) {
            // A run that ended early drops out of the later minutes: with runs of 60 and 30 rows,
            // minute 45 is taken from the first alone.
            if (m < run.rows.size()) values.push_back(run.rows[m][column]);
        }
        std::sort(values.begin(), values.end());
        // With an even number of values this is the upper of the middle two: 1, 2, 3, 4 gives 3.
        medians.push_back(values.empty() ? 0.0 : values[values.size() / 2]);
    }
    return medians;
}

// column is a timeline header name, used both to find the data and as the heading in median.csv.
struct Plot {
    const char* file;
    const char* title;
    const char* yLabel;
    const char* column;
};

// The order here fixes the column order of median.csv, on which the script's column numbers rely.
constexpr Plot kPlots[] = {{"coins.png", "Coins in the purse", "coins", "coins"},
                           {"level.png", "Experience level", "level", "exp_level"},
                           {"cash.png", "Cash won", "cash ($)", "cash"},
                           {"points.png", "Points won", "points", "points"}};

// gnuplot reads the script from a file in the output folder and runs there, so every path it sees is a
// relative name the simulator chose itself.
std::string RunGnuplot(const std::filesystem::path& dir) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so the directory change must come before the
    // open for plots.log to land in the output folder.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "plots.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char program[] = "gnuplot";
    char script[] = "plots.gp";
    char* argv[] = {program, script, nullptr};
    pid_t pid = 0;
    // Looks the program up on PATH, with the script name resolved in the new working directory.
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return "gnuplot could not be started (is gnuplot installed?)";
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal counts as failure, just like a nonzero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "gnuplot failed; see " + (dir / "plots.log").string();
    }
    return {};
}

}  // namespace

std::string DrawSimulationPlots(const std::filesystem::path& dir, const std::vector<SimulatedRun>& runs) {
    size_t minutes = 0;
    // The longest run sets the length of the tables, so the median of each minute has at least one
    // value behind it.
    for (const SimulatedRun& run : runs) minutes = std::max(minutes, run.rows.size());
    if (minutes == 0) return "no timeline holds a row to plot";

    std::ofstream median(dir / "median.csv");
    median << "minute";
    std::vector<std::vector<double>> columns;
    for (const Plot& plot : kPlots) {
        median << ',' << plot.column;
        columns.push_back(MedianByMinute(runs, SimulatedRun::Column(plot.column), minutes));
    }
    median << '\n';
    for (size_t m = 0; m < minutes; ++m) {
        median << m + 1;
        for (const std::vector<double>& c : columns) median << ',' << c[m];
        median << '\n';
    }
    median.close();

    std::ofstream gp(dir / "plots.gp");
    gp << "set datafile separator ','\nset terminal pngcairo size 1200,700 font 'Noto Sans,11'\n"
          "set key top left\nset grid\nset xlabel 'simulated minute'\n";
    // Where the median run begins a new game day (a returning player's time away), a dashed line.
    const std::vector<double> days = MedianByMinute(runs, SimulatedRun::Column("login_day"), minutes);
    for (size_t m = 1; m < minutes; ++m) {
        // Only a rise draws a line. If the median day is 1 up to minute 30 and 3 from minute 31,
        // index 30 puts the line at x = 31 with the label "login day 3".
        if (days[m] <= days[m - 1]) continue;
        gp << fmt::format("set arrow from {0}, graph 0 to {0}, graph 1 nohead dt 2 lw 2 lc rgb '#404040'\n"
                          "set label 'login day {1}' at {0}, graph 0.96 offset 0.6,0 tc rgb '#404040'\n",
                          m + 1, static_cast<int>(days[m]));
    }
    for (size_t p = 0; p < std::size(kPlots); ++p) {
        const Plot& plot = kPlots[p];
        // The index counts from 0, as it is used on the rows, while gnuplot counts columns from 1:
        // index 2 becomes column 3.
        const int column = SimulatedRun::Column(plot.column) + 1;
        gp << fmt::format("set output '{}'\nset title '{}'\nset ylabel '{}'\nplot ", plot.file, plot.title,
                          plot.yLabel);
        for (const SimulatedRun& run : runs) {
            // A run without rows would give gnuplot a file with nothing to plot.
            if (run.rows.empty()) continue;
            gp << fmt::format("'runs/{:03d}.csv' using 1:{} with lines lw 1 lc rgb '#9966aadd' notitle, ",
                              run.index, column);
        }
        // Ends the list that each run's trailing comma leaves open, and comes last so the median
        // lies on top of the thin curves. Column 1 of median.csv is the minute, so the first plot
        // reads column 2 and the fourth column 5.
        gp << fmt::format("'median.csv' using 1:{} with lines lw 3 lc rgb '#d03020' title 'median of {} runs'\n",
                          p + 2, runs.size());
    }
    gp.close();
    // Tested after close, so a failure while flushing the last of the script is caught too.
    if (!gp.good()) return "cannot write " + (dir / "plots.gp").string();
    return RunGnuplot(dir);
}
