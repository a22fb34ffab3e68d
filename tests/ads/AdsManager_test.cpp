/*
 * Checks the advert manager against a fake network whose events the tests emit by hand, so every
 * order of load, reward, close and focus change can be played through. Three things are observed:
 * the calls the fake received, the reports that were sent, and the counters raised by the finish
 * and fail callbacks. Emitted events take effect in a later frame, which is why a step follows
 * them before anything is checked. One test swaps in the simulator to see a failed load and its
 * retry run on their own.
 */
#include "ads/AdsManager.h"

#include "AdsTestContext.h"
#include "core/PropCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/outside/AdMediationSimulator.h"

namespace {

class AdsManagerTest : public AdsTestContext {
protected:
    AdsManagerTest() { StartWithFake(); }

    // Shows the rewarded video with callbacks that count.
    void ShowVideo() {
        // The fake does not become ready by itself; without this the manager would refuse to show
        // the video and would drop the request.
        fake->ready[{true, kRewarded}] = true;
        ads->rewardedVideo(
            kRewarded, [this] { ++finished; }, [this] { ++failed; });
    }

    int finished = 0;
    int failed = 0;
};

TEST_F(AdsManagerTest, StartingRegistersBothUnitsAndReportsTheirRequests) {
    EXPECT_EQ(fake->sdkKey, "key");
    EXPECT_TRUE(fake->initialized);
    EXPECT_EQ(fake->calls, (std::vector<std::string>{std::string("load r ") + kRewarded,
                                                     std::string("load i ") + kInterstitial}));
    // Rewarded reports carry "4" and interstitial ones "2", here and in the table of the next
    // test.
    EXPECT_EQ(Reports105(), (std::vector<Report>{{"ad_requst", kRewarded, "4", ""},
                                                 {"ad_requst", kInterstitial, "2", ""}}));
}

TEST_F(AdsManagerTest, EachNetworkEventGivesItsReport) {
    struct Case {
        AdEvent event;
        const char* unit;
        std::vector<Report> reports;
    };
    const std::vector<Case> cases = {
        {AdEvent::InterstitialLoaded, kInterstitial, {{"ad_requst_re", kInterstitial, "2", "1"}}},
        {AdEvent::InterstitialLoadFailed, kInterstitial, {{"ad_requst_re", kInterstitial, "2", "-1"}}},
        {AdEvent::InterstitialHidden,
         kInterstitial,
         {{"ad_requst", kInterstitial, "2", ""}, {"f000", kInterstitial, "2", ""}}},
        {AdEvent::InterstitialDisplayFailed, kInterstitial, {{"ad_requst", kInterstitial, "2", ""}}},
        {AdEvent::InterstitialClicked, kInterstitial, {{"a000", kInterstitial, "2", ""}}},
        {AdEvent::RewardedLoaded, kRewarded, {{"ad_requst_re", kRewarded, "4", "1"}}},
        {AdEvent::RewardedLoadFailed, kRewarded, {{"ad_requst_re", kRewarded, "4", "-1"}}},
        {AdEvent::RewardedDisplayed, kRewarded, {{"f000", kRewarded, "4", ""}}},
        {AdEvent::RewardedClicked, kRewarded, {{"a000", kRewarded, "4", ""}}},
        {AdEvent::RewardedReceivedReward, kRewarded, {}},
        {AdEvent::RewardedHidden, kRewarded, {{"ad_requst", kRewarded, "4", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AdEventName(c.event));
        // Remembers how many reports existed, so that only those caused by this event are
        // compared.
        const size_t before = Reports105().size();
        fake->Emit(c.event, c.unit);
        Step();
        const std::vector<Report> all = Reports105();
        // The whole tail is compared, so an extra report or a changed order fails too. A received
        // reward sends none, and a hidden interstitial reports its new request before "f000".
        EXPECT_EQ(std::vector<Report>(all.begin() + static_cast<long>(before), all.end()), c.reports);
    }
}

// A unit that fails to load is asked again 6 s later, and again after every failure.
TEST_F(AdsManagerTest, AFailedLoadIsRetriedSixSecondsLater) {
    // Drops the two loads made at the start, leaving only the retries to be counted.
    fake->calls.clear();
    fake->Emit(AdEvent::RewardedLoadFailed, kRewarded);
    Step();
    // Just short of the 6 s delay; the next 0.2 s crosses it.
    StepSeconds(5.9);
    EXPECT_TRUE(fake->calls.empty());
    StepSeconds(0.2);
    EXPECT_EQ(fake->calls, std::vector<std::string>{std::string("load r ") + kRewarded});

    fake->Emit(AdEvent::RewardedLoadFailed, kRewarded);
    fake->Emit(AdEvent::InterstitialLoadFailed, kInterstitial);
    Step();
    StepSeconds(6.1);
    // The first entry is the earlier retry, since calls was not cleared. Of the two new ones the
    // interstitial comes first, although the rewarded failure was emitted first.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{std::string("load r ") + kRewarded,
                                                     std::string("load i ") + kInterstitial,
                                                     std::string("load r ") + kRewarded}));
}

