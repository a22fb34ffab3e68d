#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The balance simulator: seeded autoplay games side by side, their timelines, a summary and plots.
struct SimulateOptions {
    enum class Kind { Fresh, Money, Returning };
    int players = 8;
    double hours = 1.0;
    Kind kind = Kind::Fresh;
    std::uint64_t seed = 1;
    std::filesystem::path out = "simulation";
    int jobs = 0;  // games at once; 0: one per CPU the process may use
};

// What the player or a script asked for on the command line.
struct CommandLineOptions {
    bool headless = false;
    bool autoplay = false;
    bool realtime = false;
    bool verbose = false;
    bool checkTables = false;  // the check-tables command: run every table rule and exit
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    // Threads that share a physics step (else the PHYSICS_THREADS setting decides).
    std::optional<int> threads;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> screenshot;
    // Screens to open one after another for a look (scene names or object names).
    std::vector<std::string> show;
    // A headless run writes one row a simulated minute here (the balance simulator's timelines).
    std::optional<std::filesystem::path> timeline;
    // A headless run's clocks stand this many hours after now, as for a player back from time away.
    double awayHours = 0.0;
    // A headless run writes its save every this many simulated seconds instead of after every frame
    // (the balance simulator's games: a killed simulation is run again, not resumed). 0: every frame.
    double saveEverySeconds = 0.0;
    std::optional<SimulateOptions> simulate;
};

// Result of parsing: either options to run with, or an exit code (help, version, bad arguments).
struct CommandLineResult {
    std::optional<CommandLineOptions> options;
    int exitCode = 0;
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);
