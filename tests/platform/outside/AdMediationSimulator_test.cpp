/*
 * Tests the simulated advert network from loading to closing, by comparing the events it sends
 * with the expected sequences. Most tests run it without an engine: the fixture supplies the clock
 * and the fill draws, and events arrive only when the simulator is pumped. The overlay tests run a
 * real engine and pump after each frame, so that the on-screen countdown and buttons take part.
 * The last test covers how settings become a configuration.
 */
#include "platform/outside/AdMediationSimulator.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/clock/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/outside/AdOverlay.h"
#include "platform/outside/OutsideTestContext.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

// The time is the fixture's clock at delivery, so tests can measure how long after a show an event
// came.
struct Heard {
    AdEvent event;
    std::string unit;
    double time;
};

// A simulator driven by a hand-held clock and a scripted fill draw, pumped directly: no engine needed.
class AdSimulatorTest : public ::testing::Test {
protected:
    // Builds a fresh simulator each time, so a test may call it repeatedly with different
    // configurations. The callbacks capture this and read now and draws when called, which lets
    // tests change both afterwards.
    void Make(AdMediationSimulator::Config config) {
        config.showOverlay = false;
        AdMediationSimulator::Links links;
        links.gameTime = [this] { return now; };
        links.draw = [this] {
            // An empty queue gives 0, which counts as a fill here, so tests that do not care about
            // fill leave draws alone.
            const float value = draws.empty() ? 0.0f : draws.front();
            if (!draws.empty()) draws.pop_front();
            return value;
        };
        sim = std::make_unique<AdMediationSimulator>(config, links);
        sim->Initialize();
        sim->Subscribe([this](AdEvent event, const std::string& unit) {
            heard.push_back({event, unit, now});
        });
    }
    // Advances the clock in frames of 1/60 s, pumping each one.
    void Run(double seconds) {
        const double until = now + seconds;
        // The small margin absorbs rounding from adding 1/60 repeatedly; without it a sum just
        // short of the target would cost one extra frame.
        while (now < until - 1e-9) {
            now += 1.0 / 60.0;
            sim->Pump(now);
        }
    }
    std::vector<AdEvent> Events() const {
        std::vector<AdEvent> events;
        for (const Heard& h : heard)
            events.push_back(h.event);
        return events;
    }

    double now = 0;
    std::deque<float> draws;
    std::unique_ptr<AdMediationSimulator> sim;
    std::vector<Heard> heard;
};

TEST_F(AdSimulatorTest, UnitsLoadAfterTheDelayAndFillByTheDraw) {
    AdMediationSimulator::Config config;
    config.fillRate = 0.5;
    config.loadSeconds = 2;
    Make(config);
    // A load is filled when its draw lies below the rate: 0.7 misses 0.5 and 0.2 passes. A third
    // load would take the fallback value 0.
    draws = {0.7f, 0.2f};  // the first load finds no fill, the second does

    sim->LoadRewardedAd("r1");
    // 1.9 s is still short of the 2 s delay; the next 0.2 s crosses it.
    Run(1.9);
    EXPECT_TRUE(heard.empty());
    Run(0.2);
    ASSERT_EQ(Events(), std::vector<AdEvent>{AdEvent::RewardedLoadFailed});
    EXPECT_EQ(heard[0].unit, "r1");
    EXPECT_FALSE(sim->IsRewardedAdReady("r1"));

    sim->LoadRewardedAd("r1");
    sim->LoadRewardedAd("r1");  // already loading: no second load, no second draw
    Run(2.1);
    EXPECT_EQ(Events(), (std::vector<AdEvent>{AdEvent::RewardedLoadFailed, AdEvent::RewardedLoaded}));
    EXPECT_TRUE(sim->IsRewardedAdReady("r1"));
    // The two forms are separate units even under one id.
    EXPECT_FALSE(sim->IsInterstitialReady("r1"));
}

TEST_F(AdSimulatorTest, NothingLoadsBeforeTheNetworkStartsAndAnUnloadedShowFails) {
    // Built by hand because Make would call Initialize, and this test needs a simulator on which
    // it was never called.
    sim =
        std::make_unique<AdMediationSimulator>(AdMediationSimulator::Config{.showOverlay = false},
                                               AdMediationSimulator::Links{[this] { return now; }, nullptr});
    sim->Subscribe([this](AdEvent event, const std::string& unit) { heard.push_back({event, unit, now}); });
    sim->LoadInterstitial("i1");
    sim->ShowRewardedAd("r1");
    EXPECT_TRUE(heard.empty()) << "events wait for the pump";
    Run(0.02);
    EXPECT_EQ(Events(),
              (std::vector<AdEvent>{AdEvent::InterstitialLoadFailed, AdEvent::RewardedDisplayFailed}));
}

struct OutcomeCase {
    const char* name;
    AdMediationSimulator::Outcome outcome;
    bool rewarded;
    std::vector<AdEvent> events;
    // The player case has none either: the video runs to its reward and then waits for a close
    // that this test never presses.
    double hiddenAfter;  // seconds after the show; < 0: no hidden event
};