// The order a player's network produces: failed load, retry, success.
TEST_F(AdsManagerTest, ALoadFailureThenSuccessReportsInOrderAboutSixSecondsApart) {
    // At a fill rate of 0.5 the draw 0.9 makes the first load fail and 0.1 lets the second
    // succeed.
    Settings::Override("AD_FILL_RATE", 0.5);
    Settings::Override("AD_LOAD_SECONDS", 1.0);
    std::vector<float> draws = {0.9f, 0.1f};
    AdMediationSimulator::Links links = AdMediationSimulator::DefaultLinks();
    // Each load uses up one value, so this test must not run into a third load.
    links.draw = [&draws] {
        const float value = draws.front();
        draws.erase(draws.begin());
        return value;
    };
    Object::DestroyImmediate(ads->gameObject());
    ads = AdsManager::Instance();
    // Given before init, so that init starts this simulator with the scripted draws.
    ads->UseMediation(
        std::make_unique<AdMediationSimulator>(AdMediationSimulator::ConfigFromSettings(), links));
    ads->init("key");
    // Taken before the unit is added, because adding it sends the first request report.
    const size_t before = Reports105().size();
    ads->addRewardedVideoId(kRewarded);

    auto reports = [&] {
        const std::vector<Report> all = Reports105();
        return std::vector<Report>(all.begin() + static_cast<long>(before), all.end());
    };
    // The load ends after 1 s, giving the request and its failure.
    StepSeconds(1.1);
    EXPECT_EQ(reports().size(), 2u);
    // Now at 6.9 s; the failure came at about 1 s, so the retry is due at about 7 s.
    StepSeconds(5.8);
    EXPECT_EQ(reports().size(), 2u) << "no retry before 6 s";
    StepSeconds(0.3);
    EXPECT_EQ(reports().size(), 3u);
    // The retry went out at about 7 s and needs 1 s to load, so its success is in by 8.3 s.
    StepSeconds(1.1);
    EXPECT_EQ(reports(), (std::vector<Report>{{"ad_requst", kRewarded, "4", ""},
                                              {"ad_requst_re", kRewarded, "4", "-1"},
                                              {"ad_requst", kRewarded, "4", ""},
                                              {"ad_requst_re", kRewarded, "4", "1"}}));
    EXPECT_TRUE(ads->isRewardedVideoValid(kRewarded));
}

struct CloseCase {
    const char* name;
    std::vector<AdEvent> events;  // emitted together, in one pump
    int finished;
    int failed;
};

TEST_F(AdsManagerTest, AVideoPaysOnlyWhenTheRewardCameBeforeItClosed) {
    const std::vector<CloseCase> cases = {
        {"reward then hidden", {AdEvent::RewardedReceivedReward, AdEvent::RewardedHidden}, 1, 0},
        {"hidden without reward", {AdEvent::RewardedHidden}, 0, 1},
        {"failed to display", {AdEvent::RewardedDisplayFailed}, 0, 1},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters belong to the fixture and would otherwise add up over the cases.
        finished = failed = 0;
        ShowVideo();
        Step();
        for (AdEvent event : c.events)
            fake->Emit(event, kRewarded);
        Step();
        // The close is first seen by the frame after the event; the callback waits 0.25 s more.
        StepSeconds(0.2);
        EXPECT_EQ(finished + failed, 0) << "too early";
        // Together with the 0.2 s before, this passes the 0.25 s wait, so exactly one of the two
        // callbacks has run.
        StepSeconds(0.1);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(failed, c.failed);
        // This holds after a failed display as well, so the next request can find a video.
        EXPECT_EQ(fake->calls.back(), std::string("load r ") + kRewarded) << "reloaded after the show";
        StepSeconds(1);
        EXPECT_EQ(finished, c.finished) << "runs once";
        EXPECT_EQ(failed, c.failed);
    }
}

