/*
 * Runs the simulated time service on a hand-moved clock and checks when it gives the true time and
 * when it gives nothing. The first test passes the mode, the delay and both clocks directly; the
 * second goes through the static settings, which it resets before and after use.
 */
#include "platform/outside/TimeServiceSimulator.h"

#include <gtest/gtest.h>

#include "platform/outside/Settings.h"
#include "support/ScopedLogCapture.h"

namespace {

using namespace std::chrono_literals;

// Each setting of the simulator: answering at once, never, or from its late moment on.
TEST(TimeServiceSimulatorTest, AnswersAsItIsSet) {
    struct Case {
        TimeServiceSimulator::Mode mode;
        bool atOnce;
        bool afterTenSeconds;
    };
    const Case cases[] = {{TimeServiceSimulator::Mode::Answer, true, true},
                          {TimeServiceSimulator::Mode::Offline, false, false},
                          {TimeServiceSimulator::Mode::Late, false, true}};
    const auto trueTime = std::chrono::system_clock::time_point(1'800'000'000s);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Starts away from zero: the five-second delay must count from construction, or the late
        // service would answer at once.
        std::chrono::nanoseconds elapsed = 100s;
        TimeServiceSimulator service(c.mode, 5.0, [&] { return trueTime; }, [&] { return elapsed; });
        EXPECT_EQ(service.TrueNow().has_value(), c.atOnce);
        // Four seconds in, still short of the delay of five; the next step makes it ten.
        elapsed += 4s;
        EXPECT_EQ(service.TrueNow().has_value(), c.atOnce);
        elapsed += 6s;
        // An empty answer never equals the filled optional, so this checks both that there is an
        // answer and that it is the exact time.
        EXPECT_EQ(service.TrueNow() == std::optional(trueTime), c.afterTenSeconds);
    }
}

TEST(TimeServiceSimulatorTest, AnUnknownSettingAnswersWithAWarning) {
    EXPECT_EQ(TimeServiceSimulator::ParseMode("late"), TimeServiceSimulator::Mode::Late);
    Settings::Reset();
    TimeServiceSimulator::DeclareSettings();
    // Neither a known mode nor an error: the service must still answer, and the warning must name
    // the setting.
    Settings::Override("TIME_SERVICE", "sometimes");
    ScopedLogCapture log;
    EXPECT_TRUE(TimeServiceSimulator::FromSettings()->TrueNow().has_value());
    EXPECT_TRUE(log.Contains("TIME_SERVICE"));
    Settings::Reset();
}

}  // namespace