TEST_F(AdSimulatorTest, AShownAdvertEndsAsTheOutcomeSays) {
    using O = AdMediationSimulator::Outcome;
    using E = AdEvent;
    const std::vector<OutcomeCase> cases = {
        {"complete video",
         O::Complete,
         true,
         {E::RewardedDisplayed, E::RewardedReceivedReward, E::RewardedHidden},
         10},
        {"complete interstitial", O::Complete, false, {E::InterstitialDisplayed, E::InterstitialHidden}, 4},
        {"early video", O::CloseEarly, true, {E::RewardedDisplayed, E::RewardedHidden}, 5},
        {"failing video", O::Fail, true, {E::RewardedDisplayFailed}, -1},
        {"failing interstitial", O::Fail, false, {E::InterstitialDisplayFailed}, -1},
        {"player video", O::Player, true, {E::RewardedDisplayed, E::RewardedReceivedReward}, -1},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // The clock goes back to zero before Make, so the new simulator never sees time run
        // backwards.
        now = 0;
        AdMediationSimulator::Config config;
        config.loadSeconds = 1;
        config.rewardedSeconds = 10;
        config.interstitialSeconds = 4;
        config.outcome = c.outcome;
        Make(config);
        if (c.rewarded)
            sim->LoadRewardedAd("u");
        else
            sim->LoadInterstitial("u");
        // Just past the 1 s load delay. The loaded event is then cleared so that the expected
        // lists begin with the show.
        Run(1.05);
        heard.clear();
        const double shownAt = now;
        if (c.rewarded)
            sim->ShowRewardedAd("u");
        else
            sim->ShowInterstitial("u");
        // A shown advert is used up, whatever comes of it.
        EXPECT_FALSE(c.rewarded ? sim->IsRewardedAdReady("u") : sim->IsInterstitialReady("u"));
        // Longer than the longest advert of 10 s, so an event that comes too late or twice would
        // also be caught.
        Run(12);
        EXPECT_EQ(Events(), c.events);
        if (c.hiddenAfter >= 0) {
            // The tolerance is three frames of 1/60 s, as events are delivered only at a pump.
            EXPECT_NEAR(heard.back().time - shownAt, c.hiddenAfter, 0.05);
            EXPECT_FALSE(sim->IsShowingAd());
        }
    }
}

TEST_F(AdSimulatorTest, ClosingEarlyGivesNoRewardAndClosingAfterTheEndKeepsIt) {
    AdMediationSimulator::Config config;
    config.loadSeconds = 0;
    config.rewardedSeconds = 6;
    config.outcome = AdMediationSimulator::Outcome::Player;
    Make(config);

    sim->LoadRewardedAd("u");
    Run(0.05);
    sim->ShowRewardedAd("u");
    // Half of the 6 s video, so the reward has not been earned when it is closed.
    Run(3);
    // A tap on the advert reports a click and leaves it open; the separate close press ends it.
    sim->PressAdvert();
    sim->PressClose();
    Run(0.05);
    EXPECT_EQ(Events(), (std::vector<AdEvent>{AdEvent::RewardedLoaded, AdEvent::RewardedDisplayed,
                                              AdEvent::RewardedClicked, AdEvent::RewardedHidden}));

    heard.clear();
    sim->LoadRewardedAd("u");
    Run(0.05);
    sim->ShowRewardedAd("u");
    // One second past the end. The reward has been given by now, but with the Player outcome the
    // advert stays up until it is closed.
    Run(7);
    EXPECT_TRUE(sim->IsShowingAd()) << "the player closes it";
    sim->PressClose();
    Run(0.05);
    EXPECT_EQ(Events(), (std::vector<AdEvent>{AdEvent::RewardedLoaded, AdEvent::RewardedDisplayed,
                                              AdEvent::RewardedReceivedReward, AdEvent::RewardedHidden}));
}

TEST(AdSimulatorFill, TheFillRateHoldsOverManyLoads) {
    // A fixed seed keeps the count the same from run to run.
    Random::Seed(12345);
    double now = 0;
    AdMediationSimulator::Config config;
    config.fillRate = 0.3;
    config.loadSeconds = 0;
    config.showOverlay = false;
    AdMediationSimulator sim(config, {[&now] { return now; }, nullptr});
    sim.Initialize();
    int loaded = 0;
    // The comparison adds 1 for a loaded unit and 0 for a failed one.
    sim.Subscribe(
        [&loaded](AdEvent event, const std::string&) { loaded += event == AdEvent::InterstitialLoaded; });
    constexpr int kLoads = 4000;
    for (int i = 0; i < kLoads; ++i)
        sim.LoadInterstitial("u" + std::to_string(i));
    // With a load delay of 0, a single pump settles all 4000 loads.
    sim.Pump(1);
    // Binomial(4000, 0.3): mean 1200, sd about 29; five sd either side.
    EXPECT_NEAR(loaded, 1200, 145);
}

