/*
 * Checks how a list of arguments becomes either run options or an exit code. The Parse helper
 * builds a full argument vector for the parser, and the tests read the result: options are present
 * when the game should run, and absent when the process should end with the given exit code.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CommandLineResult Parse(std::vector<const char*> args) {
    // The parser receives a whole argv, whose first entry is the program name, so one goes in
    // ahead of the arguments under test.
    args.insert(args.begin(), "coinpusher");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryRunOption) {
    CommandLineResult result = Parse({"--headless", "--autoplay", "--frames", "600", "--seed", "42",
                                      "--data-dir", "/tmp/save", "--realtime", "--threads", "2",
                                      "--away-hours", "48"});
    ASSERT_TRUE(result.options);
    const CommandLineOptions& options = *result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.autoplay);
    EXPECT_TRUE(options.realtime);
    EXPECT_EQ(options.frames, 600);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.threads, 2);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/save"));
    EXPECT_FALSE(options.seconds);
    EXPECT_FALSE(options.checkTables);
    EXPECT_EQ(options.awayHours, 48.0);
}

TEST(CommandLineTest, CheckTablesIsACommand) {
    CommandLineResult result = Parse({"check-tables"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->checkTables);
}

TEST(CommandLineTest, BadArgumentsExitWithoutRunning) {
    struct Case {
        std::vector<const char*> args;
        // True expects a nonzero exit code, false expects zero: --help yields no options either,
        // yet it ends as a success.
        bool error;
    };
    const std::vector<Case> cases = {
        {{"--frames", "0"}, true},    {{"--frames", "many"}, true},
        {{"--seconds", "-5"}, true},  {{"--assets", "/no/such/folder"}, true},
        {{"--no-such-option"}, true}, {{"--help"}, false},
        {{"--version"}, false},       {{"--threads", "0"}, true},
        {{"--threads", "all"}, true},  {{"--away-hours", "-1"}, true},
    };
    for (const Case& c : cases) {
        CommandLineResult result = Parse(c.args);
        EXPECT_FALSE(result.options) << c.args[0];
        EXPECT_EQ(result.exitCode != 0, c.error) << c.args[0];
    }
}

}  // namespace
