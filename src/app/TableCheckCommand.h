#pragma once

#include <filesystem>
#include <iosfwd>

// The check-tables command: runs every table rule on the tables of an assets folder, prints each problem
// (table, row, field) and a summary. Returns the exit code: 0 when every table passes.
int RunTableCheck(const std::filesystem::path& assetsDir, std::ostream& out);
