/*
 * Drives CashOutSimulator, and the CashOutBalance account beneath it, on a clock that the tests
 * advance by hand. A request is only queued when it is made. Pump answers it once the latency has
 * run out, through the send link, which the fixture records in a list. The account is kept in
 * dollars and saved to a file, while the getters show what the last answered refresh found, so
 * tests pump the clock before they read either. Some tests open CashOutBalance directly to check
 * its arithmetic and its handling of damaged files.
 */
#include "platform/outside/CashOutSimulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "support/TempDirectory.h"

namespace {

// One recorded answer: the receiving object, the method called on it and the text passed. The
// defaulted equality lets a test compare all three at once.
struct Answer {
    std::string object;
    std::string method;
    std::string text;
    bool operator==(const Answer&) const = default;
};

// A simulator on a hand-driven clock, with a recording message sender and a small reward table:
// event 60 pays half a dollar, 69 pays 5000 points, everything else nothing.
class CashOutSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.balanceFile = dir / "cashout.json";
        config.latencySeconds = 0.5;
    }

    // Builds the simulator from the config as it stands now, so a test must change config before
    // calling this. The links capture the fixture and read now and reachable at each call, so
    // later changes to those two do reach a running simulator. Passing false leaves out Init, for
    // tests of the state before it.
    std::unique_ptr<CashOutSimulator> Make(bool init = true) {
        CashOutSimulator::Links links;
        links.send = [this](const std::string& o, const std::string& m, const std::string& t) {
            answers.push_back({o, m, t});
        };
        links.gameTime = [this] { return now; };
        links.networkReachable = [this] { return reachable; };
        links.rewards = [](int sequence) -> std::optional<CashOutSimulator::EventReward> {
            if (sequence == 60) return CashOutSimulator::EventReward{true, 0.5};
            if (sequence == 69) return CashOutSimulator::EventReward{false, 5000};
            return std::nullopt;
        };
        auto sim = std::make_unique<CashOutSimulator>(config, links);
        if (init) sim->Init("535", "527", 603, 1, "k", "s", false, false, "k", "s");
        return sim;
    }

    // Advances the clock in frames of 1/8 s (exact in binary) up to `until`, pumping each frame.
    void RunUntil(CashOutSimulator& sim, double until) {
        // The clock moves before the pump, so the last pump happens at the first frame at or past
        // the target. A target that is not ahead of now pumps nothing.
        while (now < until) {
            now += 0.125;
            sim.Pump(now);
        }
    }

    TempDirectory temp;
    // Initialised from temp, so temp has to stay declared above it.
    const std::filesystem::path dir{temp.Path()};
    CashOutSimulator::Config config;
    std::vector<Answer> answers;
    double now = 10;
    bool reachable = true;
};

TEST_F(CashOutSimulatorTest, AnswersArriveAfterTheLatencyAndNotBefore) {
    auto sim = Make();
    sim->UpdateUserInfo("ZorbitSDK", "OnUpdateUserInfoFinish");
    // The request was made at 10 with a latency of 0.5, so the pumps at 10.125, 10.25 and 10.375
    // must stay silent and the one at 10.5 answers.
    RunUntil(*sim, 10.375);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(sim->GetCash(), "-1") << "the balance is not known before the refresh answers";
    RunUntil(*sim, 10.5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (Answer{"ZorbitSDK", "OnUpdateUserInfoFinish", "1"}));
    EXPECT_EQ(sim->GetCash(), "0");
    EXPECT_EQ(sim->GetCoin(), 0);
    EXPECT_EQ(sim->GetCurrencyFlag(), "$");
    EXPECT_EQ(sim->GetCountry(), "US");
}

TEST_F(CashOutSimulatorTest, AnswersKeepRequestOrder) {
    auto sim = Make();
    sim->UpdateUserInfo("A", "First");
    sim->UpdateCurrencyInfo("A", "Second");
    sim->LaunchEvent(60, "A", "Third");
    // All three requests fall due at the same moment, so only the order of the queue can decide
    // the order of the answers.
    RunUntil(*sim, 11);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].method, "First");
    EXPECT_EQ(answers[1].method, "Second");
    EXPECT_EQ(answers[2].method, "Third");
}

TEST_F(CashOutSimulatorTest, LaunchEventsCreditTheBalanceInTheAnswerForm) {
    auto sim = Make();
    sim->LaunchEvent(60, "ZorbitSDK", "OnLaunchEventFinish");
    sim->LaunchEvent(69, "ZorbitSDK", "OnLaunchEventFinish");
    sim->LaunchEvent(12, "ZorbitSDK", "OnLaunchEventFinish");
    RunUntil(*sim, 11);
    ASSERT_EQ(answers.size(), 3u);
    // The answer reads event number, kind of reward, amount. Kind 4 is a dollar reward and kind 5
    // is points; an event without a reward answers a bare 0.
    EXPECT_EQ(answers[0].text, "60,4,0.5");
    EXPECT_EQ(answers[1].text, "69,5,5000");
    EXPECT_EQ(answers[2].text, "0");

    sim->UpdateUserInfo("ZorbitSDK", "OnUpdateUserInfoFinish");
    RunUntil(*sim, 12);
    EXPECT_EQ(sim->GetCash(), "0.5");
    EXPECT_EQ(sim->GetCoin(), 5000);
}