TEST_F(AdsManagerTest, AnInterstitialFinishesOnceItClosesOrFailsToDisplay) {
    for (AdEvent end : {AdEvent::InterstitialHidden, AdEvent::InterstitialDisplayFailed}) {
        SCOPED_TRACE(AdEventName(end));
        finished = 0;
        fake->ready[{false, kInterstitial}] = true;
        ads->interstitialAds(kInterstitial, [this] { ++finished; });
        EXPECT_EQ(fake->calls.back(), std::string("show i ") + kInterstitial);
        fake->Emit(end, kInterstitial);
        // The first step delivers the event, which only marks the advert as over; the second one
        // runs the callback.
        Step();
        EXPECT_EQ(finished, 0) << "never inside the network's event";
        Step();
        EXPECT_EQ(finished, 1);
        // Thirty more frames show that the callback is not repeated.
        Step(30);
        EXPECT_EQ(finished, 1);
    }
    // Not ready: nothing shows and the callback is not kept.
    fake->calls.clear();
    ads->interstitialAds(kInterstitial, [this] { ++finished; });
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_FALSE(ads->onAdsFinishDelegate);
}

TEST_F(AdsManagerTest, AnAdvertWhoseCloseNeverCameEndsHalfASecondAfterTheReturnToTheFront) {
    fake->ready[{false, kInterstitial}] = true;
    ads->interstitialAds(kInterstitial, [this] { ++finished; });
    // Stands for the advert covering the app. No hidden event is emitted, so the return of the
    // focus is the only sign that it ended.
    engine.SetFocus(false);
    Step(10);
    fake->calls.clear();
    engine.SetFocus(true);
    // At 0.4 s a real close event could still arrive; at 0.6 s the half second is over and the
    // manager ends the advert itself.
    StepSeconds(0.4);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads->ShowingIAD);
    // The advert ended this way is replaced by a new load, just as after a normal close.
    EXPECT_EQ(fake->calls, std::vector<std::string>{std::string("load i ") + kInterstitial});

    // A video whose close was lost counts as not watched.
    ShowVideo();
    fake->calls.clear();
    engine.SetFocus(false);
    engine.SetFocus(true);
    StepSeconds(0.6);
    // Still 1 from the interstitial: the video ran only its fail callback.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ads->ShowingRAD);
    EXPECT_EQ(fake->calls, std::vector<std::string>{std::string("load r ") + kRewarded});
}

TEST_F(AdsManagerTest, TheFocusComingBackWhileTheAdvertStillPlaysEndsNothing) {
    ShowVideo();
    // While the network says an advert is on screen, a returning focus is no proof that it ended.
    fake->showing = true;
    engine.SetFocus(false);
    engine.SetFocus(true);
    StepSeconds(1);
    EXPECT_EQ(finished + failed, 0);
    fake->showing = false;
    // The reward and the close still count after the focus change, so the video pays in the normal
    // way.
    fake->Emit(AdEvent::RewardedReceivedReward, kRewarded);
    fake->Emit(AdEvent::RewardedHidden, kRewarded);
    StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failed, 0);
}

// A video closed early leaves its finish callback behind; nothing later may run it.
TEST_F(AdsManagerTest, AVideoClosedEarlyNeverPaysLater) {
    // An interstitial asked for while not ready must not count as showing.
    EXPECT_FALSE(ads->isInterstitialValid(kInterstitial));
    ads->interstitialAds(kInterstitial, nullptr);
    EXPECT_FALSE(ads->ShowingIAD);

    ShowVideo();
    fake->Emit(AdEvent::RewardedHidden, kRewarded);
    StepSeconds(0.5);
    EXPECT_EQ(failed, 1);
    // The finish callback of the unpaid video could be set off by a focus return or by the close
    // of another advert; both are tried here.
    engine.SetFocus(false);
    engine.SetFocus(true);
    StepSeconds(1);
    // No interstitial was shown, so this close belongs to none and must not run what the video
    // left behind.
    fake->Emit(AdEvent::InterstitialHidden, kInterstitial);
    StepSeconds(0.1);
    EXPECT_EQ(finished, 0);
}

TEST_F(AdsManagerTest, OnlyShownVideosCountAndTheFortyFifthIsAttributedOnce) {
    PropCtrl::s_LoginDays = 3;
    // Starting at 43, the three videos bring the count to 44, 45 and 46, so the loop steps onto
    // the forty-fifth and past it.
    PrefsStore::SetInt("ad_play_counts", 43);
    fake->ready[{true, kRewarded}] = false;
    ads->rewardedVideo(kRewarded, nullptr, nullptr);  // not ready: not shown, not counted
    EXPECT_EQ(PrefsStore::GetInt("ad_play_counts"), 43);
    for (int i = 0; i < 3; ++i) {
        ShowVideo();
        fake->Emit(AdEvent::RewardedReceivedReward, kRewarded);
        fake->Emit(AdEvent::RewardedHidden, kRewarded);
        StepSeconds(0.5);
    }
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(PrefsStore::GetInt("ad_play_counts"), 46);
    // Sent when the count reached 45, and not again at 46.
    EXPECT_EQ(AttributionEvents("tarn_ad_45"), 1);
}

}  // namespace
