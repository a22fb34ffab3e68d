#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The installation's settings: service keys and identifiers, links, and the knobs of the local
// service simulators. Read from settings.json in the data directory (written with the defaults on the
// first run) with environment overrides COINPUSHER_<KEY> (key upper-cased) on top. Keys flagged secret
// are never written back with a value, logged or shown.
class Settings {
public:
    // Declares a setting with its default; call before Load so the default file lists it.
    static void Declare(std::string_view key, nlohmann::json defaultValue, bool secret = false);

    // Reads <dataDir>/settings.json, adding any declared key it lacks, and writes the file back.
    // A damaged file is moved aside with a warning and the defaults apply.
    static void Load(const std::filesystem::path& dataDir);

    // Forgets every value and declaration (tests).
    static void Reset();

    // Sets a value for this run only (tests, command line); not written to the file.
    static void Override(std::string_view key, nlohmann::json value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static bool IsSecret(std::string_view key);

    static std::filesystem::path FilePath();

private:
    static std::optional<nlohmann::json> Find(std::string_view key);
};
