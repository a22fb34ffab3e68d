/*
 * Plays whole starts of the game core on a fake clock, a memory store and scripted services, then
 * checks the recorded reports, the store, the log and the active scene. Scripted answers, stored
 * values and settings that the start itself should meet are put in place before StartGame.
 * RunSeconds moves time together with frames, while clock().Advance jumps the clock without
 * running a frame, so tests of periodic checks run frames after a jump. Second starts are imitated
 * by copying the store's disk out of one context and handing it to the next, after the first has
 * been destroyed.
 */
#include "core/GameMain.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreTestContext.h"
#include "ads/AdCtrl.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/outside/Settings.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"

namespace {

std::string ActiveScene() {
    return SceneManager::GetActiveScene().name;
}

// Two attribution calls happen in the service set-up: the cash-out start and the money-user decision.
constexpr int kSetUpUserTypeCalls = 2;

TEST(GameMainStart, FirstStartReportsOnceAndOpensTheBoard) {
    CoreTestContext context;
    context.StartGame();
    context.Step();

    // An assertion, not an expectation, because the next line dereferences the instance.
    ASSERT_NE(GameMain::s_Instance, nullptr);
    EXPECT_EQ(GameMain::s_Instance->initState, 1);
    EXPECT_FALSE(GameMain::StartupFailed());
    EXPECT_EQ(ActiveScene(), InitScene::themeDataList[0].sceneName);
    // The root and the advert object outlive the first scene.
    EXPECT_NE(GameObject::Find("GameMain"), nullptr);
    EXPECT_NE(GameObject::Find("adctrl"), nullptr);
    EXPECT_NE(AdCtrl::instance, nullptr);

    const auto enter = context.statistics().With("push_enter");
    // The size is asserted first since indexing an empty result would be undefined behaviour; it
    // also proves that the report was sent once.
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].statisticsObject, "0");
    EXPECT_EQ(enter[0].funId, 2356);
    const auto grant = context.statistics().With("push_coins_get");
    ASSERT_EQ(grant.size(), 1u);
    EXPECT_EQ(grant[0].statisticsObject, "4");
    EXPECT_EQ(PrefsStore::GetInt("first_get_money"), 1);
    EXPECT_EQ(context.statistics().Count("next_time"), 0) << "login day 1";
    // The shipped scenes and tables build without a complaint.
    EXPECT_EQ(context.Logged(Debug::Level::Error), std::vector<std::string>{});
    // Comparing with an empty list, rather than checking the size, makes a failure print the
    // offending lines.
    EXPECT_EQ(context.Logged(Debug::Level::Warning), std::vector<std::string>{});
}

TEST(GameMainStart, LaterStartDoesNotReportTheFirstLaunchGrant) {
    // Declared outside the block so that it outlives the first context, which must be gone before
    // the second is built: both reset the same process-wide controllers.
    std::shared_ptr<MemoryPrefsBackend::Data> disk;
    {
        CoreTestContext first;
        first.StartGame();
        first.Step(2);
        // A copy of the data, not a share of the first context's disk, so nothing done while that
        // context goes down can alter what the second start finds.
        disk = std::make_shared<MemoryPrefsBackend::Data>(first.disk());
    }
    CoreTestContext::Options options;
    options.disk = disk;
    CoreTestContext second(options);
    second.StartGame();
    second.Step();
    // The second context has its own recorder, so this counts the second start alone: entering is
    // reported again, the grant is not.
    EXPECT_EQ(second.statistics().Count("push_enter"), 1);
    EXPECT_EQ(second.statistics().Count("push_coins_get"), 0);
}

