/*
 * Checks the lines that StatisticsSimulator and AttributionSimulator write through a shared
 * AnalyticsLog, one JSON object per line, and the user type that attribution reports. The fixture
 * opens the log on a fresh directory, and the tests read the file back as text or parse it. The
 * user type tests need no file; they steer the simulator through the clock function it is given.
 */
#include "platform/outside/StatisticsSimulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/outside/AnalyticsLog.h"
#include "platform/outside/AttributionSimulator.h"
#include "support/TempDirectory.h"

namespace {

class StatisticsSimulatorTest : public ::testing::Test {
protected:
    // Shared ownership, because the log is handed to simulators and also kept here.
    void SetUp() override { log = std::make_shared<AnalyticsLog>(dir / "analytics.jsonl"); }

    std::vector<std::string> Lines() const {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempDirectory temp;
    const std::filesystem::path dir{temp.Path()};
    std::shared_ptr<AnalyticsLog> log;
};

// An upload call and the exact line it must leave in the file.
struct UploadCase {
    const char* name;
    std::function<void(IStatisticsService&)> upload;
    const char* line;
};

TEST_F(StatisticsSimulatorTest, EachUploadIsOneLineWithFieldsInBridgeOrder) {
    // Lines are compared as raw text because parsing would lose the field order. The text also
    // pins types: funId is a number in protocols 103 and 105 but a string in 59.
    const std::vector<UploadCase> cases = {
        {"19", [](IStatisticsService& s) { s.Upload19Statistics(true, "200"); },
         R"({"protocol":19,"isNewUser":true,"channel":"200"})"},
        {"103", [](IStatisticsService& s) { s.Upload103Statistics(2356, "push_enter", "0", "", ""); },
         R"({"protocol":103,"funId":2356,"operationCode":"push_enter","statisticsObject":"0","tabId":"","entrance":""})"},
        {"103 tab before entrance",
         [](IStatisticsService& s) { s.Upload103Statistics(2356, "lhj_show", "", "T", "E"); },
         R"({"protocol":103,"funId":2356,"operationCode":"lhj_show","statisticsObject":"","tabId":"T","entrance":"E"})"},
        {"105",
         [](IStatisticsService& s) {
             s.Upload105Statistics(603, "ad_requst_re", "unit-7", "", "4", "50", "-1");
         },
         R"({"protocol":105,"funId":603,"operationCode":"ad_requst_re","statisticsObject":"unit-7","tabId":"","entrance":"4","relatedObject":"50","adid":"-1"})"},
        {"59",
         [](IStatisticsService& s) {
             s.Upload59Statistics("603", "pack_3", "j005", 1, "e", "tx-9", "a", "r", "1", "t");
         },
         R"({"protocol":59,"funId":"603","statisticsObject":"pack_3","operationCode":"j005","result":1,"entrance":"e","position":"tx-9","associatedObject":"a","remarks":"r","orderType":"1","tab":"t"})"},
    };
    StatisticsSimulator statistics(log);
    for (const UploadCase& c : cases)
        c.upload(statistics);

    // Read while the simulator is still alive: every line must already be on disk.
    const auto lines = Lines();
    // Has to stop the test on a mismatch, since the loop below indexes lines by case number.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].line) << cases[i].name;
}

TEST_F(StatisticsSimulatorTest, TextsThatNeedEscapingStayOneLine) {
    StatisticsSimulator statistics(log);
    // A raw newline would split the report in two, and the byte 0xff is never valid in UTF-8,
    // which a strict JSON writer rejects. The report must still come out as one line that parses.
    statistics.Upload103Statistics(2356, "op\nwith \"quotes\"", "\xff broken utf8", "", "");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    auto json = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(json["operationCode"], "op\nwith \"quotes\"");
}

TEST_F(StatisticsSimulatorTest, ReportsAppendAcrossRestarts) {
    StatisticsSimulator(log).Upload19Statistics(true, "200");
    // Opening the same path again stands for the next run; the first report has to survive it.
    log = std::make_shared<AnalyticsLog>(dir / "analytics.jsonl");
    StatisticsSimulator(log).Upload19Statistics(false, "200");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["isNewUser"], false);
}

TEST_F(StatisticsSimulatorTest, UnwritableLogWarnsOnceAndDropsReports) {
    std::vector<std::string> warnings;
    auto previous = Debug::SetSink([&](Debug::Level level, std::string_view text) {
        // Counts everything above Info, so a problem logged as an error would also show up in the
        // total.
        if (level != Debug::Level::Info) warnings.emplace_back(text);
    });
    // The parent directory does not exist, so the file cannot be opened. The sink is already in
    // place, so the single warning is counted whether it comes at opening or at the first upload.
    auto broken = std::make_shared<AnalyticsLog>(dir / "missing" / "analytics.jsonl");
    StatisticsSimulator statistics(broken);
    statistics.Upload19Statistics(true, "200");
    statistics.Upload19Statistics(true, "200");
    Debug::SetSink(std::move(previous));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StatisticsSimulatorTest, AttributionEventsAreAfLines) {
    AttributionSimulator attribution({}, log, [] { return 0.0; });
    attribution.AfStaitistic("", "", "next_day");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Empty fields are written out too, not left away.
    EXPECT_EQ(lines[0], R"({"kind":"af","name":"","value":"","eventType":"next_day"})");
}

TEST(AttributionSimulatorTest, UserTypeSwitchesToMoneyTypeAfterGameSeconds) {
    double now = 0;
    AttributionSimulator::Config config;
    config.switchAfterSeconds = 30;
    config.moneyUserType = 3;
    // The clock is captured by reference, so changing now is enough to move time; GetUserType asks
    // for it on each call and needs no pump.
    AttributionSimulator attribution(config, std::make_shared<AnalyticsLog>(), [&] { return now; });

    EXPECT_EQ(attribution.GetUserType(), 8);
    now = 29.9;
    EXPECT_EQ(attribution.GetUserType(), 8);
    // The limit is inclusive: 29.9 still gives the ordinary type 8, and exactly 30 gives the money
    // type 3.
    now = 30;
    EXPECT_EQ(attribution.GetUserType(), 3);
}

TEST(AttributionSimulatorTest, WithoutSwitchTheConfiguredTypeStays) {
    AttributionSimulator::Config config;
    config.userType = -1;
    // The clock stands at a billion seconds, so a switch time that applied by default would show
    // as a changed type.
    AttributionSimulator attribution(config, std::make_shared<AnalyticsLog>(), [] { return 1e9; });
    EXPECT_EQ(attribution.GetUserType(), -1);
    EXPECT_EQ(attribution.GetChannel(), "200");
}

}  // namespace
