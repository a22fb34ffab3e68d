/*
 * Runs named checks over the game tables and prints what they find. AddRule fills one shared list;
 * RunAll hands each rule a fresh report, prints its lines under the rule's name and returns the
 * total number of problems, 0 when the tables pass.
 */
#include "core/TableCheck.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <utility>

#include "core/TableError.h"

namespace {

struct NamedRule {
    std::string name;
    TableCheck::Rule rule;
};

std::vector<NamedRule>& Rules() {
    // Built on first use, so a rule can be added during static initialisation, whatever order the
    // source files are initialised in.
    static std::vector<NamedRule> rules;
    return rules;
}

}  // namespace

void TableCheck::Report::Fail(std::string_view table, int row, std::string_view rowId, std::string_view field,
                              std::string_view message) {
    Add(TableError::Describe(std::string(table), row, std::string(rowId), std::string(field),
                             std::string(message)));
}

void TableCheck::Report::Fail(const TableError& error) {
    Add(error.what());
}

// Loaders that share a table meet its broken cell more than once; it is one problem.
void TableCheck::Report::Add(std::string line) {
    // The search covers one report only, so a problem met by two rules is printed and counted
    // under both.
    if (std::find(mLines.begin(), mLines.end(), line) == mLines.end()) mLines.push_back(std::move(line));
}

void TableCheck::AddRule(std::string name, Rule rule) {
    for (NamedRule& existing : Rules()) {
        if (existing.name == name) {
            // A repeated name replaces the check but keeps its place in the running order.
            existing.rule = std::move(rule);
            return;
        }
    }
    Rules().push_back({std::move(name), std::move(rule)});
}

int TableCheck::RunAll(std::ostream& out) {
    int failures = 0;
    for (const NamedRule& named : Rules()) {
        Report report;
        // A rule stopped by an unreadable table still reports what it found before.
        try {
            named.rule(report);
        } catch (const TableError& error) {
            report.Fail(error);
        } catch (const std::exception& error) {
            // Any other standard exception ends this rule alone; it counts as a problem, and the
            // rules after it still run.
            report.Fail("", TableError::kNoRow, "", "", std::string("check stopped: ") + error.what());
        }
        for (const std::string& line : report.lines())
            out << "[" << named.name << "] " << line << '\n';
        failures += report.failures();
    }
    if (failures == 0) {
        out << "all tables pass (" << Rules().size() << " rules)\n";
    } else {
        out << failures << (failures == 1 ? " problem" : " problems") << " in the shipped tables\n";
    }
    return failures;
}

std::vector<std::string> TableCheck::RuleNames() {
    std::vector<std::string> names;
    for (const NamedRule& named : Rules())
        names.push_back(named.name);
    return names;
}

void TableCheck::ClearRules() {
    Rules().clear();
}