TEST(GameMainStart, ReturningHomeNeitherReinitialisesNorDuplicatesTheDayCheck) {
    CoreTestContext context;
    context.StartGame();
    context.Step();
    // The addresses are kept so that the return home can be shown to reuse the same objects rather
    // than build equal new ones.
    GameMain* root = GameMain::s_Instance;
    CoinCtrl* wallet = CoinCtrl::sInstance;

    // Every day check ends with one durable save; count them over two minutes.
    auto savesInTwoMinutes = [&] {
        const int before = context.disk().flushCount;
        context.RunSeconds(120.0);
        return context.disk().flushCount - before;
    };
    // One check a minute gives two saves in 120 seconds. A second timer started by the return home
    // would raise the later count to four.
    const int savesBefore = savesInTwoMinutes();
    EXPECT_EQ(savesBefore, 2);

    // Loads the first scene again while the surviving root is still alive, the situation in which
    // a second root or a second set-up could arise.
    SceneManager::LoadScene("Init");
    context.Step(3);
    EXPECT_EQ(GameMain::s_Instance, root);
    EXPECT_EQ(CoinCtrl::sInstance, wallet);
    EXPECT_EQ(GameObject::Find("GameMain"), root->gameObject());
    EXPECT_EQ(context.statistics().Count("push_enter"), 1);
    EXPECT_EQ(ActiveScene(), InitScene::themeDataList[0].sceneName) << "the scene choice still runs";
    EXPECT_EQ(savesInTwoMinutes(), savesBefore);
}

TEST(GameMainStart, ABrokenTableStopsTheStartWithItsPlace) {
    CoreTestContext::Options options;
    options.replacedTables["DazoZeva_Zorbit"] = "Zorbit_bad_value.json";
    CoreTestContext context(options);
    context.StartGame();
    // A full second, not one frame, so that work wrongly carried on after the failure would have
    // time to show.
    context.RunSeconds(1.0);

    EXPECT_TRUE(GameMain::StartupFailed());
    EXPECT_EQ(GameMain::StartupError(),
              "table DazoZeva_Zorbit, row 2 (id 3), field \"value\": not a number: \"abc\"");
    // Exactly one line after about sixty frames shows that the failure is logged when it happens
    // and not again on later frames.
    EXPECT_EQ(context.CountLogged(Debug::Level::Error, "DazoZeva_Zorbit, row 2 (id 3)"), 1);
    // Nothing after the failure ran: no services, no reports, no board.
    EXPECT_TRUE(context.statistics().reports.empty());
    EXPECT_EQ(context.statistics().initCount, 0);
    EXPECT_EQ(GameObject::Find("adctrl"), nullptr);
    EXPECT_EQ(ActiveScene(), "Init");
    EXPECT_TRUE(context.disk().values.empty()) << "nothing of the failed start is kept";
    EXPECT_EQ(context.disk().applyCount, 0);
}

TEST(GameMainStart, SecretsNeverReachTheLog) {
    CoreTestContext context;
    // The four values differ but share the text SECRETVALUE, so a single search finds any of them.
    // They are set before the start so that it runs with them.
    Settings::Override("PRO_KEY", "PROKEYSECRETVALUE1234567");
    Settings::Override("ACCESS_KEY", "ACCESSKEYSECRETVALUE123456789012");
    Settings::Override("ZORBIT_KEY", "ZORBITKEYSECRETVALUE12345");
    Settings::Override("ZORBIT_SECRET", "ZORBITSECRETSECRETVALUE123456789");
    // Verbose logging makes the log as full as possible for the search; it is a static switch, so
    // it is turned off again before the checks.
    Debug::SetVerbose(true);
    context.StartGame();
    context.RunSeconds(2.0);
    Debug::SetVerbose(false);
    // All three levels are searched, since a value could slip into an ordinary information line as
    // well as into an error.
    for (Debug::Level level : {Debug::Level::Info, Debug::Level::Warning, Debug::Level::Error}) {
        for (const std::string& line : context.Logged(level)) {
            EXPECT_EQ(line.find("SECRETVALUE"), std::string::npos) << line;
        }
    }
}

// ---- The money-user decision ----------------------------------------------------------------------

