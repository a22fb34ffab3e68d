/*
 * Checks when the usage report with protocol 19 is sent and what it says about the user. Init
 * sends the first report and stores the new-user flag and the upload time in the prefs; a check
 * that runs on game time later compares that stored time with the clock and reports again after
 * more than eight hours. The tests step game time, move the clock or alter the prefs, then count
 * the reports in the analytics output.
 */
#include "services/CompanySDK.h"

#include "platform/outside/OutsideTestContext.h"
#include "platform/store/PrefsStore.h"

namespace {

class CompanySDKTest : public OutsideTestContext {
protected:
    CompanySDKTest() { Start(); }

    // A line without a protocol counts as 0 and is left out. The output grows during a test, so
    // the result holds the reports sent since its start.
    std::vector<nlohmann::json> Reports19() const {
        std::vector<nlohmann::json> reports;
        for (const auto& line : AnalyticsLines())
            if (line.value("protocol", 0) == 19) reports.push_back(line);
        return reports;
    }
};

// A user is reported as new when the stored flag is absent or 1 and the caller does not say it is
// an old user.
struct NewUserCase {
    const char* name;
    int storedIsNewUser;  // -1: key absent (first start ever)
    bool isOldUserWithoutCompanySDK;
    bool reportedNewUser;
};

TEST_F(CompanySDKTest, StartUpReportsNewUserAndChannelOnce) {
    const std::vector<NewUserCase> cases = {
        {"first start", -1, false, true}, {"first start of an old user", -1, true, false},
        {"later start", 0, false, false}, {"stored 1, old user", 1, true, false},
        {"stored 1", 1, false, true},
    };
    for (const NewUserCase& c : cases) {
        // Removes the flag and the upload time left by the previous case, so that -1 really means
        // an absent key.
        PrefsStore::DeleteAll();
        if (c.storedIsNewUser >= 0) PrefsStore::SetInt(CompanySDK::kIsNewUserKey, c.storedIsNewUser);
        // Reports of earlier cases are still in the output, so a case checks for one more than
        // before.
        const size_t before = Reports19().size();

        CompanySDK::Instance()->Init(c.isOldUserWithoutCompanySDK);

        const auto reports = Reports19();
        ASSERT_EQ(reports.size(), before + 1) << c.name;
        EXPECT_EQ(reports.back()["isNewUser"], c.reportedNewUser) << c.name;
        EXPECT_EQ(reports.back()["channel"], "200") << c.name;
        // The default of 1 makes a missing key fail here: Init has to store 0, so the next start
        // is not reported as new.
        EXPECT_EQ(PrefsStore::GetInt(CompanySDK::kIsNewUserKey, 1), 0) << c.name;
        EXPECT_EQ(PrefsStore::GetInt(CompanySDK::kLastUpload19TimeKey), CompanySDK::NowUtcSeconds())
            << c.name;
    }
}

TEST_F(CompanySDKTest, ObjectIsCreatedOnceAndNamedForMessages) {
    CompanySDK* sdk = CompanySDK::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(CompanySDK::Instance(), sdk);
    EXPECT_EQ(GameObject::Find("CompanySDK"), sdk->gameObject());
}

TEST_F(CompanySDKTest, ReportRepeatsAtTheFirstMinuteCheckAfterEightHours) {
    CompanySDK::Instance()->Init(false);
    // Checks run 16 s after start-up and then every 60 s: 16, 76, ..., 28756, 28816.
    StepSeconds(28812, 4.0f);
    EXPECT_EQ(Reports19().size(), 1u) << "28756 s is not more than eight hours";
    // Goes from 28812 to 28820 s, across the check of 28816 s, the first one later than 28800 s.
    StepSeconds(8, 4.0f);
    ASSERT_EQ(Reports19().size(), 2u);
    EXPECT_EQ(Reports19()[1]["isNewUser"], true) << "the new-user flag stays what start-up found";
    // The next one is eight hours after that report, at the check of 57676 s.
    StepSeconds(57672 - 28820, 4.0f);
    // The check of 57616 s comes exactly 28800 s after the report of 28816 s. That is not more
    // than eight hours, so nothing is sent until the check 60 s later.
    EXPECT_EQ(Reports19().size(), 2u);
    StepSeconds(8, 4.0f);
    EXPECT_EQ(Reports19().size(), 3u);
}

TEST_F(CompanySDKTest, FirstCheckWaitsSixteenSecondsEvenWhenTheClockJumped) {
    CompanySDK::Instance()->Init(false);
    clock->Advance(9 * 3600);  // the game's clock moved on, game time did not
    // The nine hours already make a report due, but the check itself waits for game time: nothing
    // at 15.5 s, one report by 16.5 s.
    StepSeconds(15.5, 0.5f);
    EXPECT_EQ(Reports19().size(), 1u);
    StepSeconds(1, 0.5f);
    EXPECT_EQ(Reports19().size(), 2u);
}

TEST_F(CompanySDKTest, DamagedLastUploadTimeLeadsToAReportNotACrash) {
    CompanySDK::Instance()->Init(false);
    PrefsStore::SetString(CompanySDK::kLastUpload19TimeKey, "not a number");
    StepSeconds(17, 0.5f);
    EXPECT_EQ(Reports19().size(), 2u);
    // The check stored its time at about 16 s and the test reads the clock at 17 s, hence the
    // tolerance of one second.
    EXPECT_NEAR(PrefsStore::GetInt(CompanySDK::kLastUpload19TimeKey), CompanySDK::NowUtcSeconds(), 1)
        << "the damaged time was replaced";
}

}  // namespace
