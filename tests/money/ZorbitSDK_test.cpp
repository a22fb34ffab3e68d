/*
 * Checks how ZorbitSDK passes requests to the cash-out service and handles the answers. A request
 * goes straight to the scripted service, and the test then plays the service by sending a finish
 * message, either through Messages and a frame step or by calling the handler directly. On success
 * the SDK reads the service's getters and stores usable values in its cache, which the static
 * getters read. Callbacks follow different rules: a refresh callback is used up by one answer, the
 * observer stays, and a launch callback is replaced by the next launch.
 */
#include "money/ZorbitSDK.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MoneyTestContext.h"
#include "money/CompanySDKInterfacesZorbit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/PrefsStore.h"

namespace {

class ZorbitSDKTest : public MoneyTestContext {
protected:
    // One call of the launch callback; reward is empty when the launch failed.
    struct LaunchAnswer {
        bool success;
        std::optional<RewardInCustomEvent> reward;
    };
    // Launches with a callback that records what it hears.
    void LaunchRecording(int sequence, std::vector<LaunchAnswer>& into) {
        // The callback holds a reference to the vector, so the vector must live until the last
        // answer to this launch has been delivered.
        sdk->LaunchEvent(sequence, [&into](bool success, const std::optional<RewardInCustomEvent>& reward) {
            into.push_back({success, reward});
        });
    }
};

TEST_F(ZorbitSDKTest, TheObjectAnswersByNameAndOutlivesSceneLoads) {
    EXPECT_EQ(sdk->gameObject()->name(), "ZorbitSDK");
    EXPECT_EQ(ZorbitSDK::Instance(), sdk) << "one object for the run";
    ASSERT_TRUE(SceneManager::LoadScene("ProductReward"));
    Step(2);
    EXPECT_EQ(ZorbitSDK::Instance(), sdk);
}

TEST_F(ZorbitSDKTest, InitRefreshesBalanceAndCurrencyAMomentLater) {
    sdk->Init();
    // A single frame is too early for the requests; they are out after a further 0.1 seconds.
    Step();
    EXPECT_TRUE(cashOut->calls.empty());
    StepSeconds(0.1);
    EXPECT_EQ(cashOut->calls, (std::vector<std::string>{"userInfo", "currencyInfo"}));
    EXPECT_EQ(cashOut->lastObject, "ZorbitSDK");
}

TEST_F(ZorbitSDKTest, ASuccessfulRefreshCachesWhatTheServiceKnows) {
    cashOut->cash = "12.5";
    cashOut->coin = 4200;
    cashOut->country = "br";
    cashOut->flag = "R$";
    sdk->UpdateUserInfo(nullptr);
    EXPECT_EQ(cashOut->lastMethod, "OnUpdateUserInfoFinish");
    Answer("OnUpdateUserInfoFinish", "1");
    EXPECT_EQ(ZorbitSDK::GetCash(), 12.5);
    EXPECT_EQ(ZorbitSDK::GetCoin(), 4200);
    // The service said "br": the country is cached in upper case.
    EXPECT_EQ(ZorbitSDK::GetCountry(), "BR");
    EXPECT_EQ(ZorbitSDK::GetCurrencyFlag(), "R$");

    cashOut->rate = "0.9";
    cashOut->scale = "2";
    cashOut->local = "5.2";
    sdk->UpdateCurrencyInfo(nullptr);
    EXPECT_EQ(cashOut->lastMethod, "OnUpdateCurrencyInfoFinish");
    Answer("OnUpdateCurrencyInfoFinish", "1");
    // The argument is the fallback for an empty cache, so 5.2 here proves that the service's value
    // was stored.
    EXPECT_EQ(ZorbitSDK::GetLocalCurrency(1), 5.2);
    EXPECT_EQ(PrefsStore::GetString(ZorbitSDK::kDollarCurrencyRateKey), "0.9");
    EXPECT_EQ(PrefsStore::GetString(ZorbitSDK::kScaleKey), "2");
}

TEST_F(ZorbitSDKTest, NothingIsCachedBeforeTheServiceSpeaks) {
    EXPECT_EQ(ZorbitSDK::GetCash(), 0.0);
    EXPECT_EQ(ZorbitSDK::GetCoin(), 0);
    EXPECT_EQ(ZorbitSDK::GetCurrencyFlag(), "$");
    EXPECT_EQ(ZorbitSDK::GetCountry(), "US");
    EXPECT_EQ(ZorbitSDK::GetLocalCurrency(1), 1.0);
    // A different fallback shows that the argument itself comes back, not a fixed 1.
    EXPECT_EQ(ZorbitSDK::GetLocalCurrency(3), 3.0);
}

// A failed refresh, or a successful one whose getters do not know a value, leaves the cache as it was.
TEST_F(ZorbitSDKTest, UnknownValuesLeaveTheCacheAsItWas) {
    ServiceReports("30", 700);
    cashOut->local = "4";
    sdk->OnUpdateCurrencyInfoFinish("1");

    cashOut->cash = "99";
    cashOut->coin = 99;
    // The getters already hold new values, but "0" reports a failure, so they must not be read
    // into the cache.
    sdk->OnUpdateUserInfoFinish("0");
    EXPECT_EQ(ZorbitSDK::GetCash(), 30.0);
    EXPECT_EQ(ZorbitSDK::GetCoin(), 700);

    // A text of "-1" and a negative coin count mean unknown, just like the empty optionals tried
    // next.
    cashOut->cash = cashOut->flag = cashOut->country = "-1";
    cashOut->coin = -5;
    sdk->OnUpdateUserInfoFinish("1");
    cashOut->cash = cashOut->flag = cashOut->country = std::nullopt;
    cashOut->coin = std::nullopt;
    sdk->OnUpdateUserInfoFinish("1");
    EXPECT_EQ(ZorbitSDK::GetCash(), 30.0);
    EXPECT_EQ(ZorbitSDK::GetCoin(), 700);
    EXPECT_EQ(ZorbitSDK::GetCurrencyFlag(), "$");
    EXPECT_EQ(ZorbitSDK::GetCountry(), "US");

    // Zero is refused along with negative and unreadable text, because balances are divided by
    // this factor. The 4 cached earlier must survive each attempt.
    for (const char* bad : {"0", "-1", "abc"}) {
        cashOut->local = cashOut->rate = cashOut->scale = bad;
        sdk->OnUpdateCurrencyInfoFinish("1");
        EXPECT_EQ(ZorbitSDK::GetLocalCurrency(1), 4.0) << bad;
    }
}

TEST_F(ZorbitSDKTest, ADamagedCacheReadsAsItsDefault) {
    // Written straight into the store, past the checks made on a refresh, so the reading side has
    // to cope. The cash text is not a number and gives 0 with a warning; the factor is a number
    // but unusable, and gives the fallback.
    PrefsStore::SetString(ZorbitSDK::kCashKey, "12,5x");
    PrefsStore::SetString(ZorbitSDK::kLocalCurrencyKey, "0");
    EXPECT_EQ(ZorbitSDK::GetCash(), 0.0);
    EXPECT_TRUE(Logged(Debug::Level::Warning, "ZorbitSDK.LocalZorbitCash"));
    EXPECT_EQ(ZorbitSDK::GetLocalCurrency(1), 1.0) << "amounts are divided by it";
}

TEST_F(ZorbitSDKTest, TheRefreshCallbackRunsOnceTheObserverEveryTime) {
    std::vector<bool> once, observed;
    sdk->SetUpdateUserStaticAction([&](bool ok) { observed.push_back(ok); });
    sdk->UpdateUserInfo([&](bool ok) { once.push_back(ok); });
    Answer("OnUpdateUserInfoFinish", "1");
    Answer("OnUpdateUserInfoFinish", "0");
    // Text that is neither "1" nor "0" counts as a failure.
    Answer("OnUpdateUserInfoFinish", "garbage");
    EXPECT_EQ(once, std::vector<bool>{true});
    // Three answers reach the observer, while the callback given with the request heard just the
    // first.
    EXPECT_EQ(observed, (std::vector<bool>{true, false, false}));

    std::vector<bool> currency;
    sdk->UpdateCurrencyInfo([&](bool ok) { currency.push_back(ok); });
    Answer("OnUpdateCurrencyInfoFinish", "0");
    Answer("OnUpdateCurrencyInfoFinish", "1");
    // A failed answer uses up the callback too, so the later success is not reported to it.
    EXPECT_EQ(currency, std::vector<bool>{false});
}

TEST_F(ZorbitSDKTest, ALaunchReportsFirstThenAsksForTheEvent) {
    std::vector<LaunchAnswer> answers;
    LaunchRecording(63, answers);
    // The upload must come before the launch, which is why the whole list is compared and not just
    // its contents.
    EXPECT_EQ(cashOut->calls, (std::vector<std::string>{"upload:1", "launch:63"}));
    EXPECT_EQ(cashOut->lastObject, "ZorbitSDK");
    EXPECT_EQ(cashOut->lastMethod, "OnLaunchEventFinish");
}

struct LaunchCase {
    std::string answer;
    bool success;
    int type;
    std::string content;
};

// Whatever the service says, the callback hears it once per answer and nothing throws.
TEST_F(ZorbitSDKTest, LaunchAnswersAreReadWhateverTheirShape) {
    // The fields are sequence, type and content. Empty text, "0" and "-1" are failures; anything
    // else is a success, even when fields are missing. A type that is missing or not a number
    // becomes 0, missing content becomes empty and further fields are ignored, so "60,x,2" gives
    // type 0 with content "2".
    const std::vector<LaunchCase> cases = {
        {"0", false, 0, ""},
        {"", false, 0, ""},
        {"-1", false, 0, ""},
        {"60,4,2.5", true, 4, "2.5"},
        {"69,5,500000", true, 5, "500000"},
        {"60,4,2.5,extra", true, 4, "2.5"},
        {"garbage", true, 0, ""},
        {"60,x,2", true, 0, "2"},
        {"60,4", true, 4, ""},
        {",,", true, 0, ""},
    };
    for (const LaunchCase& c : cases) {
        std::vector<LaunchAnswer> answers;
        LaunchRecording(60, answers);
        Answer("OnLaunchEventFinish", c.answer);
        // Must stop the test on failure, since the lines below index the first answer.
        ASSERT_EQ(answers.size(), 1u) << '"' << c.answer << '"';
        EXPECT_EQ(answers[0].success, c.success) << '"' << c.answer << '"';
        EXPECT_EQ(answers[0].reward.has_value(), c.success) << '"' << c.answer << '"';
        if (answers[0].reward) {
            EXPECT_EQ(answers[0].reward->RewardType, c.type) << '"' << c.answer << '"';
            EXPECT_EQ(answers[0].reward->RewardContent, c.content) << '"' << c.answer << '"';
        }
    }
    EXPECT_TRUE(Logged(Debug::Level::Warning, "garbage"));
}

TEST_F(ZorbitSDKTest, TwoLaunchesInFlightBothAnswerTheLaterCallback) {
    std::vector<LaunchAnswer> first, second;
    LaunchRecording(60, first);
    LaunchRecording(69, second);
    // The answer's sequence does not choose the callback. The launch of 69 replaced the one
    // registered for 60, and that later callback stays in place after the first answer, so it
    // hears both.
    Answer("OnLaunchEventFinish", "60,4,2");
    Answer("OnLaunchEventFinish", "69,5,500000");
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].reward->RewardType, RewardInCustomEvent::RewardTypeCash);
    EXPECT_EQ(second[1].reward->RewardType, RewardInCustomEvent::RewardTypeCoin);
}