class ChannelRecheck : public ::testing::Test {
protected:
    // The context is a member and so is built before SetUp runs; its reset of the game's statics
    // therefore cannot wipe the hook set here.
    void SetUp() override {
        GameMain::onMoneyUserFound = [this] { ++hudRefreshes; };
    }
    // Leaves only the repeated checks: a total of two calls gives 0, a total of nine gives 7.
    // Meaningful only once the start has made its two calls.
    int ChecksSoFar() { return context.attribution().userTypeCalls - kSetUpUserTypeCalls; }

    CoreTestContext context;
    int hudRefreshes = 0;
};

TEST(ChannelRecheckLate, MoneyUserThreeSecondsLaterIsFoundOnTheSeventhCheck) {
    for (int ordinaryType : {8, -1}) {
        SCOPED_TRACE(ordinaryType);
        CoreTestContext context;  // a fresh start for each ordinary answer
        int refreshes = 0;
        // The answer depends on game time, so it changes by itself while frames run. The loop
        // variable is captured by value.
        context.attribution().userType = [ordinaryType] { return Time::time() < 3.0f ? ordinaryType : 3; };
        context.StartGame();
        // The board's HUD takes the hook when it loads; count in its place from then on.
        context.Step(5);
        GameMain::onMoneyUserFound = [&refreshes] { ++refreshes; };
        EXPECT_FALSE(GameMain::IsMoneyModel());
        context.RunSeconds(10.0);
        EXPECT_TRUE(GameMain::IsMoneyModel());
        // Ten seconds leave room for about twenty checks, so a count of seven also proves that
        // they stop once the money user is found.
        EXPECT_EQ(context.attribution().userTypeCalls - kSetUpUserTypeCalls, 7);
        EXPECT_EQ(refreshes, 1);
    }
}

// The board's HUD is up long before the late answer; it shows the money buttons the moment it comes.
TEST(ChannelRecheckLate, TheBoardsHudShowsTheMoneyButtonsAtOnce) {
    CoreTestContext context;
    context.attribution().userType = [] { return Time::time() < 3.0f ? 8 : 3; };
    context.StartGame();
    context.RunSeconds(1.0);
    ASSERT_NE(MainMenu::sInstance, nullptr);
    // The same button object is looked at before and after the switch, so the HUD must change in
    // place, without the scene being loaded again.
    const Button* redeem = MainMenu::sInstance->redeemBtn.Get();
    ASSERT_NE(redeem, nullptr);
    EXPECT_FALSE(redeem->gameObject()->activeSelf());
    // Brings the total to ten seconds, well past the change of answer at three.
    context.RunSeconds(9.0);
    EXPECT_TRUE(GameMain::IsMoneyModel());
    EXPECT_TRUE(redeem->gameObject()->activeSelf()) << "the HUD shows the cash-out button at once";
}

TEST_F(ChannelRecheck, AnOrdinaryUserIsAskedOneHundredAndOneTimes) {
    context.attribution().userType = [] { return 8; };
    context.StartGame();
    // With a check at 0 and then every 0.5 seconds, the hundredth falls at 49.5 seconds and the
    // last at 50.0. The two runs end just before and just after that last one, at 49.9 and 50.1.
    context.RunSeconds(49.9);
    EXPECT_EQ(ChecksSoFar(), 100);
    context.RunSeconds(0.2);
    EXPECT_EQ(ChecksSoFar(), 101);
    // Thirty seconds would hold sixty more checks if the number were not limited.
    context.RunSeconds(30.0);
    EXPECT_EQ(ChecksSoFar(), 101);
    EXPECT_FALSE(GameMain::IsMoneyModel());
    EXPECT_EQ(hudRefreshes, 0);
}

