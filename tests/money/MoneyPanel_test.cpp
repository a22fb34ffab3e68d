/*
 * Tests the money bar's visibility, its balance texts and the icons that fly to its buttons. Make
 * sets the user type and the balance source, then creates the bar and steps a frame; the tests
 * call the bar directly and let time pass. The icon tests watch two numbers: the icons now in
 * flight, which are limited to twenty, and the icons the pool has made, which stay counted while
 * they fly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "money/MoneyPanel.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

// The board's money bar made from its shipped prefab on a canvas of its own.
class MoneyPanelTest : public BoardControllerWorld {
protected:
    // Both settings are written before the prefab is created, so the bar finds them at its start.
    // The helper returns void because the ASSERT macros require it.
    void Make(bool moneyUser, bool localLedger) {
        GameMain::IsMoneyUser = moneyUser;
        PrefsStore::SetInt("game_version", localLedger ? 3 : 0);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = Object::Instantiate("ui/MoneyPanel", canvas->transform());
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<MoneyPanel>();
        ASSERT_NE(panel, nullptr);
        Step();
    }
    static bool Shown(const Handle<Button>& button) { return button && button->gameObject()->activeInHierarchy(); }
    // Uses the pool's own measure, so icons and buttons are compared in the same coordinates.
    static Vector2 Centre(const Handle<GameObject>& object) { return RewardFlyPool::CanvasCentre(*object); }

    GameObject* canvas = nullptr;
    MoneyPanel* panel = nullptr;
};

TEST_F(MoneyPanelTest, ShowsItsButtonsToMoneyUsersOnlyAndHidesThemWhileAShooterPlays) {
    Make(false, true);
    EXPECT_FALSE(Shown(panel->cashBtn));
    EXPECT_FALSE(Shown(panel->coinBtn));

    GameMain::IsMoneyUser = true;
    // The flag changed after the bar was made, so the bar is told to look at it again.
    panel->UpdateUserType();
    EXPECT_TRUE(Shown(panel->cashBtn));
    EXPECT_TRUE(Shown(panel->coinBtn));
    panel->HideSelf();
    EXPECT_FALSE(Shown(panel->cashBtn));
    panel->ShowSelf();
    EXPECT_TRUE(Shown(panel->cashBtn));
}

TEST_F(MoneyPanelTest, ShowsTheLedgerOrTheServiceBalanceAndFollowsTheLedger) {
    struct Case {
        bool localLedger;
        const char* cash;
        const char* points;
    };
    // The ledger is credited 12345.6 dollars and 12345 points; the service says 7 and 250.
    for (const Case& c : {Case{true, "$12.35k", "12,345"}, Case{false, "$7", "250"}}) {
        // 12345.6 dollars are shortened to thousands and rounded, 12.3456 to $12.35k, while points
        // keep all digits and are grouped.
        SCOPED_TRACE(c.localLedger ? "local ledger" : "service balance");
        cashOut->cash = "7";
        cashOut->coin = 250;
        if (ZorbitSDK* sdk = ZorbitSDK::Instance()) sdk->OnUpdateUserInfoFinish("1");
        Make(true, c.localLedger);
        LocalZorbit::Instance()->AddCash(12345.6);
        LocalZorbit::Instance()->AddCoin(12345);
        // A ledger credit reaches the texts by itself, but the service balance is shown after this
        // call. The ledger is credited in that case too, and its amounts must not appear.
        if (!c.localLedger) panel->UpdateGoldInfo();
        EXPECT_EQ(panel->cashText->text(), c.cash);
        EXPECT_EQ(panel->coinText->text(), c.points);
        // The bar goes before the ledger it follows is shut down and made anew for the next case.
        Object::DestroyImmediate(canvas);
        LocalZorbit::Shutdown();
        LocalZorbit::Init();
    }
}

TEST_F(MoneyPanelTest, IconsFlyToTheirButtonAndGoBackToThePool) {
    Make(true, true);
    panel->FlyEffect(2, 0);
    panel->FlyEffect(1, 0);
    EXPECT_EQ(panel->effectObjCount(), 2);
    // Longer than a flight without delay, which takes about a second and a half.
    StepSeconds(4);
    EXPECT_EQ(panel->effectObjCount(), 0);
    EXPECT_EQ(panel->pool().Pooled(2), 1);
    EXPECT_EQ(panel->pool().Pooled(1), 1);

    // The landed icons sit hidden where they landed: points on the points button, cash on the cash one.
    int hiddenOnTarget = 0;
    for (Transform* child : panel->flyCloneEffect->transform()->parent()->children()) {
        GameObject* icon = child->gameObject();
        // The two templates share the parent with their copies and are not landed icons.
        if (icon == panel->flyCloneEffect.Get() || icon == panel->flyCloneEffect2.Get()) continue;
        if (!icon->GetComponent<Image>()) continue;
        EXPECT_FALSE(icon->activeSelf());
        const Vector2 at = RewardFlyPool::CanvasCentre(*icon);
        const bool onPoints = Vector2::Distance(at, Centre(panel->coinBtnPos)) <= 1.0f;
        const bool onCash = Vector2::Distance(at, Centre(panel->cashBtnPos)) <= 1.0f;
        // Counts an icon only when it lies on exactly one of the two buttons.
        hiddenOnTarget += onPoints != onCash ? 1 : 0;
    }
    EXPECT_EQ(hiddenOnTarget, 2);

    // Another win reuses a landed icon.
    panel->FlyEffect(2, 0);
    // Still 1, because the landed icon flies again and no second one was made.
    EXPECT_EQ(panel->pool().Pooled(2), 1);
    EXPECT_EQ(panel->effectObjCount(), 1);
}

TEST_F(MoneyPanelTest, TheTwentyFirstIconInFlightIsNotShownUntilOneLands) {
    Make(true, true);
    // Both kinds alternate, so the limit is shared between them. Only the last icon has no delay.
    for (int i = 0; i < 20; ++i)
        panel->FlyEffect(i % 2 == 0 ? 2 : 1, i < 19 ? 3.0f : 0.0f);
    EXPECT_EQ(panel->effectObjCount(), 20);
    panel->FlyEffect(2, 0);
    EXPECT_EQ(panel->effectObjCount(), 20);
    // The refused call made no icon either.
    EXPECT_EQ(panel->pool().Pooled(2) + panel->pool().Pooled(1), 20);

    // The one without a delay lands first (in about a second and a half); then there is room for one more.
    StepSeconds(2.0);
    // 19 and not 20: the refused icon was dropped, not kept waiting for a free place. The others
    // still sit out their 3 s delay.
    EXPECT_EQ(panel->effectObjCount(), 19);
    panel->FlyEffect(2, 0);
    EXPECT_EQ(panel->effectObjCount(), 20);
}

TEST_F(MoneyPanelTest, IconsStoppedWithTheBarAreHiddenAndFreeTheirPlace) {
    Make(true, true);
    for (int i = 0; i < 20; ++i)
        panel->FlyEffect(2, 0.5f);
    // Switching the bar off stops all twenty icons before they land.
    panel->gameObject()->SetActive(false);
    Step();
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->effectObjCount(), 0);
    for (Transform* child : panel->flyCloneEffect->transform()->parent()->children()) {
        if (child->gameObject()->GetComponent<Image>()) {
            EXPECT_FALSE(child->gameObject()->activeSelf());
        }
    }
    // Had the stopped icons kept their places, the limit of twenty would refuse this one.
    panel->FlyEffect(2, 0);
    EXPECT_EQ(panel->effectObjCount(), 1);
}

}  // namespace
