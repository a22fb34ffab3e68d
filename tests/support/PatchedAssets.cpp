/*
 * Builds the test's assets folder mostly from symbolic links, so only replaced tables are copied.
 */
#include "PatchedAssets.h"

namespace fs = std::filesystem;

PatchedAssets::PatchedAssets(const fs::path& shipped, const std::map<std::string, fs::path>& replacedTables) {
    const fs::path& root = mDir.Path();
    // This folder is a real one, since a link to the shipped folder would not allow single tables
    // to differ.
    fs::create_directories(root / "JsonFile");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "JsonFile") {
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "JsonFile")) {
        // Tables are matched by file name without extension. A replaced one must not be linked, as
        // copy_file fails when its target already exists.
        if (!replacedTables.count(entry.path().stem().string())) {
            fs::create_symlink(entry.path(), root / "JsonFile" / entry.path().filename());
        }
    }
    for (const auto& [table, file] : replacedTables) {
        if (!file.empty()) fs::copy_file(file, root / "JsonFile" / (table + ".json"));
    }
}