TEST_F(CashOutSimulatorTest, CashIsShownInThePlayersCurrency) {
    config.localCurrency = 4.5;
    config.currencyFlag = "R$";
    auto sim = Make();
    sim->LaunchEvent(60, "Z", "L");
    // Asked after the launch, so this refresh already includes the credit: 0.5 dollars at a rate
    // of 4.5 shows as 2.25.
    sim->UpdateUserInfo("Z", "U");
    sim->UpdateCurrencyInfo("Z", "C");
    RunUntil(*sim, 11);
    EXPECT_EQ(sim->GetCash(), "2.25");
    EXPECT_EQ(sim->GetCurrencyFlag(), "R$");
    EXPECT_EQ(sim->GetLocalCurrency(), "4.5");
    EXPECT_EQ(sim->GetDollarCurrencyRate(), "1");
    EXPECT_EQ(sim->Balance().Cash(), 0.5) << "the account itself is kept in dollars";
}

// One setup and the answers it must give. A failEvery of 0 injects no failures, and 2 fails the
// second and fourth request, which gives 1, 0, 60,4,0.5 and 0.
struct FailureCase {
    const char* name;
    int failEvery;
    bool reachable;
    bool ready;
    std::vector<std::string> texts;  // answers to: user info, currency info, launch 60, user info
};

TEST_F(CashOutSimulatorTest, FailuresAnswerZeroAndLeaveTheGettersUnknown) {
    const std::vector<FailureCase> cases = {
        {"no failures", 0, true, true, {"1", "1", "60,4,0.5", "1"}},
        {"every request", 1, true, true, {"0", "0", "0", "0"}},
        {"every second request", 2, true, true, {"1", "0", "60,4,0.5", "0"}},
        {"network down", 0, false, true, {"0", "0", "0", "0"}},
        {"service not ready", 0, true, false, {"0", "0", "0", "0"}},
    };
    for (const FailureCase& c : cases) {
        config.failEvery = c.failEvery;
        config.ready = c.ready;
        // Drops the file chosen in SetUp, so the credit of one case is not carried to the next
        // through it.
        config.balanceFile.clear();
        reachable = c.reachable;
        answers.clear();
        auto sim = Make();
        sim->UpdateUserInfo("Z", "U");
        sim->UpdateCurrencyInfo("Z", "C");
        sim->LaunchEvent(60, "Z", "L");
        sim->UpdateUserInfo("Z", "U");
        // The clock runs on from case to case, so the target is relative. The argument is
        // evaluated once, before the clock moves.
        RunUntil(*sim, now + 1);
        std::vector<std::string> texts;
        for (const Answer& a : answers)
            texts.push_back(a.text);
        EXPECT_EQ(texts, c.texts) << c.name;
        // The last refresh decides what the getters show.
        const bool lastRefreshOk = c.texts.back() == "1";
        // A failed refresh also wipes what an earlier one had shown: with every second request
        // failing, the first refresh succeeds and 0.5 is credited, yet the getter ends at -1.
        EXPECT_EQ(sim->GetCash(), lastRefreshOk ? "0.5" : "-1") << c.name;
        EXPECT_EQ(sim->GetCoin(), lastRefreshOk ? 0 : -1) << c.name;
        EXPECT_EQ(sim->GetCountry(), lastRefreshOk ? "US" : "-1") << c.name;
        // The scale depends on the currency answer alone, not on the user info refreshes around
        // it.
        const bool currencyOk = c.texts[1] == "1";
        EXPECT_EQ(sim->GetScale(), currencyOk ? "1" : "-1") << c.name;
    }
}

TEST_F(CashOutSimulatorTest, BeforeInitTheGettersHaveNoAnswerAndRequestsFail) {
    auto sim = Make(false);
    EXPECT_FALSE(sim->IsSDKReady());
    // No value at all before Init differs from the -1 that is given after Init while no refresh
    // has succeeded.
    EXPECT_EQ(sim->GetCash(), std::nullopt);
    EXPECT_EQ(sim->GetCoin(), std::nullopt);
    EXPECT_EQ(sim->GetCurrencyFlag(), std::nullopt);
    EXPECT_EQ(sim->GetLocalCurrency(), std::nullopt);
    sim->LaunchEvent(60, "Z", "L");
    RunUntil(*sim, now + 1);
    // A request made before Init is still answered, after the latency, so a caller waiting for its
    // message is not left hanging.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "0");
    EXPECT_EQ(sim->Balance().Cash(), 0);
}

