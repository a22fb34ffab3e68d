/*
 * Tests the local ledger of cash and points, which decides when to ask the cash-out service for a
 * credit. Most tests set the ledger and the service's reported balance, run a check and compare
 * the reward ids launched; answers are fed back by hand as messages. Time moves only when the test
 * clock is advanced, which is how the wait between asks is tested. The daily counts and error
 * counts in PropCtrl steer which id is chosen, and they last across ledger restarts within a test.
 * The last fixture replaces the scripted service with the local simulator and runs the whole
 * exchange.
 */
#include "money/LocalZorbit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoneyTestContext.h"
#include "money/CompanySDKInterfacesZorbit.h"
#include "platform/outside/CashOutSimulator.h"
#include "platform/store/PrefsStore.h"

namespace {

class LocalZorbitTest : public MoneyTestContext {
protected:
    // A ledger holding exactly this much cash and these points, with no ask made yet.
    void Holding(double cash, int points) {
        // The keys must go before the restart, or the ledger would load the old balance and add to
        // it. The restart also ends a running wait, which the tables below need because they make
        // several asks without moving the clock. Clearing the calls last drops whatever the setup
        // itself caused.
        PrefsStore::DeleteKey(LocalZorbit::kLocalCashKey);
        PrefsStore::DeleteKey(LocalZorbit::kLocalCoinKey);
        RestartLedger();
        Ledger().AddCash(cash);
        Ledger().AddCoin(points);
        cashOut->calls.clear();
    }
    static int TodayCount(int id) { return PropCtrl::GetTodayRewardCount(id); }
    static int ErrorValue(int id) {
        return PrefsStore::GetInt("error_reward_pool_count_" + std::to_string(id), 0);
    }
    // One full failed round: ask without comparing balances, answer "0" for a refusal, then let
    // the wait run out so that the next ask is not held back by it.
    void FailAsk() {
        Ledger().AskForCash();
        Answer("OnLaunchEventFinish", "0");
        clock->Advance(LocalZorbit::ASK_TIME_DELTA);
    }
};

struct CashCase {
    double local;
    std::string service;
    bool asks;
};

TEST_F(LocalZorbitTest, CashIsAskedForWhenTheServiceTrailsATenDollarMark) {
    // The mark is the last full ten reached, so 25 gives 20. The service may trail it a little:
    // 18.2 asks and 18.3 does not, just as 8.2 and 8.3 do for a mark of 10. Marks stop at 100,
    // which is why 150 against 99 stays quiet although it is far behind 150.
    const std::vector<CashCase> cases = {
        {9.99, "0", false},   {10.0, "8.2", true},   {10.0, "8.3", false}, {25.0, "9", true},
        {25.0, "18.2", true}, {25.0, "18.3", false}, {0.0, "0", false},    {100.0, "98.2", true},
        {150.0, "99", false}, {150.0, "50", true},
    };
    for (const CashCase& c : cases) {
        Holding(c.local, 0);
        ServiceReports(c.service, 0);
        Ledger().CheckCash();
        // 60 is the first cash id, and it is chosen while it has budget left and few errors.
        const std::vector<int> expected = c.asks ? std::vector<int>{60} : std::vector<int>{};
        EXPECT_EQ(cashOut->Launches(), expected) << "local " << c.local << ", service " << c.service;
    }
}

struct CoinCase {
    int local;
    int service;
    bool asks;
};

TEST_F(LocalZorbitTest, PointsAreAskedForWhenTheServiceTrailsAMillionMark) {
    // Marks are whole millions, so 2,500,000 gives 2,000,000. The edge lies between 99 and 100
    // points above the million below the mark: 1,000,099 asks and 1,000,100 does not. Marks stop
    // at 10,000,000, so 12,000,000 against 9,500,000 does not ask.
    const std::vector<CoinCase> cases = {
        {999'999, 0, false},
        {1'000'000, 99, true},
        {1'000'000, 100, false},
        {2'500'000, 1'000'099, true},
        {2'500'000, 1'000'100, false},
        {10'000'000, 9'000'099, true},
        {12'000'000, 9'500'000, false},
    };
    for (const CoinCase& c : cases) {
        Holding(0, c.local);
        ServiceReports("0", c.service);
        Ledger().CheckCoin();
        const std::vector<int> expected = c.asks ? std::vector<int>{69} : std::vector<int>{};
        EXPECT_EQ(cashOut->Launches(), expected) << "local " << c.local << ", service " << c.service;
    }
}

// Table amounts such as 0.01 do not add up exactly in binary; a thousand of them must still reach the
// ten-dollar mark.
TEST_F(LocalZorbitTest, ManySmallCreditsReachTheMarkExactly) {
    Holding(0, 0);
    // The float 0.01f is slightly less than 0.01, so a plain sum of a thousand would end just
    // short of 10 and miss the mark.
    for (int i = 0; i < 1000; ++i)
        Ledger().AddCash(0.01f);
    EXPECT_EQ(Ledger().GetCash(), 10.0);
    Ledger().CheckCash();
    EXPECT_EQ(cashOut->Launches(), std::vector<int>{60});
}

TEST_F(LocalZorbitTest, AsksOfOneKindAreTwentySecondsApart) {
    Holding(30.0, 3'000'000);
    Ledger().CheckCash();
    clock->Advance(5);
    Ledger().CheckCash();
    EXPECT_EQ(cashOut->Launches(), std::vector<int>{60}) << "the second ask, 5 s later, waits";

    // The kinds wait separately.
    Ledger().CheckCoin();
    EXPECT_EQ(cashOut->Launches(), (std::vector<int>{60, 69}));

    // 5 + 14.9 = 19.9 s is still too early; the next 0.1 s makes 20, so the wait ends on the limit
    // itself and not after it.
    clock->Advance(14.9);
    Ledger().CheckCash();
    EXPECT_EQ(cashOut->Launches().size(), 2u);
    clock->Advance(0.1);
    Ledger().CheckCash();
    EXPECT_EQ(cashOut->Launches(), (std::vector<int>{60, 69, 60}));
}

// A cash search that finds nothing does not start the wait; a points search does.
TEST_F(LocalZorbitTest, AnAskWithoutBudgetStartsTheWaitOnlyForPoints) {
    Holding(10.0, 1'000'000);
    // Each GetRewardID call uses up one of the day's rewards, so this empties the cash ids and the
    // points ids alike.
    for (int id = 60; id <= 78; ++id)
        for (int i = 0; i < kDayLimit; ++i)
            PropCtrl::GetRewardID(id);
    Ledger().CheckCash();
    Ledger().CheckCoin();
    EXPECT_TRUE(cashOut->Launches().empty());

    // The budget is back but the clock has not moved. Cash asks at once, while points still wait
    // because of the empty search before.
    PropCtrl::ClearTodayRewardPool();
    Ledger().CheckCash();
    Ledger().CheckCoin();
    EXPECT_EQ(cashOut->Launches(), std::vector<int>{60});
    clock->Advance(LocalZorbit::ASK_TIME_DELTA);
    Ledger().CheckCoin();
    EXPECT_EQ(cashOut->Launches(), (std::vector<int>{60, 69}));
}

TEST_F(LocalZorbitTest, TheFirstIdWithBudgetAndNoTroubleIsAskedFor) {
    Holding(10.0, 0);
    // 60 has no budget left today and 61 has reached five errors, so the search passes both and
    // stops at 62.
    for (int i = 0; i < kDayLimit; ++i)
        PropCtrl::GetRewardID(60);
    for (int i = 0; i < 5; ++i)
        PropCtrl::AddErrorRewardID(61);
    Ledger().CheckCash();
    EXPECT_EQ(cashOut->Launches(), std::vector<int>{62});
    EXPECT_EQ(Ledger().cashRewardID, 62);
}

TEST_F(LocalZorbitTest, AnAnswerCountsTheAskOnceAndRefreshesTheBalance) {
    Holding(10.0, 0);
    Ledger().CheckCash();
    // An answer that begins with the id is a credit. It counts towards the day and the lifetime,
    // and one userInfo call fetches the new balance.
    Answer("OnLaunchEventFinish", "60,4,2");
    EXPECT_EQ(TodayCount(60), 1);
    EXPECT_EQ(PropCtrl::GetLifeRewardCount(60), 1);
    EXPECT_EQ(ErrorValue(60), 0);
    EXPECT_EQ(cashOut->Count("userInfo"), 1);

    // The slot keeps its callback: a repeated answer refreshes again but spends nothing more.
    Answer("OnLaunchEventFinish", "60,4,2");
    EXPECT_EQ(TodayCount(60), 1);
    EXPECT_EQ(cashOut->Count("userInfo"), 2);

    // The reported balance has not changed, so after the wait the same mark asks again; this time
    // the refusal adds to the errors and not to the payments.
    clock->Advance(LocalZorbit::ASK_TIME_DELTA);
    Ledger().CheckCash();
    Answer("OnLaunchEventFinish", "0");
    EXPECT_EQ(TodayCount(60), 1) << "a refused credit is not a payment";
    EXPECT_EQ(ErrorValue(60), 1);
}

TEST_F(LocalZorbitTest, AnIdThatKeepsFailingIsLeftAloneUntilTheNextDayThenForGood) {
    Holding(10.0, 0);
    for (int i = 0; i < 5; ++i)
        FailAsk();
    // Round brackets make five entries of 60; braces would make the two entries 5 and 60.
    EXPECT_EQ(cashOut->Launches(), std::vector<int>(5, 60));
    FailAsk();
    EXPECT_EQ(cashOut->Launches().back(), 61) << "60 failed five times today";

    // Stands for the change of day: today's counts start again, but the tally of bad days is kept.
    PropCtrl::ClearTodayRewardPool();
    cashOut->calls.clear();
    // Starts at 2 because the failures above were the first bad day. After the third the day is
    // cleared once more, so only the lasting tally can still keep 60 out.
    for (int day = 2; day <= 3; ++day) {
        for (int i = 0; i < 5; ++i)
            FailAsk();
        PropCtrl::ClearTodayRewardPool();
    }
    cashOut->calls.clear();
    Ledger().AskForCash();
    EXPECT_EQ(cashOut->Launches(), std::vector<int>{61}) << "three bad days keep 60 out for good";
}

TEST_F(LocalZorbitTest, ACashOutOnTheServiceIsBookedOffOnce) {
    Holding(140.0, 0);
    struct Step {
        std::string service;
        int state;
        double local;
    };
    // State 1 remembers that the service held a high balance, here 120. A fall to 15 from there is
    // taken as a cash-out, so 100 is booked off, 140 - 100 = 40, and the state becomes 2. State 2
    // is final in these steps: neither the same low balance nor a rise to 130 books or rearms
    // anything.
    const std::vector<Step> steps = {
        {"60", 0, 140.0}, {"120", 1, 140.0}, {"100", 1, 140.0},
        {"15", 2, 40.0},  {"15", 2, 40.0},   {"130", 2, 40.0},
    };
    for (const Step& s : steps) {
        ServiceReports(s.service, 0);
        Ledger().CheckCashState();
        EXPECT_EQ(PrefsStore::GetInt(LocalZorbit::kCashStateKey), s.state) << "service " << s.service;
        EXPECT_EQ(Ledger().GetCash(), s.local) << "service " << s.service;
    }
}

TEST_F(LocalZorbitTest, APointsCashOutIsBookedOffOnce) {
    Holding(0, 9'500'000);
    // The first 8,999,999 means nothing because 9,000,000 has not been seen yet. After it has, the
    // same figure counts as a cash-out and takes 9,000,000 off, leaving 500,000.
    const std::vector<std::pair<int, int>> steps = {
        {8'999'999, 0}, {9'000'000, 1}, {8'999'999, 2}, {9'000'000, 2}};
    for (const auto& [service, state] : steps) {
        ServiceReports("0", service);
        Ledger().CheckCashState();
        EXPECT_EQ(PrefsStore::GetInt(LocalZorbit::kCoinStateKey), state) << service;
    }
    EXPECT_EQ(Ledger().GetCoin(), 500'000);
}

TEST_F(LocalZorbitTest, TheLedgerNeverGoesBelowZeroAndTellsItsObserver) {
    Holding(40.0, 100);
    std::vector<bool> heard;
    // Set after Holding, so the credits of the setup are not heard and the two changes below give
    // exactly two calls.
    Ledger().SetUpdateUserStaticAction([&](bool success) { heard.push_back(success); });
    Ledger().AddCash(-100);
    Ledger().AddCoin(-9'000'000);
    EXPECT_EQ(Ledger().GetCash(), 0.0);
    EXPECT_EQ(Ledger().GetCoin(), 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    // The stored copy is held at zero too, so a restart does not bring back a negative balance.
    EXPECT_EQ(PrefsStore::GetString(LocalZorbit::kLocalCashKey), "0");
}

struct LaunchResult {
    int calls = 0;
    bool success = false;
};

TEST_F(LocalZorbitTest, ALocalCreditBooksTheRowOfTheReward) {
    Holding(0, 0);
    LaunchResult result;
    auto record = [&](bool success, const std::optional<RewardInCustomEvent>& reward) {
        ++result.calls;
        result.success = success;
        EXPECT_FALSE(reward.has_value());
    };
    // The row of an id sits at index id - 1. This one pays 1234.9 points, which must be cut to
    // 1234 and not rounded up, while the row of 60 pays 2 dollars.
    DataMgr::s_RewardPoolList[11] = Pool(12, 2, 1234.9f);
    Ledger().LaunchEvent(60, record, LocalZorbit::kMainRewardSource);
    Ledger().LaunchEvent(12, record, LocalZorbit::kMainRewardSource);
    EXPECT_EQ(result.calls, 2);
    EXPECT_TRUE(result.success);
    EXPECT_DOUBLE_EQ(Ledger().GetCash(), 2.0);
    EXPECT_EQ(Ledger().GetCoin(), 1234) << "points are whole";
}

TEST_F(LocalZorbitTest, ACreditWithoutNetworkOrRowFailsAndBooksNothing) {
    Holding(0, 0);
    // A credit that cannot be booked must still call back, exactly once and with false, or the
    // caller would wait for good.
    const std::vector<std::pair<std::string, int>> cases = {{"unknown id", 0}, {"id past the table", 88}};
    for (const auto& [name, id] : cases) {
        LaunchResult result;
        Ledger().LaunchEvent(
            id,
            [&](bool success, const std::optional<RewardInCustomEvent>&) {
                ++result.calls;
                result.success = success;
            },
            LocalZorbit::kMainRewardSource);
        EXPECT_EQ(result.calls, 1) << name;
        EXPECT_FALSE(result.success) << name;
    }
    // 60 is a valid id, so only the missing network can make this credit fail.
    device->SetNetworkReachable(false);
    LaunchResult offline;
    Ledger().LaunchEvent(
        60,
        [&](bool success, const std::optional<RewardInCustomEvent>&) {
            ++offline.calls;
            offline.success = success;
        },
        LocalZorbit::kMainRewardSource);
    EXPECT_EQ(offline.calls, 1);
    EXPECT_FALSE(offline.success);
    EXPECT_EQ(Ledger().GetCash(), 0.0);
}

TEST_F(LocalZorbitTest, ACreditThatPassesAMarkAsksTheService) {
    // 8.5 plus the 2 dollars of reward 60 is 10.5, which passes the mark of 10. The ask must come
    // from the credit itself, as no check is called here.
    Holding(8.5, 0);
    Ledger().LaunchEvent(
        60, [](bool, const std::optional<RewardInCustomEvent>&) {}, LocalZorbit::kMainRewardSource);
    EXPECT_EQ(cashOut->Launches(), std::vector<int>{60});
}

// The whole road with the local cash-out service: the ledger passes 10 dollars, asks once, the service
// credits its own balance and answers by message, the ask is counted once and the balance refreshed.
class LocalZorbitWithServiceTest : public MoneyTestContext {
protected:
    LocalZorbitWithServiceTest() {
        // Set before Start so that the simulator is created with it; half a second leaves room for
        // an ask and a refresh within the steps below.
        Settings::Override("CASHOUT_LATENCY_SECONDS", 0.5);
        Start();
        // The scripted doubles are gone; the local simulators took their place.
        cashOut = nullptr;
        device = nullptr;
        CompanySDKInterfacesZorbit::Init("1", "2", 3, 0, "k", "s", false, false, "k", "s");
    }
    // A cast to a reference throws if another service is installed, so a wrong setup fails at
    // once.
    static const CashOutSimulator& Service() {
        return dynamic_cast<const CashOutSimulator&>(OutsideServices::CashOut());
    }
};

TEST_F(LocalZorbitWithServiceTest, TheServiceCreditsAnAskOnce) {
    // Five credits of 2 dollars reach 10 on the last one, so a single ask is due.
    for (int i = 0; i < 5; ++i)
        Ledger().LaunchEvent(
            60, [](bool, const std::optional<RewardInCustomEvent>&) {}, LocalZorbit::kMainRewardSource);
    EXPECT_DOUBLE_EQ(Ledger().GetCash(), 10.0);
    StepSeconds(2);
    EXPECT_EQ(PropCtrl::GetTodayRewardCount(60), 1);
    EXPECT_GT(Service().Balance().Cash(), 0.0);
    // Compares the balance the game holds with the one the service keeps; they agree only after
    // the refresh has arrived.
    EXPECT_DOUBLE_EQ(ZorbitSDK::GetCash(), Service().Balance().Cash())
        << "the refresh after the answer brought the new balance";
    EXPECT_EQ(PrefsStore::GetInt(LocalZorbit::kCashStateKey), 0);
    // 30 s is longer than the wait of 20 s, so a second ask would have been allowed by then.
    StepSeconds(30);
    EXPECT_EQ(PropCtrl::GetTodayRewardCount(60), 1) << "no further ask without a new credit";
}

}  // namespace
