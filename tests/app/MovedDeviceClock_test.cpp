#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFaketime = "/usr/bin/faketime";

struct Day {
    int loginDays = 0;
    DateTime lastLogin;
    int advertCoinOffers = 0;  // a daily allowance, 30 at each new day
};

Day ReadDay(const fs::path& dataDir) {
    Day day;
    EXPECT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(dataDir)));
    day.loginDays = PrefsStore::GetInt("login_days", 0);
    day.lastLogin = PrefsEncoding::GetTime("last_loginTime");
    day.advertCoinOffers = PrefsStore::GetInt("watchad_addcoin_remain_count", -1);
    PrefsStore::Close();
    return day;
}

int RunGame(const std::string& prefix, const fs::path& dataDir, const std::string& args = "") {
    const std::string command = prefix + " " + COINPUSHER_EXE + " --headless --frames 120 --seed 4 --data-dir " +
                                dataDir.string() + " " + args + " >/dev/null 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first start of a new save; its game day after it (a failed start reads as no day).
Day FirstStart(const std::string& prefix, const fs::path& dataDir) {
    if (RunGame(prefix, dataDir) != 0) return {};
    return ReadDay(dataDir);
}

// The device clock really moved (only this process's wall clock; the time since boot runs on): three
// days ahead or back between two starts on one machine gives no new game day and takes none back,
// whether the time service answers or is offline.
TEST(MovedDeviceClock, ThreeDaysEitherWayBetweenStartsChangeNoGameDay) {
    if (!fs::exists(kFaketime)) GTEST_SKIP() << "faketime is not installed (scripts/setup installs it)";
    struct Case {
        const char* shift;
        const char* service;
    };
    const Case cases[] = {{"+3d", "answer"}, {"-3d", "answer"}, {"+3d", "offline"}, {"-3d", "offline"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shift) + ", time service " + c.service);
        TempDirectory dir;
        const fs::path save = dir.Path() / "save";
        const std::string service = std::string("COINPUSHER_TIME_SERVICE=") + c.service;
        const Day first = FirstStart(service, save);
        ASSERT_EQ(first.loginDays, 1);

        ASSERT_EQ(RunGame(service + " FAKETIME_DONT_FAKE_MONOTONIC=1 " + kFaketime + " -f " + c.shift, save), 0);
        const Day second = ReadDay(save);
        EXPECT_EQ(second.loginDays, 1) << "a moved device clock made a new game day";
        const double hoursApart = (second.lastLogin - first.lastLogin).TotalSeconds() / 3600.0;
        EXPECT_GE(hoursApart, 0.0);
        EXPECT_LT(hoursApart, 1.0);
    }
}

// A player back after time away (--away-hours) finds the whole world that far on: a new game day when
// 22 hours have passed since the last one began, with the daily allowances back, whether the time
// service answers or is offline, and even with the device clock wound back.
TEST(MovedDeviceClock, TimeAwayBeginsANewGameDay) {
    struct Case {
        double awayHours;
        const char* service;
        const char* shift;  // faketime's device clock shift of the second start, or none
        int loginDays;
    };
    const Case cases[] = {
        {48.0, "answer", nullptr, 2},
        {48.0, "offline", nullptr, 2},
        {48.0, "answer", "-3d", 2},
        {23.0, "late", nullptr, 2},
        {20.0, "answer", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.awayHours) + " h away, time service " + c.service +
                     (c.shift ? std::string(", device clock ") + c.shift : std::string()));
        if (c.shift && !fs::exists(kFaketime)) continue;
        TempDirectory dir;
        const fs::path save = dir.Path() / "save";
        const std::string service = std::string("COINPUSHER_TIME_SERVICE=") + c.service;
        const Day first = FirstStart(service, save);
        ASSERT_EQ(first.loginDays, 1);
        // Offers used up on the first day.
        ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(save)));
        PrefsStore::SetInt("watchad_addcoin_remain_count", 4);
        PrefsStore::Close();

        std::string prefix = service;
        if (c.shift) prefix += std::string(" FAKETIME_DONT_FAKE_MONOTONIC=1 ") + kFaketime + " -f " + c.shift;
        ASSERT_EQ(RunGame(prefix, save, "--away-hours " + std::to_string(c.awayHours)), 0);
        const Day second = ReadDay(save);
        EXPECT_EQ(second.loginDays, c.loginDays);
        EXPECT_EQ(second.advertCoinOffers, c.loginDays > 1 ? 30 : 4);
        const double hoursApart = (second.lastLogin - first.lastLogin).TotalSeconds() / 3600.0;
        EXPECT_GE(hoursApart, c.awayHours);
        EXPECT_LT(hoursApart, c.awayHours + 1.0);
    }
}

}  // namespace
