#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the simulator learns from one game: its timeline rows (one a simulated minute, columns as the
// timeline's header) and the errors and board mismatches its sessions' summaries counted.
struct SimulatedRun {
    int index = 0;
    unsigned long long seed = 0;
    std::vector<std::vector<double>> rows;
    long long errors = 0;
    long long courtMismatch = 0;
    bool failed = false;

    // The column of the timeline header, or -1.
    static int Column(const std::string& name);
    double Last(const std::string& column) const;
};

// Reads runs/NNN.csv; false (and no rows) when it is missing or empty.
bool ReadTimeline(const std::filesystem::path& file, SimulatedRun& run);

// The summary of all runs: summary.csv (a row per run) and summary.md (medians and spread across runs,
// time to each level, how often and how long the purse ran dry). False when a file cannot be written.
bool WriteSimulationSummary(const std::filesystem::path& dir, const std::vector<SimulatedRun>& runs,
                            const std::string& kind, double hours);