TEST_F(ChannelRecheck, AMoneyUserAtStartNeedsNoRecheck) {
    context.attribution().userType = [] { return 3; };
    context.StartGame();
    // Read straight after StartGame with no further frames: the decision belongs to the set-up,
    // not to the repeated checks.
    EXPECT_TRUE(GameMain::IsMoneyModel());
    context.RunSeconds(5.0);
    EXPECT_EQ(ChecksSoFar(), 0);
    EXPECT_EQ(hudRefreshes, 0);

    // UpdateChannel follows the service both ways.
    context.attribution().userType = [] { return -1; };
    // Called directly because no repeated check is running that would pick up the new answer.
    GameMain::s_Instance->UpdateChannel();
    EXPECT_FALSE(GameMain::IsMoneyModel());
}

// ---- Reports of a running game --------------------------------------------------------------------

// The stay is game time: a device clock the player moves meanwhile neither stretches nor hides it.
TEST(GameMainFocus, OnlineTimeIsReportedInWholeMinutesFromAMinuteOn) {
    struct Case {
        double seconds;
        const char* minutes;       // nullptr: no report
        double deviceHours = 0.0;  // the device clock moved by this much during the stay
    };
    // Minutes are rounded down: 125 seconds give "2", and 59.9 seconds give no report rather than
    // "0". If the device clock were used, 90 seconds with a shift of +5 hours would read as 301
    // minutes, and with -5 hours as a negative stay.
    const Case cases[] = {{59.0, nullptr}, {59.9, nullptr},  {60.0, "1"},       {125.0, "2"},
                          {3600.0, "60"},  {90.0, "1", 5.0}, {90.0, "1", -5.0}, {30.0, nullptr, 5.0}};
    CoreTestContext context;
    context.StartGame();
    context.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, device moved " << c.deviceHours << " h");
        // One context serves all the cases and its reports pile up, so each case compares with the
        // count before it.
        const int before = context.statistics().Count("push_online");
        // Gaining focus begins the stay and losing it ends and reports it; the clock must move
        // between the two.
        context.engine().SetFocus(true);
        context.clock().Advance(c.seconds);
        context.clock().SetDevice(TrustedClock::DeviceNow().AddSeconds(c.deviceHours * 3600.0));
        context.engine().SetFocus(false);
        const auto reports = context.statistics().With("push_online");
        ASSERT_EQ(static_cast<int>(reports.size()) - before, c.minutes ? 1 : 0);
        // The null check matters: a std::string must not be compared with a null pointer.
        if (c.minutes) {
            EXPECT_EQ(reports.back().statisticsObject, c.minutes);
        }
    }
}

TEST(GameMainFocus, LosingFocusBeforeEverGainingItReportsNothing) {
    CoreTestContext context;
    context.StartGame();
    // Over eight minutes, long enough for a report if the stay were measured from the start of the
    // game instead of from gaining focus.
    context.clock().Advance(500.0);
    context.engine().SetFocus(false);
    EXPECT_EQ(context.statistics().Count("push_online"), 0);
}

TEST(GameMainReports, EntriesFromTheCrossPromotionDialogAreCounted) {
    CoreTestContext context;
    context.StartGame();
    GameMain::s_Instance->OnEnterGameByRecommenDialog();
    GameMain::s_Instance->OnEnterGameByRecommenDialog();
    const auto entries = context.statistics().With("vovirevo_recommand_push");
    ASSERT_EQ(entries.size(), 2u);
    // The report carries the running total as text, so the second entry says "2"; the same total
    // is kept in the store.
    EXPECT_EQ(entries[1].statisticsObject, "2");
    EXPECT_EQ(PrefsStore::GetInt("game_recommand"), 2);
}

// The second-day reports, by when login day 2 begins relative to day 1 (08:00).
class SecondDay : public ::testing::Test {
protected:
    void StartDayOne(int year, int month, int day) {
        // Set before the start, because the first day check fixes the time from which login day 1
        // is counted.
        context.clock().Set(DateTime::FromParts(year, month, day, 8, 0));
        context.StartGame();
        context.Step();
    }
    // The next one-minute check after the clock jumps.
    void JumpHours(double hours) {
        // The jump itself runs no frame. The 61 seconds that follow are sure to contain a
        // one-minute check, wherever in its minute the timer stands.
        context.clock().Advance(hours * 3600.0);
        context.RunSeconds(61.0);
    }
    int Count(const char* code) { return context.statistics().Count(code); }

