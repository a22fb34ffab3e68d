/*
 * Checks the level-up panel inside the whole HUD: its one-second wait before closing, the item or
 * coin reward, activity unlocks and the view without a reward. A test sets newLevel, edits the
 * table row that belongs to it, and then lets the HUD show the panel. Closing pays the reward and
 * may open the menu, which is seen in the wallet, the statistics and the HUD's count of panel
 * requests. That order matters: newLevel selects the row, and the panel uses the row when it is
 * shown.
 */
#include <string>

#include "HudWorld.h"
#include "menus/LevelUpPanel.h"
#include "platform/widgets/Button.h"
#include "ui/TextKeys.h"

namespace {

class LevelUpPanelTest : public HudWorld {
protected:
    LevelUpPanelTest() {
        BuildHud();
        panelObject = hud->PanelObject("levelUpPanel");
        panel = panelObject ? panelObject->GetComponent<LevelUpPanel>() : nullptr;
    }
    // The level just completed (row newLevel - 2 of the table the panel reads) grants this.
    LevelData& CompletedLevel() { return wallet().levelDataList2[static_cast<std::size_t>(wallet().newLevel - 2)]; }
    void ReachLevel(int level) {
        wallet().newLevel = level;
        hud->ShowLevelUpPanel();
    }
    void PressClose() { panelObject->FindChild("Panel/CloseBtn")->GetComponent<Button>()->Click(); }

    GameObject* panelObject = nullptr;
    LevelUpPanel* panel = nullptr;
};

TEST_F(LevelUpPanelTest, ClosesOnlyAfterOneSecondAndThenGrantsItsItemReward) {
    ASSERT_NE(panel, nullptr);
    // Set before CompletedLevel, which uses it to find the row: level 3 gives row 3 - 2 = 1.
    wallet().newLevel = 3;
    LevelData& row = CompletedLevel();
    row.isReward = 1;
    row.rewardID = 6;  // keys of level 2
    row.rewardAmount = 2;
    hud->ShowLevelUpPanel();
    ASSERT_TRUE(hud->IsLevelUpPanelShown());
    ASSERT_EQ(statistics->Count("push_lv"), 1);
    EXPECT_EQ(statistics->With("push_lv")[0].statisticsObject, "3");
    EXPECT_EQ(TextAt("Panels/LevelUpPanel/Panel/Activity/NameText"),
              LanguageCtrl::GetWordByKey(TextKeys::kRewardKey) + "×2");

    // The two presses lie on either side of the one-second limit: 0.9 s is ignored, 0.9 + 0.2 =
    // 1.1 s closes.
    StepSeconds(0.9);
    PressClose();
    EXPECT_TRUE(hud->IsLevelUpPanelShown()) << "too early to close";
    EXPECT_EQ(statistics->Count("push_key_get"), 0);

    StepSeconds(0.2);
    PressClose();
    EXPECT_FALSE(hud->IsLevelUpPanelShown());
    const auto keys = statistics->With("push_key_get");
    // An amount of 2 gives two separate reports, not one report with a count.
    ASSERT_EQ(keys.size(), 2u);
    for (const auto& report : keys) {
        EXPECT_EQ(report.statisticsObject, "2");
        EXPECT_EQ(report.tabId, "7");
    }
    // The reward is handed out once: a second close does nothing.
    panel->OnClosePanel();
    EXPECT_EQ(statistics->Count("push_key_get"), 2);
}

TEST_F(LevelUpPanelTest, CoinRewardsGoToThePurse) {
    wallet().newLevel = 4;
    LevelData& row = CompletedLevel();
    row.isReward = 1;
    row.rewardID = 1;
    row.rewardAmount = 50;
    const int before = wallet().curCoinAmount;
    hud->ShowLevelUpPanel();
    StepSeconds(1.1);
    panel->OnClosePanel();
    EXPECT_EQ(wallet().curCoinAmount, before + 50);
    // The HUD follows at once; no frame is stepped between the close and this check.
    EXPECT_EQ(TextAt("TopBar/CoinText"), std::to_string(before + 50) + " " + LanguageCtrl::GetWordByKey(101));
}

TEST_F(LevelUpPanelTest, AnUnlockHappensAtOnceAndOnlyLaterActivitiesOpenTheMenuOnClose) {
    // Activity 1 unlocks without opening the menu, while 2 and 3 open it on close.
    struct Case {
        int activity;
        bool opensMenu;
    };
    const Case cases[] = {{1, false}, {2, true}, {3, true}};
    int level = 2;
    for (const Case& c : cases) {
        // The levels run 3, 4, 5, so each case edits its own row: 1, 2, 3.
        wallet().newLevel = ++level;
        LevelData& row = CompletedLevel();
        row.isReward = 0;
        row.lockActivityID = c.activity;
        const int menuBefore = hud->PanelRequests("normalMenuPanel");
        hud->ShowLevelUpPanel();
        EXPECT_TRUE(CoinCtrl::IsUnlockActivity(c.activity)) << c.activity;
        // Activity names sit in a row in the word table: activity 1 uses key 756 and activity 3
        // key 758.
        EXPECT_EQ(TextAt("Panels/LevelUpPanel/Panel/Activity/NameText"),
                  LanguageCtrl::GetWordByKey(755 + c.activity));
        StepSeconds(1.1);
        panel->OnClosePanel();
        // The request count only grows during the loop, so the difference is taken for this case
        // alone.
        EXPECT_EQ(hud->PanelRequests("normalMenuPanel") - menuBefore, c.opensMenu ? 1 : 0) << c.activity;
    }
    EXPECT_TRUE(Child("ActivityCoinBtn")->activeSelf()) << "the special coin's button follows its unlock";
}

TEST_F(LevelUpPanelTest, ALevelWithoutRewardHidesTheRewardPart) {
    wallet().newLevel = 5;
    LevelData& row = CompletedLevel();
    row.isReward = 0;
    // With no reward and activity 0 there is nothing to announce, so the whole part is hidden, yet
    // the panel still closes after its second.
    row.lockActivityID = 0;
    hud->ShowLevelUpPanel();
    EXPECT_FALSE(Child("Panels/LevelUpPanel/Panel/Activity")->activeSelf());
    StepSeconds(1.1);
    panel->OnClosePanel();
    EXPECT_FALSE(hud->IsLevelUpPanelShown());
    EXPECT_EQ(statistics->Count("push_key_get"), 0);
}

}  // namespace
