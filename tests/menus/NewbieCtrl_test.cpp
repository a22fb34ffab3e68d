#include "menus/ActivityCoinBtn.h"
#include "menus/NewbieCtrl.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/CoinSpawner.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/store/PrefsStore.h"
#include "sidegames/SideGameWorld.h"

namespace {

// The guide of the real board scene, restarted on the same save as a player who quits and comes back.
class NewbieGuide : public SideGameWorld {
protected:
    NewbieCtrl& guide() { return *NewbieCtrl::sInstance; }
    bool TapHintShown() { return guide().newbieObj1 && guide().newbieObj1->activeInHierarchy(); }
    bool MaskShown() { return guide().maskObj && guide().maskObj->activeInHierarchy(); }
    bool GuideCoinShown() {
        return guide().activityCoinBtn && guide().activityCoinBtn->gameObject()->activeInHierarchy();
    }
    // A finger on the drop band, where the hint points.
    void TapTheBoard() {
        CoinSpawner* spawner = CoinManager::sInstance->coinSpawner.Get();
        const Vector3 screen = Camera::main()->WorldToScreenPoint(spawner->transform()->position());
        Input::Queue(PointerEvent{PointerEvent::Type::Click, {screen.x, screen.y}, 0});
        Step(2);
    }
    // Enough special-coin points for the guide's early threshold, and the HUD refreshed.
    void FillSpecialCoin() {
        CoinCtrl::UnlockActivity(1);
        wallet().AddSpecialN(50);
        hud().UpdateUI();
        Step();
    }
};

TEST_F(NewbieGuide, ARestartResumesTheStepItWasAt) {
    ASSERT_EQ(NewbieCtrl::GetNewBieStep(), 0);
    ASSERT_TRUE(TapHintShown());
    Boot("Theme1");
    EXPECT_EQ(NewbieCtrl::GetNewBieStep(), 0)
        << "quitting before the first coin keeps the guide at its start";
    EXPECT_TRUE(TapHintShown()) << "the tap hint is back after the restart";

    TapTheBoard();
    ASSERT_EQ(NewbieCtrl::GetNewBieStep(), 2);
    Boot("Theme1");
    EXPECT_EQ(NewbieCtrl::GetNewBieStep(), 2);
    EXPECT_FALSE(TapHintShown()) << "the first step is not shown twice";
    EXPECT_FALSE(MaskShown()) << "nothing covers the board while the special coin fills";

    FillSpecialCoin();
    ASSERT_TRUE(GuideCoinShown()) << "the resumed guide points at the full special coin";
    ASSERT_TRUE(Click(guide().activityCoinBtn->gameObject()));
    EXPECT_EQ(NewbieCtrl::GetNewBieStep(), 3);

    Boot("Theme1");
    FillSpecialCoin();
    EXPECT_FALSE(TapHintShown() || MaskShown() || GuideCoinShown()) << "a finished guide never comes back";
    EXPECT_EQ(NewbieCtrl::GetNewBieStep(), 3);
}

struct StoredStep {
    const char* what;
    std::function<void()> store;
    int step;      // the step the board start leaves stored
    bool tapHint;  // the first step's hint shows
    bool warning;  // the stored value is reported
};

TEST_F(NewbieGuide, TheBoardStartShowsWhatTheStoredStepCallsFor) {
    const StoredStep cases[] = {
        {"the first coin pending", [] { PrefsStore::SetInt("newbie_step", 0); }, 0, true, false},
        // The pass on from the first step was lost: nothing to press there, so it goes straight on.
        {"first step done", [] { PrefsStore::SetInt("newbie_step", 1); }, 2, false, false},
        {"waiting for the special coin", [] { PrefsStore::SetInt("newbie_step", 2); }, 2, false, false},
        {"finished", [] { PrefsStore::SetInt("newbie_step", 3); }, 3, false, false},
        {"no guide", [] { PrefsStore::SetInt("newbie_step", -1); }, -1, false, false},
        {"negative", [] { PrefsStore::SetInt("newbie_step", -6); }, -1, false, true},
        {"huge", [] { PrefsStore::SetInt("newbie_step", 2000000000); }, -1, false, true},
        {"text", [] { PrefsStore::SetString("newbie_step", "soon"); }, -1, false, true},
    };
    for (const StoredStep& c : cases) {
        c.store();
        const int warnings = log.Count(Debug::Level::Warning, "newbie_step");
        Boot("Theme1");
        EXPECT_EQ(NewbieCtrl::GetNewBieStep(), c.step) << c.what;
        EXPECT_EQ(TapHintShown(), c.tapHint) << c.what;
        EXPECT_FALSE(MaskShown()) << c.what << ": nothing is left covering the board";
        EXPECT_EQ(log.Count(Debug::Level::Warning, "newbie_step") > warnings, c.warning) << c.what;
        const int coins = wallet().curCoinAmount;
        TapTheBoard();
        EXPECT_EQ(wallet().curCoinAmount, coins - 1) << c.what << ": the board takes taps";
    }
}

struct StepOrder {
    int stored;
    int finished;
    int expected;
};

TEST_F(NewbieGuide, AStepCountsOnlyRightAfterTheStoredOne) {
    const StepOrder cases[] = {
        {0, 3, 0},    // the special coin before the first tapped coin
        {2, 1, 2},    // a tapped coin once the guide waits for the special coin
        {0, 1, 2},    // the first tapped coin passes on to waiting for the special coin
        {2, 3, 3},    // the special coin finishes the guide
        {3, 3, 3},    // again, nothing moves
        {-1, 1, -1},  // no guide: tapped coins change nothing
    };
    for (const StepOrder& c : cases) {
        PrefsStore::SetInt("newbie_step", c.stored);
        NewbieCtrl::FinishStep(c.finished);
        EXPECT_EQ(NewbieCtrl::GetNewBieStep(), c.expected)
            << "stored " << c.stored << ", finished " << c.finished;
    }
}

}  // namespace