    CoreTestContext context;
};

TEST_F(SecondDay, NextCalendarDaySendsTheReportsOnce) {
    // Stored before the start so that both values are in place when the day check decides which
    // next-day reports to send.
    PrefsStore::SetInt("ad_play_counts", 10);
    PrefsStore::SetInt("user_has_pay_goods", 1);
    StartDayOne(2026, 3, 2);
    JumpHours(24.0);
    EXPECT_EQ(Count("second_day"), 1);
    EXPECT_EQ(Count("video_nextday"), 1);
    EXPECT_EQ(Count("money_nextday"), 1);
    EXPECT_EQ(Count("level_nextday"), 0) << "board level 1";
    EXPECT_EQ(Count("next_time"), 1);
    // The whole list is compared, which rules out a repeated event as well as an unexpected one.
    EXPECT_EQ(context.attribution().events, std::vector<std::string>{"next_day"});

    // The flag lasts one check only.
    context.RunSeconds(180.0);
    EXPECT_FALSE(PropCtrl::s_SecondDay);
    EXPECT_EQ(Count("second_day"), 1);
}

TEST_F(SecondDay, ThreeCalendarDaysLaterNothingIsReportedWhilePlaying) {
    StartDayOne(2026, 3, 2);
    JumpHours(72.0);
    // Login days count days on which the game was played, so a gap of three calendar days still
    // moves the number by one only.
    EXPECT_EQ(PropCtrl::s_LoginDays, 2);
    EXPECT_EQ(Count("second_day"), 0);
    EXPECT_EQ(Count("next_time"), 0) << "the return is reported at the next start";
    EXPECT_TRUE(context.attribution().events.empty());
}

TEST_F(SecondDay, NewYearsDayFollowsNewYearsEve) {
    StartDayOne(2026, 12, 31);
    // From 08:00 on 31 December this reaches 07:00 on 1 January: less than 24 hours, with both the
    // year and the day of the year changing, yet still the next calendar day.
    JumpHours(23.0);
    EXPECT_EQ(Count("second_day"), 1);
}

// A second start of the game, some hours after the first one at 08:00.
TEST(SecondDayAtStart, TheReturnIsReportedAtStartAndTheSecondDayOnlyOnTheNextCalendarDay) {
    struct Case {
        double hoursLater;
        int secondDay;
        int nextTime;
    };
    // Five hours later is 13:00 on the same day, so nothing is sent. 25 hours is 09:00 the next
    // day, which is both a return and the second day. 73 hours is 09:00 three days on, a return
    // only.
    const Case cases[] = {{5.0, 0, 0}, {25.0, 1, 1}, {73.0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursLater);
        std::shared_ptr<MemoryPrefsBackend::Data> disk;
        {
            CoreTestContext first;
            first.clock().Set(DateTime::FromParts(2026, 3, 2, 8, 0));
            first.StartGame();
            first.Step(2);
            disk = std::make_shared<MemoryPrefsBackend::Data>(first.disk());
        }
        CoreTestContext::Options options;
        options.disk = disk;
        CoreTestContext second(options);
        // A new context begins at its own fixed time, so the clock has to be put forward before
        // the start reads it.
        second.clock().Set(DateTime::FromParts(2026, 3, 2, 8, 0).AddSeconds(c.hoursLater * 3600.0));
        second.StartGame();
        second.RunSeconds(61.0);
        EXPECT_EQ(second.statistics().Count("second_day"), c.secondDay);
        EXPECT_EQ(second.statistics().Count("next_time"), c.nextTime);
    }
}

}  // namespace
