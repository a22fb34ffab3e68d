#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> screenshot;
    // Screens to open one after another for a look (scene names or object names).
    std::vector<std::string> show;
};

// Result of parsing: either options to run with, or an exit code (help, version, bad arguments).
struct CommandLineResult {
    std::optional<CommandLineOptions> options;
    int exitCode = 0;
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);
