#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class TableError;

// The shipped-table checker behind `coinpusher check-tables`: each subsystem registers the rules its
// tables must keep (row k holds id k + 1, enough themes, every text key present, ...) and RunAll reports
// every broken one as "table, row, field: message".
class TableCheck {
public:
    // Collects the problems one rule finds; the same problem found twice is listed once.
    class Report {
    public:
        // row may be TableError::kNoRow and rowId / field empty when they do not apply.
        void Fail(std::string_view table, int row, std::string_view rowId, std::string_view field,
                  std::string_view message);
        void Fail(const TableError& error);

        int failures() const { return static_cast<int>(mLines.size()); }
        const std::vector<std::string>& lines() const { return mLines; }

    private:
        void Add(std::string line);

        std::vector<std::string> mLines;
    };
    using Rule = std::function<void(Report&)>;

    // A rule with a name already registered replaces it, so registering twice is harmless.
    static void AddRule(std::string name, Rule rule);
    // Runs every rule in registration order, writing each problem and a summary line to out.
    // Returns the number of problems found (0 when every table passes).
    static int RunAll(std::ostream& out);

    static std::vector<std::string> RuleNames();
    // Forgets every rule (tests).
    static void ClearRules();
};
