#include <limits>
#include <string>

#include "HudWorld.h"
#include "ui/TextKeys.h"

namespace {

constexpr const char* kCountdown = "TopBar/NextCoinTime";

class FreeCoins : public HudWorld {
protected:
    void StartIntervalSecondsAgo(double seconds) {
        PrefsEncoding::SaveTime(MainMenu::kFreeCoinRefreshKey, clock.clock().Now().AddSeconds(-seconds));
    }
    // Counts payments, not coins: three coins paid at once make one report.
    int FreeCoinReports() const {
        int count = 0;
        for (const auto& report : statistics->With("push_coins_get"))
            count += report.statisticsObject == "1" ? 1 : 0;
        return count;
    }
    // Fills the five characters of "$time" in the word itself, so the expected text follows the
    // language table.
    std::string CountdownFor(int seconds) const {
        std::string text = LanguageCtrl::GetWordByKey(TextKeys::kFreeIn);
        text.replace(text.find("$time"), 5, std::to_string(seconds));
        return text;
    }
};

TEST_F(FreeCoins, AwayTimePaysAtOnceThenOneCoinEveryThirtySecondsUpToForty) {
    SetCoins(10);
    StartIntervalSecondsAgo(95);
    BuildHud();
    EXPECT_EQ(wallet().curCoinAmount, 13) << "95 s away are three whole intervals";
    EXPECT_EQ(FreeCoinReports(), 1);
    // The 5 s left over from 95 are not carried on; the countdown starts again at the full 30.
    EXPECT_EQ(TextAt(kCountdown), CountdownFor(30));
    StepSeconds(1.0);
    EXPECT_EQ(TextAt(kCountdown), CountdownFor(29));

    StepSeconds(29.5);
    EXPECT_EQ(wallet().curCoinAmount, 14);
    StepSeconds(30.0);
    EXPECT_EQ(wallet().curCoinAmount, 15);

    StepSeconds(30.0 * 26);
    EXPECT_EQ(wallet().curCoinAmount, 40);
    EXPECT_EQ(TextAt(kCountdown), "") << "the countdown goes once the purse is full";
    StepSeconds(120.0);
    EXPECT_EQ(wallet().curCoinAmount, 40) << "never past forty";
    // One report for the time away, then one for each of the 27 single coins from 13 to 40.
    EXPECT_EQ(FreeCoinReports(), 1 + 27);
}

TEST_F(FreeCoins, ThirtyNineCoinsGetOneAfterTheCountdownAndTheCountdownDisappears) {
    SetCoins(39);
    BuildHud();
    EXPECT_EQ(wallet().curCoinAmount, 39) << "no interval was running, so nothing accrued";
    EXPECT_EQ(TextAt(kCountdown), CountdownFor(30));
    StepSeconds(29.0);
    EXPECT_EQ(wallet().curCoinAmount, 39);
    StepSeconds(1.5);
    EXPECT_EQ(wallet().curCoinAmount, 40);
    EXPECT_EQ(TextAt(kCountdown), "");
}

TEST_F(FreeCoins, AFullPurseHasNoCountdownUntilItDropsThenAccruesOnceFromTheStoredStart) {
    SetCoins(60);
    StartIntervalSecondsAgo(70);
    BuildHud();
    StepSeconds(5.0);
    EXPECT_EQ(wallet().curCoinAmount, 60);
    EXPECT_EQ(TextAt(kCountdown), "");
    EXPECT_EQ(FreeCoinReports(), 0);

    // 75 s since the stored start: two intervals arrive at once when the purse first drops below forty.
    SetCoins(30);
    hud->UpdateUI();
    EXPECT_EQ(wallet().curCoinAmount, 32);
    EXPECT_EQ(FreeCoinReports(), 1);

    // The accrual is once per HUD: a refresh with the interval just restarted adds nothing more.
    SetCoins(20);
    // 300 s would be worth ten coins, so an accrual that ran twice would show.
    StartIntervalSecondsAgo(300);
    hud->UpdateUI();
    EXPECT_EQ(wallet().curCoinAmount, 20);
}

TEST_F(FreeCoins, EachNewHudAppliesTheAccrualAgainAndNeverAboveForty) {
    SetCoins(35);
    BuildHud();
    DestroyHud();
    // The game was closed for an hour: 120 intervals, but only five coins fit.
    clock.clock().Advance(3600.0);
    BuildHud();
    EXPECT_EQ(wallet().curCoinAmount, 40);
    // The first HUD found no interval running and reported nothing; the single report is the
    // second HUD's payment.
    EXPECT_EQ(FreeCoinReports(), 1);
}

TEST_F(FreeCoins, ALateStepPaysEveryIntervalThatPassed) {
    SetCoins(5);
    BuildHud();
    // The game time stands still (paused) while the trusted clock runs on for 100 s.
    clock.clock().Advance(100.0);
    // A short game step is enough, because the missed intervals are worked out from the trusted
    // clock: 100 s hold three.
    StepSeconds(0.4);
    EXPECT_EQ(wallet().curCoinAmount, 5 + 3) << "the due coin and the two intervals after it";
}

// No load gives a purse below zero, but the coins the timer may still give are reckoned without
// wrapping round even on the lowest int: the purse comes up to the floor and goes on from there.
TEST_F(FreeCoins, APurseAtTheLowestIntIsPaidUpFromZeroWithoutWrapping) {
    wallet().curCoinAmount = std::numeric_limits<int>::min();
    StartIntervalSecondsAgo(95);
    BuildHud();
    EXPECT_EQ(wallet().curCoinAmount, 0);
    wallet().curCoinAmount = std::numeric_limits<int>::min();
    StepSeconds(31.0);
    EXPECT_EQ(wallet().curCoinAmount, 0);
    StepSeconds(30.0);
    EXPECT_EQ(wallet().curCoinAmount, 1);
}

TEST_F(FreeCoins, TheDeviceClockMovingBackHasNoEffect) {
    SetCoins(20);
    BuildHud();
    // Only the device's own time goes back two hours; the trusted time still moves forward.
    clock.clock().SetDevice(clock.clock().Now().AddSeconds(-7200.0));
    StepSeconds(31.0);
    EXPECT_EQ(wallet().curCoinAmount, 21);
}

}  // namespace