// With an engine running, a shown advert covers the screen until it ends.
class AdOverlayTest : public OutsideTestContext {
protected:
    AdOverlayTest() {
        // The engine has to be running before the simulator is built on the default links, and
        // shows need it for the overlay objects.
        Start();
        AdMediationSimulator::Config config;
        config.loadSeconds = 0;
        config.rewardedSeconds = 5;
        config.outcome = AdMediationSimulator::Outcome::Player;
        sim = std::make_unique<AdMediationSimulator>(config, AdMediationSimulator::DefaultLinks());
        sim->Initialize();
        sim->Subscribe([this](AdEvent event, const std::string&) { events.push_back(event); });
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // Pumping after the step hands the simulator the time of the frame just run.
            sim->Pump(Time::timeAsDouble());
        }
    }

    std::unique_ptr<AdMediationSimulator> sim;
    std::vector<AdEvent> events;
};

TEST_F(AdOverlayTest, TheOverlayCountsDownAndItsCloseButtonEndsTheVideoEarly) {
    sim->LoadRewardedAd("u");
    Frames(1);
    sim->ShowRewardedAd("u");
    ASSERT_NE(sim->overlay(), nullptr);
    GameObject* root = sim->overlay()->root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameObject::Find(AdOverlay::kObjectName), root);
    // Sixty frames come to about one second of the 5 s video, which leaves 4 on the countdown and
    // fills 1/5 = 0.2 of the bar.
    Frames(60);
    EXPECT_EQ(sim->overlay()->countdownText()->text(), "Reward in 4");
    EXPECT_NEAR(sim->overlay()->progressFill()->fillAmount, 0.2f, 0.02f);

    sim->overlay()->closeButton()->Click();
    // The simulator lets go of the overlay during the click, while its objects are looked for only
    // after further frames, when their destruction has been carried out.
    EXPECT_EQ(sim->overlay(), nullptr);
    Frames(2);
    EXPECT_EQ(GameObject::Find(AdOverlay::kObjectName), nullptr);
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::RewardedLoaded, AdEvent::RewardedDisplayed,
                                            AdEvent::RewardedHidden}));
}

TEST_F(AdOverlayTest, TheAdvertsPlayButtonCountsAsATapOnTheAdvertAndLeavesItPlaying) {
    sim->LoadRewardedAd("u");
    Frames(1);
    sim->ShowRewardedAd("u");
    // The play button has no accessor on the overlay, so it is found by its path; renaming an
    // object along that path breaks this lookup.
    const Transform* play = sim->overlay()->root()->transform()->Find("Backdrop/Card/Play");
    ASSERT_NE(play, nullptr);
    play->gameObject()->GetComponent<Button>()->Click();
    Frames(1);
    EXPECT_NE(sim->overlay(), nullptr);
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::RewardedLoaded, AdEvent::RewardedDisplayed,
                                            AdEvent::RewardedClicked}));
}

TEST_F(AdOverlayTest, ATapOnTheOverlayAfterTheNetworkIsGoneDoesNothing) {
    sim->LoadRewardedAd("u");
    Frames(1);
    sim->ShowRewardedAd("u");
    // Fetched now because the overlay can no longer be reached through the simulator once that is
    // reset.
    Button* close = sim->overlay()->closeButton();
    // The overlay goes with the network at the end of the frame; a tap before that must be harmless.
    sim.reset();
    ASSERT_TRUE(close->IsAlive());
    // Runs the button's listeners directly while the object still exists but the simulator does
    // not.
    close->onClick.Invoke();
    Step();
    EXPECT_EQ(GameObject::Find(AdOverlay::kObjectName), nullptr);
}

TEST(AdSimulatorSettings, SettingsFeedTheConfigurationAndBadValuesFallBack) {
    ScopedLogCapture log;
    // Settings are shared by the whole program, so they are reset here and again at the end to
    // keep the overrides out of other tests.
    Settings::Reset();
    AdMediationSimulator::DeclareSettings();
    Settings::Override("AD_FILL_RATE", 0.25);
    Settings::Override("AD_LOAD_SECONDS", -3.0);
    Settings::Override("AD_REWARDED_SECONDS", 20.0);
    Settings::Override("AD_SHOW_OUTCOME", "close_early");
    AdMediationSimulator::Config config = AdMediationSimulator::ConfigFromSettings();
    EXPECT_DOUBLE_EQ(config.fillRate, 0.25);
    // The negative delay of -3 is raised to 0, while values in range pass through unchanged.
    EXPECT_DOUBLE_EQ(config.loadSeconds, 0);
    EXPECT_DOUBLE_EQ(config.rewardedSeconds, 20);
    EXPECT_EQ(config.outcome, AdMediationSimulator::Outcome::CloseEarly);

    Settings::Override("AD_SHOW_OUTCOME", "sometimes");
    config = AdMediationSimulator::ConfigFromSettings();
    // An unknown outcome name falls back to Complete, replacing the earlier CloseEarly, and the
    // log names the setting at issue.
    EXPECT_EQ(config.outcome, AdMediationSimulator::Outcome::Complete);
    EXPECT_TRUE(log.Contains("AD_SHOW_OUTCOME"));
    Settings::Reset();
}

}  // namespace
