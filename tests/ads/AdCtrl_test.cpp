/*
 * Drives the advert facade against the simulated ad network, where stepping time makes adverts
 * load, play and end. A test usually makes the facade first, asks it for an advert and counts in
 * paid how often the callback ran. The fixture builds a network-error panel by hand, and whether
 * its box is active tells if a request was turned down. The step lengths in the tests follow from
 * the load and play times set in the constructor.
 */
#include "ads/AdCtrl.h"

#include "AdsTestContext.h"
#include "ads/AdsHelper.h"
#include "ads/NetErrorPanel.h"
#include "core/GameMain.h"
#include "platform/outside/AdMediationSimulator.h"
#include "platform/outside/AdOverlay.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

// A distinctive text, so that searching the log for it gives a meaningful answer.
constexpr const char* kSdkKey = "k3y-of-the-advert-network";

// The facade as the start-up makes it, on the local ad network with short adverts, and a scene with
// its network-error panel.
class AdCtrlTest : public AdsTestContext {
protected:
    AdCtrlTest() {
        AdsHelper::DeclareSettings();
        Settings::Override("AD_SDK_KEY", kSdkKey);
        Settings::Override("REWARDVIDEO_ID", kRewarded);
        Settings::Override("INTERSTITIAL_ID", kInterstitial);
        Settings::Override("AD_LOAD_SECONDS", 1.0);
        Settings::Override("AD_REWARDED_SECONDS", 3.0);
        Settings::Override("AD_INTERSTITIAL_SECONDS", 2.0);

        GameObject* panelObject = GameObject::Create("NetErrorPanel");
        errorBox = GameObject::Create("Box", panelObject->transform());
        errorBox->AddComponent<RectTransform>();
        GameObject* close = GameObject::Create("Close", errorBox->transform());
        close->AddComponent<RectTransform>();
        close->AddComponent<Image>();
        errorClose = close->AddComponent<Button>();
        // Hidden at first, so that an active box later proves the panel was shown.
        errorBox->SetActive(false);
        NetErrorPanel* panel = panelObject->AddComponent<NetErrorPanel>();
        // The references are set directly, in place of reading them from scene data.
        panel->mainObj = Handle<GameObject>(errorBox);
        panel->closeBtn = Handle<Button>(errorClose);
    }
    // The time of the last advert is static and would otherwise carry over into the next test.
    ~AdCtrlTest() override { AdsControllerInGame::lastAdsShowTime = -1; }

    // Starts the services and makes the facade; its first frame starts the adverts loading.
    void MakeFacade() {
        Start();
        GameObject* object = GameObject::Create("adctrl");
        facade = object->AddComponent<AdCtrl>();
        Step();
        ads = AdsManager::instance;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(ads, nullptr);
    }
    // Null when the manager runs on another mediation, as after UseMediation with the fake one.
    AdMediationSimulator* Network() const { return dynamic_cast<AdMediationSimulator*>(ads->mediation()); }

    GameObject* errorBox = nullptr;
    Button* errorClose = nullptr;
    AdCtrl* facade = nullptr;
    int paid = 0;
};

TEST_F(AdCtrlTest, TheFirstFacadeStartsTheNetworkWithTheSettingsAndASecondStaysIdle) {
    MakeFacade();
    EXPECT_EQ(AdCtrl::instance, facade);
    EXPECT_TRUE(AdCtrl::m_isInited);
    EXPECT_EQ(ads->RADID, kRewarded);
    EXPECT_EQ(ads->IADID, kInterstitial);
    ASSERT_NE(Network(), nullptr);

    GameObject::Create("adctrl2")->AddComponent<AdCtrl>();
    Step();
    EXPECT_EQ(AdCtrl::instance, facade);
    // Both requests come from the first facade, one for each unit; a second start of the network
    // would add more.
    EXPECT_EQ(Reports105().size(), 2u) << "one request per unit";
    // The advert keys are handed to the network, never to the log.
    EXPECT_EQ(AllLogText().find(kSdkKey), std::string::npos);
    EXPECT_EQ(AllLogText().find(kRewarded), std::string::npos);
}

