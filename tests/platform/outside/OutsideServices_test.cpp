/*
 * Runs the services behind OutsideServices inside a stepping engine, wired together by settings,
 * game time and messages to named objects. A test overrides settings first, then calls Start,
 * which configures the services, and then InitCashOut if it needs the cash-out service. Requests
 * are answered during later frames, so tests step the engine and read what a MessageRecorder of
 * the addressed name has collected. The services are shared by the whole process, and the base
 * fixture shuts them down after each test.
 */
#include "platform/outside/OutsideServices.h"

#include <cstdlib>
#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/outside/CashOutSimulator.h"
#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/MessageRecorder.h"
#include "platform/outside/OutsideTestContext.h"
#include "platform/outside/StatisticsSimulator.h"

namespace {

class OutsideServicesTest : public OutsideTestContext {
protected:
    // The value the shipped reward table gives the event number, in dollars or points.
    double TableValue(int id) {
        // Amounts are read from the shipped table, so a change of a reward there does not break
        // these tests. A missing row fails the test and yields 0.
        std::ifstream in(COINPUSHER_SOURCE_DIR "/assets/JsonFile/DazoZeva_Zorbit.json");
        for (const auto& row : nlohmann::json::parse(in))
            if (row["id"] == id) return row["value"].get<double>();
        ADD_FAILURE() << "no row " << id;
        return 0;
    }
    void InitCashOut() {
        OutsideServices::CashOut().Init("535", "527", 603, 8, "k", "s", false, false, "k", "s");
    }
};

TEST_F(OutsideServicesTest, CashOutAnswersComeByMessageAfterTheLatency) {
    Settings::Override("CASHOUT_LATENCY_SECONDS", 0.5);
    Start();
    // Answers are addressed by object name, so the recorder is created before any request is made.
    auto* zorbit = MessageRecorder::Create("ZorbitSDK", {"OnLaunchEventFinish", "OnUpdateUserInfoFinish"});
    InitCashOut();
    Step();
    const double asked = Time::timeAsDouble();
    OutsideServices::CashOut().LaunchEvent(60, "ZorbitSDK", "OnLaunchEventFinish");
    OutsideServices::CashOut().LaunchEvent(69, "ZorbitSDK", "OnLaunchEventFinish");

    // Thirty frames of 1/60 s only come close to 0.5 in floating point. The small tolerance ends
    // the loop on the right frame, and each frame before that is checked for an early answer.
    while (Time::timeAsDouble() < asked + 0.5 - 1e-4) {
        Step();
        ASSERT_TRUE(zorbit->received.empty())
            << "answered early, at " << Time::timeAsDouble() - asked << " s";
    }
    Step();  // sent at the end of the frame the latency ran out, delivered at the start of the next
    ASSERT_EQ(zorbit->received.size(), 2u);
    EXPECT_EQ(zorbit->received[0].text, "60,4," + CashOutSimulator::FormatDecimal(TableValue(60)));
    // Points are written as a whole number, hence the cast before comparing.
    EXPECT_EQ(zorbit->received[1].text, "69,5," + std::to_string(static_cast<int>(TableValue(69))));
    EXPECT_GE(zorbit->received[0].time, asked + 0.5 - 1e-4);
}

TEST_F(OutsideServicesTest, FailureSettingAnswersZeroAndGettersUnknown) {
    Settings::Override("CASHOUT_FAIL_EVERY", 1);
    Start();
    auto* zorbit = MessageRecorder::Create("ZorbitSDK", {"OnLaunchEventFinish", "OnUpdateUserInfoFinish"});
    InitCashOut();
    OutsideServices::CashOut().UpdateUserInfo("ZorbitSDK", "OnUpdateUserInfoFinish");
    OutsideServices::CashOut().LaunchEvent(60, "ZorbitSDK", "OnLaunchEventFinish");
    // The latency is left at its default here, so this wait relies on that being shorter than one
    // second.
    StepSeconds(1);
    ASSERT_EQ(zorbit->received.size(), 2u);
    EXPECT_EQ(zorbit->received[0].text, "0");
    EXPECT_EQ(zorbit->received[1].text, "0");
    EXPECT_EQ(OutsideServices::CashOut().GetCash(), "-1");
}

TEST_F(OutsideServicesTest, NetworkSettingTakesTheCashOutServiceDown) {
    Settings::Override("NETWORK_REACHABLE", false);
    Start();
    auto* zorbit = MessageRecorder::Create("ZorbitSDK", {"OnUpdateUserInfoFinish"});
    InitCashOut();
    // The same setting feeds the device's own answer and the cash-out service, so the two cannot
    // disagree about the network.
    EXPECT_FALSE(OutsideServices::Device().IsNetworkReachable());
    OutsideServices::CashOut().UpdateUserInfo("ZorbitSDK", "OnUpdateUserInfoFinish");
    StepSeconds(1);
    ASSERT_EQ(zorbit->received.size(), 1u);
    EXPECT_EQ(zorbit->received[0].text, "0");
}

TEST_F(OutsideServicesTest, AnswersStillComeAfterThePumpObjectWasDestroyed) {
    Start();
    auto* zorbit = MessageRecorder::Create("ZorbitSDK", {"OnUpdateUserInfoFinish"});
    InitCashOut();
    Step();
    GameObject* pump = GameObject::Find("OutsideServices");
    ASSERT_NE(pump, nullptr);
    Object::Destroy(pump);
    // The request follows a frame after the destroy, so its answer cannot lean on the destroyed
    // object.
    Step();
    OutsideServices::CashOut().UpdateUserInfo("ZorbitSDK", "OnUpdateUserInfoFinish");
    StepSeconds(1);
    ASSERT_EQ(zorbit->received.size(), 1u);
    EXPECT_EQ(zorbit->received[0].text, "1");
}

TEST_F(OutsideServicesTest, BalanceLivesInItsOwnFileNotInTheStore) {
    Start();
    MessageRecorder::Create("ZorbitSDK", {"OnLaunchEventFinish"});
    InitCashOut();
    OutsideServices::CashOut().LaunchEvent(60, "ZorbitSDK", "OnLaunchEventFinish");
    StepSeconds(1);
    // The store commits on each frame stepped above, so a value written by the service would have
    // arrived here by now.
    EXPECT_TRUE(storeData->values.empty()) << "the service wrote to the game's store";
    EXPECT_FALSE(PrefsStore::HasKey("cashMicros"));

    // A restart of the service (the next run) finds the balance again.
    OutsideServices::Shutdown();
    // Configuring on the same directory is what lets the new service find the saved account.
    OutsideServices::Configure(dir);
    // A new name keeps this recorder apart from the first one, which still exists in the engine.
    auto* zorbit = MessageRecorder::Create("Zorbit2", {"OnUpdateUserInfoFinish"});
    InitCashOut();
    // The getters know nothing after a restart until a refresh has been answered, even though the
    // balance is already in the file.
    OutsideServices::CashOut().UpdateUserInfo("Zorbit2", "OnUpdateUserInfoFinish");
    StepSeconds(1);
    ASSERT_EQ(zorbit->received.size(), 1u);
    EXPECT_EQ(OutsideServices::CashOut().GetCash(), CashOutSimulator::FormatDecimal(TableValue(60)));
}

struct UserTypeCase {
    const char* name;
    nlohmann::json userType;  // null: default
    double switchIn;          // seconds from now; below 0: no switch set
    int atStart;
    int after10s;
};

TEST_F(OutsideServicesTest, UserTypeFollowsTheSettingsAndGameTime) {
    const std::vector<UserTypeCase> cases = {
        {"default ordinary", nullptr, -1, 8, 8},
        {"money from the start", 2, -1, 2, 2},
        {"switches after 5 s", nullptr, 5, 8, 1},
        {"unknown user switches", -1, 5, -1, 1},
    };
    for (const UserTypeCase& c : cases) {
        // Removes the overrides of the previous case. The declarations are made anew before
        // anything is overridden, and Configure comes last so that the service picks up the
        // values.
        Settings::Reset();
        OutsideServices::DeclareSettings();
        if (!c.userType.is_null()) Settings::Override("ATTRIBUTION_USER_TYPE", c.userType);
        // The switch counts game time since the start of the run.
        if (c.switchIn >= 0)
            Settings::Override("ATTRIBUTION_MONEY_AFTER_SECONDS", Time::timeAsDouble() + c.switchIn);
        OutsideServices::Configure(dir);
        EXPECT_EQ(OutsideServices::Attribution().GetUserType(), c.atStart) << c.name;
        // Stops at 4.9 s, just short of the switch at 5 s; the next step goes on to 10 s.
        StepSeconds(4.9);
        EXPECT_EQ(OutsideServices::Attribution().GetUserType(), c.atStart) << c.name;
        StepSeconds(5.1);
        EXPECT_EQ(OutsideServices::Attribution().GetUserType(), c.after10s) << c.name;
    }
}

TEST_F(OutsideServicesTest, EnvironmentOverridesTheUserType) {
    ::setenv("COINPUSHER_ATTRIBUTION_USER_TYPE", "3", 1);
    Start();
    // The result is kept in a local so that the variable can be removed from the process before
    // the check, and later tests do not see it.
    const int userType = OutsideServices::Attribution().GetUserType();
    ::unsetenv("COINPUSHER_ATTRIBUTION_USER_TYPE");
    EXPECT_EQ(userType, 3);
}

TEST_F(OutsideServicesTest, ReportsGoToTheDataDirectoryOnceConfigured) {
    OutsideServices::Statistics().Upload19Statistics(true, "200");  // before Configure: dropped
    Start();
    OutsideServices::Statistics().Upload19Statistics(false, "200");
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    // The dropped report said true and the kept one false, so this shows which of the two reached
    // the file.
    EXPECT_EQ(lines[0]["isNewUser"], false);
}

TEST_F(OutsideServicesTest, InstalledDoublesReplaceTheSimulatorsUntilShutdown) {
    Start();
    auto device = std::make_unique<DeviceSimulator>(false);
    // Ownership passes to OutsideServices on install. The raw pointer serves only to compare
    // addresses and is not used after Shutdown.
    DeviceSimulator* double_ = device.get();
    OutsideServices::InstallDevice(std::move(device));
    EXPECT_EQ(&OutsideServices::Device(), double_);
    OutsideServices::Shutdown();
    EXPECT_TRUE(OutsideServices::Device().IsNetworkReachable());
}

}  // namespace
