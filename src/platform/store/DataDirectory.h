#pragma once

#include <filesystem>
#include <optional>

// Where the player's saves, settings and logs live.
class DataDirectory {
public:
    static constexpr const char* kStoreFileName = "prefs.sqlite";

    // The override (--data-dir) when given, else the platform's per-user folder, else "./save";
    // created when missing. A folder that cannot be created is logged and returned anyway.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);

    static std::filesystem::path StoreFile(const std::filesystem::path& directory) {
        return directory / kStoreFileName;
    }
};
