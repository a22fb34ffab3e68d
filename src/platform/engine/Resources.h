#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Read-only access to the assets folder of the current engine by relative name ("scenes/Init",
// "JsonFile/DazoZeva_Theme"). A name that could leave the folder (absolute, "..", backslash, drive,
// NUL) is refused with a logged error, so outside input can never reach other files.
class Resources {
public:
    // The file's bytes; nullopt when the name is refused or the file cannot be read.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view name);
    // ".json" is appended when the name has no extension. Parse errors are logged naming the resource.
    [[nodiscard]] static std::optional<nlohmann::json> LoadJson(std::string_view name);
    static bool Exists(std::string_view name);
    [[nodiscard]] static std::optional<std::filesystem::path> FullPath(std::string_view name);
    static std::filesystem::path Root();

    // Empty when the name is acceptable, else why it is not.
    static std::string CheckName(std::string_view name);
};