TEST_F(AdCtrlTest, AVideoStillLoadingShowsTheErrorPanelAndALaterRequestPlaysIt) {
    MakeFacade();
    facade->ShowContinueAds([this] { ++paid; });
    EXPECT_TRUE(errorBox->activeSelf());
    EXPECT_FALSE(ads->ShowingRAD);

    errorClose->Click();
    EXPECT_FALSE(errorBox->activeSelf());

    // Loading takes 1 s, so the video is ready after 1.1 s.
    StepSeconds(1.1);
    facade->ShowContinueAds([this] { ++paid; });
    EXPECT_FALSE(errorBox->activeSelf());
    EXPECT_NE(GameObject::Find(AdOverlay::kObjectName), nullptr) << "the advert covers the screen";
    // The video lasts 3 s: at 2.9 s nothing is paid yet, and 0.5 s more covers both its end and
    // the short wait before the callback.
    StepSeconds(2.9);
    EXPECT_EQ(paid, 0);
    StepSeconds(0.5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(GameObject::Find(AdOverlay::kObjectName), nullptr);
    // Extra time to show that the callback does not run again, and that the request refused
    // earlier was not kept.
    StepSeconds(5);
    EXPECT_EQ(paid, 1);
}

// Nobody watches a headless run: the setting decides how each shown video ends.
TEST_F(AdCtrlTest, HeadlessVideosPayOnlyWhenTheyRunToTheEnd) {
    struct Case {
        const char* outcome;
        int paid;
    };
    const Case cases[] = {{"complete", 1}, {"close_early", 0}, {"fail", 0}};
    Settings::Override("AD_SHOW_OUTCOME", cases[0].outcome);
    MakeFacade();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        paid = 0;
        Settings::Override("AD_SHOW_OUTCOME", c.outcome);
        // A new manager for each outcome keeps callbacks and loaded adverts of the previous case
        // out. It starts empty, so the key and the rewarded unit have to be given again.
        Object::DestroyImmediate(ads->gameObject());
        ads = AdsManager::Instance();
        ads->init(AdsHelper::AD_SDK_KEY());
        ads->addRewardedVideoId(kRewarded);
        StepSeconds(1.1);
        facade->ShowContinueAds([this] { ++paid; });
        StepSeconds(5);
        EXPECT_EQ(paid, c.paid);
        EXPECT_FALSE(errorBox->activeSelf()) << "an advert that played is no network error";
        EXPECT_FALSE(Network()->IsShowingAd());
    }
}

TEST_F(AdCtrlTest, APlayerClosingTheVideoEarlyGetsNothing) {
    Settings::Override("AD_SHOW_OUTCOME", "player");
    MakeFacade();
    StepSeconds(1.1);
    facade->ShowContinueAds([this] { ++paid; });
    // One second into a 3 s video, so the close comes before the reward.
    StepSeconds(1);
    ASSERT_NE(Network()->overlay(), nullptr);
    Network()->overlay()->closeButton()->Click();
    StepSeconds(2);
    // Leaving and returning to the app must not turn the early close into a payment.
    engine.SetFocus(false);
    engine.SetFocus(true);
    StepSeconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(errorBox->activeSelf());

    // Watched to the end, the same close pays.
    StepSeconds(1.1);
    facade->ShowContinueAds([this] { ++paid; });
    // Past the full 3 s, so the reward has been earned before the button is pressed.
    StepSeconds(3.1);
    Network()->overlay()->closeButton()->Click();
    StepSeconds(0.5);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdCtrlTest, ALuckyDrawAdvertRunsItsCallbackOnceItIsOverOrShowsTheErrorPanel) {
    MakeFacade();
    facade->ShowLuckyDrawAds([this] { ++paid; });
    EXPECT_TRUE(errorBox->activeSelf());
    // Long enough for the advert to load and play, had the refused request been remembered.
    StepSeconds(3);
    EXPECT_EQ(paid, 0);

    errorClose->Click();
    facade->ShowLuckyDrawAds([this] { ++paid; });
    EXPECT_FALSE(errorBox->activeSelf());
    // An interstitial lasts 2 s: no callback at 1.9 s, one by 2.1 s.
    StepSeconds(1.9);
    EXPECT_EQ(paid, 0);
    StepSeconds(0.2);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdCtrlTest, SceneChangeAdvertsGoToMoneyUsersAtMostOnceAMinute) {
    MakeFacade();
    StepSeconds(1.1);
    // Moves the clock before asking, so each number is the time added since the previous attempt.
    auto attempt = [&](double afterSeconds) {
        clock->Advance(afterSeconds);
        return facade->HandleAdInWinDialog();
    };

    GameMain::IsMoneyUser = false;
    EXPECT_FALSE(attempt(61));
    EXPECT_FALSE(Network()->IsShowingAd()) << "ordinary players never see one";

    GameMain::IsMoneyUser = true;
    // Puts the start of the minute at now: 59 s later is refused, and 2 s more makes 61 s and
    // passes.
    AdsControllerInGame::lastAdsShowTime = AdsControllerInGame::NowSeconds();
    EXPECT_FALSE(attempt(59)) << "the first minute after the facade is made";
    EXPECT_TRUE(attempt(2));
    EXPECT_TRUE(Network()->IsShowingAd());
    StepSeconds(2.5);
    EXPECT_FALSE(attempt(30));

    // An attempt with nothing ready shows nothing but still restarts the minute.
    ads->UseMediation(std::make_unique<FakeMediation>());
    ads->init("key");
    // The refused attempt did not restart the minute: 30 + 31 s already exceed 60 s since the
    // advert that was shown. True means only that the attempt was due, as no advert is ready here.
    EXPECT_TRUE(attempt(31));
    EXPECT_FALSE(attempt(30));
    EXPECT_FALSE(errorBox->activeSelf()) << "skipped silently";
}

TEST_F(AdCtrlTest, WithoutAPanelInTheSceneTheNoticeIsOnlyLogged) {
    // The panel registers itself in its first frame, so one step is needed before sInstance can be
    // checked.
    Step();
    ASSERT_TRUE(NetErrorPanel::sInstance);
    // Only the panel component is destroyed; its objects remain, so errorBox can still be read
    // below.
    Object::DestroyImmediate(NetErrorPanel::sInstance.Get());
    NetErrorPanel::ShowPanel();
    EXPECT_FALSE(errorBox->activeSelf());
    EXPECT_TRUE(Logged(Debug::Level::Warning, "network-error panel"));
}

}  // namespace
