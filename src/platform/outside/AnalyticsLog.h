#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

// The local stand-in for the maker's report servers: an append-only file of one JSON object per line
// (analytics.jsonl in the data directory). Each line is flushed as it is written, so a crash loses no
// report already made. A log without a path (or one that cannot be written) drops the lines.
class AnalyticsLog {
public:
    AnalyticsLog() = default;
    explicit AnalyticsLog(std::filesystem::path path);

    void Append(const nlohmann::ordered_json& line);

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
    std::ofstream mOut;
    bool mWarned = false;
};
