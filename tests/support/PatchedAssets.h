#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "TempDirectory.h"

// A private assets folder for one test: the shipped folders and tables linked in, except the tables
// replaced by the given files (or left out, when the file is empty). Removed at the end of the test.
class PatchedAssets {
public:
    // replacedTables: table name ("DazoZeva_Zorbit") → file that stands in for JsonFile/<table>.json.
    PatchedAssets(const std::filesystem::path& shipped,
                  const std::map<std::string, std::filesystem::path>& replacedTables);

    const std::filesystem::path& Path() const { return mDir.Path(); }

private:
    TempDirectory mDir;
};