TEST_F(CashOutSimulatorTest, RequiredKeysMustBeGiven) {
    config.requireKeys = true;
    auto sim = Make(false);
    sim->Init("535", "527", 603, 1, "", "", false, false, "", "");
    EXPECT_FALSE(sim->IsSDKReady());
    // A refused Init is not final; a second call with the keys filled in makes the service ready.
    sim->Init("535", "527", 603, 1, "k", "s", false, false, "k", "s");
    EXPECT_TRUE(sim->IsSDKReady());
}

TEST_F(CashOutSimulatorTest, BalanceSurvivesARestartInItsOwnFile) {
    {
        // The inner scope destroys the first simulator before the second one opens the same file.
        auto sim = Make();
        sim->LaunchEvent(60, "Z", "L");
        sim->LaunchEvent(60, "Z", "L");
        sim->LaunchEvent(69, "Z", "L");
        RunUntil(*sim, now + 1);
    }
    auto restarted = Make();
    // Two launches of 0.5 dollars are 1,000,000 micros. The account is read directly, so no
    // refresh is needed here.
    EXPECT_EQ(restarted->Balance().CashMicros(), 1'000'000);
    EXPECT_EQ(restarted->Balance().Coin(), 5000);
    EXPECT_FALSE(std::filesystem::exists(dir / "cashout.json.tmp"));
}

TEST_F(CashOutSimulatorTest, ManySmallCreditsAddUpExactly) {
    // 0.1 has no exact binary form, so a running sum of doubles would drift. Counted in micros,
    // each credit is exactly 100,000 and a thousand of them make 100,000,000.
    CashOutBalance balance(dir / "cashout.json");
    for (int i = 0; i < 1000; ++i)
        balance.Add(0.1, 0);
    // A second account reads the file while the first is still alive, so the credits must be on
    // disk without waiting for a destructor.
    EXPECT_EQ(CashOutBalance(dir / "cashout.json").CashMicros(), 100'000'000);
    balance.Add(-500, -1);
    EXPECT_EQ(balance.CashMicros(), 0) << "the balance never goes below zero";
    EXPECT_EQ(balance.Coin(), 0);
}

TEST_F(CashOutSimulatorTest, DamagedBalanceFileIsMovedAsideAndStartsFromZero) {
    // Covers text that is no JSON, a negative amount, a missing field, an array instead of an
    // object, and a field of the wrong type.
    const std::vector<std::string> damaged = {"{not json", R"({"cashMicros":-5,"coin":1})", R"({"coin":3})",
                                              R"([1,2])", R"({"cashMicros":"lots","coin":1})"};
    for (const std::string& text : damaged) {
        // Each case starts in an empty directory, so the count of moved files below belongs to
        // this case alone.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "cashout.json") << text;
        std::vector<std::string> warnings;
        auto previous = Debug::SetSink([&](Debug::Level level, std::string_view line) {
            if (level == Debug::Level::Warning) warnings.emplace_back(line);
        });
        CashOutBalance balance(dir / "cashout.json");
        // The sink refers to the local warnings list, so it is replaced before that list goes out
        // of scope.
        Debug::SetSink(std::move(previous));
        EXPECT_EQ(balance.CashMicros(), 0) << text;
        EXPECT_EQ(balance.Coin(), 0) << text;
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_NE(warnings[0].find("moved aside"), std::string::npos);
        int aside = 0;
        for (auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind("cashout.json.broken-", 0) == 0) ++aside;
        EXPECT_EQ(aside, 1) << text;
    }
}

TEST_F(CashOutSimulatorTest, RedeemOnOpenWithdrawsOnlyFromTheCashOutMark) {
    config.redeemOnOpen = true;
    auto sim = Make();
    for (int i = 0; i < 199; ++i)
        sim->LaunchEvent(60, "Z", "L");
    // Latencies run side by side, so one second is enough for all 199 answers. They add up to 99.5
    // dollars, and the 200th launch further down brings exactly 100, which is withdrawn.
    RunUntil(*sim, now + 1);
    bool closed = false;
    sim->OpenCashOut([&] { closed = true; });
    // No pump has run since the call, so the close callback is invoked within OpenCashOut itself.
    EXPECT_TRUE(closed);
    EXPECT_EQ(sim->Balance().Cash(), 99.5) << "below the mark nothing is withdrawn";

    sim->LaunchEvent(60, "Z", "L");
    RunUntil(*sim, now + 1);
    sim->OpenCashOut({});
    EXPECT_EQ(sim->Balance().Cash(), 0);
    // Both openings are listed, whether or not they withdrew anything.
    EXPECT_EQ(sim->OpenedScreens(), (std::vector<std::string>{"openCashOut", "openCashOut"}));
}

TEST(CashOutFormatTest, DecimalsAreShortAndExact) {
    // The sum 0.1 + 0.2 is slightly above 0.3 as a double, so noise must be rounded away, and a
    // millionth must come out without an exponent.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"}, {12.5, "12.5"}, {100, "100"}, {0.1 + 0.2, "0.3"}, {0.000001, "0.000001"}, {-1, "-1"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CashOutSimulator::FormatDecimal(value), text) << value;
}

}  // namespace
