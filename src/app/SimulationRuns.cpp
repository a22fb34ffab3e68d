/*
 * Turns the timeline CSV of each simulated run into rows of numbers, then boils all runs down to
 * one table and one readable report. A cell is found by its column's position in
 * RunTimeline::kHeader, so ReadTimeline keeps only rows with as many cells as that header, which
 * lets the later code index them directly. WriteSimulationSummary takes runs already read: it
 * reduces each to one list of figures, writes that as a CSV row, and pools the figures by measure
 * for the quantiles in the Markdown file.
 */
#include "app/SimulationRuns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

#include "app/RunTimeline.h"

namespace {

std::vector<std::string> HeaderColumns() {
    std::vector<std::string> names;
    std::stringstream header(RunTimeline::kHeader);
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    return names;
}

// The value at fraction q of the sorted values (nearest rank), 0 for none.
double Quantile(std::vector<double> values, double q) {
    // size() - 1 is unsigned and would wrap round for an empty list.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // No averaging between neighbours: with four values the median is lround(1.5) = 2, the third
    // smallest, and with five the p10 is lround(0.4) = 0, the lowest.
    const auto at = static_cast<size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

// Runs of minutes in which the purse stood empty: the seconds each spell lasted.
std::vector<double> DrySpells(const SimulatedRun& run) {
    const int dry = SimulatedRun::Column("dry_seconds");
    std::vector<double> spells;
    double current = 0.0;
    for (const std::vector<double>& row : run.rows) {
        // Adjacent rows with dry seconds add up to one spell and a row without any closes it: 30,
        // 60, 0, 10 gives spells of 90 and 10.
        if (row[dry] > 0.0) {
            current += row[dry];
        } else if (current > 0.0) {
            spells.push_back(current);
            current = 0.0;
        }
    }
    // A spell still open at the last row has no later row to close it.
    if (current > 0.0) spells.push_back(current);
    return spells;
}

// The first minute the run reached each value of a counting column (the experience level, the login day)
// above its first.
std::map<int, int> FirstMinuteOfEach(const SimulatedRun& run, const char* column) {
    const int level = SimulatedRun::Column(column), minute = SimulatedRun::Column("minute");
    std::map<int, int> first;
    for (const std::vector<double>& row : run.rows) {
        // emplace leaves an existing entry alone, so the earliest row with a value sets its
        // minute. A value skipped between two rows gets no entry.
        first.emplace(static_cast<int>(row[level]), static_cast<int>(row[minute]));
    }
    // The map is ordered by value, so this drops the lowest one: levels 1, 1, 2, 3 at minutes 1 to
    // 4 leave level 2 at minute 3 and level 3 at minute 4.
    if (!first.empty()) first.erase(first.begin());
    return first;
}

std::string Number(double v) {
    // Whole numbers print without decimals, others with two: 3.0 gives 3 and 2.5 gives 2.50.
    if (std::fabs(v - std::round(v)) < 1e-9) return fmt::format("{}", static_cast<long long>(std::round(v)));
    return fmt::format("{:.2f}", v);
}

// A table of the minutes at which the runs first reached each value.
void WriteFirstMinutes(std::ostream& md, const char* what, const std::map<int, std::vector<double>>& firstMinutes,
                       size_t runs) {
    md << "| " << what << " | runs that reached it | median minute | p10 | p90 |\n|---:|---:|---:|---:|---:|\n";
    for (const auto& [value, minutes] : firstMinutes) {
        // The quantiles cover just the runs that got there: if 3 of 10 reached a level, its median
        // is that of the 3, so a rarely reached level can look early.
        md << fmt::format("| {} | {} of {} | {} | {} | {} |\n", value, minutes.size(), runs,
                          Number(Quantile(minutes, 0.5)), Number(Quantile(minutes, 0.1)),
                          Number(Quantile(minutes, 0.9)));
    }
}

}  // namespace

int SimulatedRun::Column(const std::string& name) {
    // The header is split once, on the first call, and kept for later lookups.
    static const std::vector<std::string> names = HeaderColumns();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

double SimulatedRun::Last(const std::string& column) const {
    const int c = Column(column);
    return rows.empty() || c < 0 ? 0.0 : rows.back()[c];
}

bool ReadTimeline(const std::filesystem::path& file, SimulatedRun& run) {
    // A reused run carries no old rows over; its other fields stay as they were.
    run.rows.clear();
    std::ifstream in(file);
    const size_t columns = HeaderColumns().size();
    for (std::string line; std::getline(in, line);) {
        // Skips the header line and blanks: a data row is known by the digit it starts with.
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        std::vector<double> row;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::atof(cell.c_str()));
        // A line with too few cells, such as one cut off in writing, is dropped whole.
        if (row.size() == columns) run.rows.push_back(std::move(row));
    }
    return !run.rows.empty();
}

bool WriteSimulationSummary(const std::filesystem::path& dir, const std::vector<SimulatedRun>& runs,
                            const std::string& kind, double hours) {
    // A row a run: where it ended and what it went through.
    std::ofstream csv(dir / "summary.csv");
    csv << "run,seed,minutes,coins,min_coins,exp_level,board_level,slot_spins,cash,points,side_games,"
           "adverts,dry_spells,dry_minutes,longest_dry_minutes,login_day,errors,court_mismatch\n";
    const int coins = SimulatedRun::Column("coins");
    struct Metric {
        std::string name;
        std::vector<double> values;
    };
    // The order here, that of the values below and that of the CSV header after minutes must
    // agree: they are matched by position alone.
    std::vector<Metric> metrics = {{"coins at the end", {}},  {"lowest purse", {}},   {"experience level", {}},
                                   {"board level", {}},       {"slot spins", {}},     {"cash ($)", {}},
                                   {"points", {}},            {"side games played", {}}, {"adverts watched", {}},
                                   {"dry spells", {}},        {"minutes dry", {}},    {"longest dry spell (min)", {}},
                                   {"login day at the end", {}}};
    std::map<int, std::vector<double>> levelMinutes, dayMinutes;
    int runsWithDrySpell = 0;
    long long errors = 0, mismatches = 0;
    for (const SimulatedRun& run : runs) {
        // Starts from the first row, since starting from 0 would report an empty purse for a run
        // that never had one.
        double lowest = run.rows.empty() ? 0.0 : run.rows.front()[coins];
        for (const std::vector<double>& row : run.rows) lowest = std::min(lowest, row[coins]);
        const std::vector<double> spells = DrySpells(run);
        double dry = 0.0, longest = 0.0;
        for (double s : spells) dry += s, longest = std::max(longest, s);
        if (!spells.empty()) ++runsWithDrySpell;
        const std::vector<double> values = {run.Last("coins"),      lowest,
                                            run.Last("exp_level"),  run.Last("board_level"),
                                            run.Last("slot_spins"), run.Last("cash"),
                                            run.Last("points"),     run.Last("side_games"),
                                            run.Last("adverts"),    static_cast<double>(spells.size()),
                                            dry / 60.0,             longest / 60.0,
                                            run.Last("login_day")};
        for (size_t m = 0; m < metrics.size(); ++m) metrics[m].values.push_back(values[m]);
        // A run adds at most one minute per level, so the length of a level's list is the number
        // of runs that reached it.
        for (const auto& [level, minute] : FirstMinuteOfEach(run, "exp_level")) levelMinutes[level].push_back(minute);
        for (const auto& [day, minute] : FirstMinuteOfEach(run, "login_day")) dayMinutes[day].push_back(minute);
        errors += run.errors;
        mismatches += run.courtMismatch;

        csv << fmt::format("{:03d},{},{}", run.index, run.seed, run.rows.size());
        for (double v : values) csv << ',' << Number(v);
        csv << ',' << run.errors << ',' << run.courtMismatch << '\n';
    }

    std::ofstream md(dir / "summary.md");
    md << fmt::format("# Balance simulation: {} {} players, {} simulated hours each\n\n", runs.size(), kind,
                      Number(hours));
    md << "Across runs: the median, the spread from the 10th to the 90th percentile, and the extremes.\n\n";
    md << "| measure | median | p10 | p90 | min | max |\n|---|---:|---:|---:|---:|---:|\n";
    for (const Metric& m : metrics) {
        md << fmt::format("| {} | {} | {} | {} | {} | {} |\n", m.name, Number(Quantile(m.values, 0.5)),
                          Number(Quantile(m.values, 0.1)), Number(Quantile(m.values, 0.9)),
                          Number(Quantile(m.values, 0.0)), Number(Quantile(m.values, 1.0)));
    }
    md << "\n## Time to each experience level\n\n";
    WriteFirstMinutes(md, "level", levelMinutes, runs.size());
    if (!dayMinutes.empty()) {
        md << "\n## Game days\n\nA new game day begins after 22 hours of game time (a returning player's time "
              "away); the minute of play it began at:\n\n";
        WriteFirstMinutes(md, "login day", dayMinutes, runs.size());
    }
    md << fmt::format("\n## Empty purse\n\n{} of {} runs ran dry at least once; see the dry-spell rows above "
                      "(a spell is a stretch of minutes with an empty purse, waiting for free coins).\n",
                      runsWithDrySpell, runs.size());
    md << fmt::format("\n## Health\n\nErrors logged: {}. Frames with board counters out of step: {}.\n", errors,
                      mismatches);
    return csv.good() && md.good();
}
