#include <gtest/gtest.h>

#include "fixtures/board_controller/BoardControllerWorld.h"
#include "luckydraw/LDDataCtrl.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Canvas.h"
#include "shop/ShopLeftBtn.h"

namespace {

// The shortcut button made from its shipped prefab, on a clock that moves with game time.
class ShopLeftBtnTest : public BoardControllerWorld {
protected:
    void Make() {
        // The lucky draw's games of the day, as the start-up loads them.
        LDDataCtrl::InitData();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = Object::Instantiate("ui/ShopLeftBtn", canvas->transform());
        ASSERT_NE(object, nullptr);
        button = object->GetComponent<ShopLeftBtn>();
        ASSERT_NE(button, nullptr);
        Step();
    }
    // The slot whose face shows, or -1.
    int Showing() const {
        for (int slot = 0; slot < static_cast<int>(button->activityPartList.size()); ++slot) {
            if (button->activityPartList[slot]->activeSelf() && button->isShowBtn) return slot;
        }
        return -1;
    }

    ShopLeftBtn* button = nullptr;
};

TEST_F(ShopLeftBtnTest, ANewInstallationWaitsTwoMinutesThenOffersTheLuckyDraw) {
    CoinCtrl::UnlockActivity(2);
    Make();
    EXPECT_EQ(ShopLeftBtn::btnState, 0);
    StepSeconds(115);
    EXPECT_EQ(Showing(), -1);
    StepSeconds(7);
    EXPECT_EQ(ShopLeftBtn::btnState, 1);
    EXPECT_EQ(Showing(), 0);
    // A minute later it hides again, and the faces can no longer be tapped.
    StepSeconds(61);
    EXPECT_EQ(ShopLeftBtn::btnState, 2);
    StepSeconds(1);
    EXPECT_EQ(Showing(), -1);
    EXPECT_FALSE(button->activityPartList[0]->activeSelf());
}

TEST_F(ShopLeftBtnTest, WithNothingToOfferAShortcutSpellFallsStraightThroughToHidden) {
    PrefsStore::SetInt(ShopLeftBtn::kStateKey, 0);
    PrefsStore::SetInt(ShopLeftBtn::kSecondKey, 3);
    Make();
    StepSeconds(5);
    EXPECT_EQ(ShopLeftBtn::btnState, 0) << "state 1 had nothing to show";
    EXPECT_EQ(Showing(), -1);
}

TEST_F(ShopLeftBtnTest, TheCycleAndTheSecondsLeftSurviveARestart) {
    CoinCtrl::UnlockActivity(2);
    PrefsStore::SetInt(ShopLeftBtn::kStateKey, 2);
    PrefsStore::SetInt(ShopLeftBtn::kSecondKey, 10);
    Make();
    EXPECT_EQ(Showing(), -1);
    StepSeconds(12);
    EXPECT_EQ(ShopLeftBtn::btnState, 3);
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(PrefsStore::GetInt(ShopLeftBtn::kStateKey, -1), 3);
    EXPECT_NEAR(PrefsStore::GetInt(ShopLeftBtn::kSecondKey, -1), 59, 2);
}

}  // namespace