TEST_F(ZorbitSDKTest, AnAnswerWithoutALaunchIsIgnored) {
    // With no callback registered, neither a reward nor a failure may crash or cause a new
    // request.
    Answer("OnLaunchEventFinish", "60,4,2");
    Answer("OnLaunchEventFinish", "0");
    EXPECT_TRUE(cashOut->calls.empty());
}

TEST_F(ZorbitSDKTest, ScreensRunTheirExitCallbackAtOnce) {
    int exits = 0;
    // The scripted service drops its callbacks, so these exits are run by the SDK itself, without
    // waiting for a screen to close. A null callback is allowed.
    sdk->OpenCashOut([&] { ++exits; });
    sdk->OpenDetail([&] { ++exits; });
    sdk->OpenGiftCard([&] { ++exits; });
    sdk->OpenDetail(nullptr);
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(cashOut->calls,
              (std::vector<std::string>{"openCashOut", "openDetail", "openGiftCard", "openDetail"}));
}

TEST_F(ZorbitSDKTest, RegainingFocusRefreshesWhenTheServiceIsReady) {
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(cashOut->Count("userInfo"), 1);
    // The count stays at 1 below: regaining focus while the service is not ready sends nothing.
    cashOut->ready = false;
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(cashOut->Count("userInfo"), 1);
}

}  // namespace
