/*
 * Checks the board HUD through its widget tree, the wallet and the recorded statistics reports. A
 * test sets what the HUD should start from, such as the coin amount or the money-user flag, builds
 * the HUD, lets game time pass with the step helpers and then reads child objects by path. The
 * slot machine and the advert facade are not part of the HUD: tests that need them create them and
 * step a frame before they use them.
 */
#include <string>
#include <vector>

#include "HudWorld.h"
#include "ads/AdCtrl.h"
#include "board/NewSlotMachine.h"
#include "core/GameMain.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/animation/AnimationPlayer.h"

namespace {

class MainMenuTest : public HudWorld {
protected:
    // A path without an object counts as not shown, and so does an object under a hidden parent.
    // Only an expectation of true therefore also proves that the path exists.
    bool Shown(const std::string& path) const {
        GameObject* object = Child(path);
        return object && object->activeInHierarchy();
    }
    // Hidden children are left out, so only labels now on screen are returned. They come in child
    // order, which lets the caller take the first effect played as the first entry.
    std::vector<GameObject*> AddCountLabels() const {
        std::vector<GameObject*> labels;
        for (Transform* child : Child("AddCountEffects")->transform()->children()) {
            if (child->gameObject()->activeSelf()) labels.push_back(child->gameObject());
        }
        return labels;
    }
};

TEST(GetLeftTimeStr, MinutesBelowAnHourHoursFromAnHourOn) {
    // The pairs 59/60 and 3599/3600 stand on either side of a carry. Hours do not wrap into days:
    // 100000 s is 27 h (97200 s), 46 min (2760 s) and 40 s.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
        {100000, "27:46:40"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MainMenu::GetLeftTimeStr(seconds), text) << seconds;
}

TEST_F(MainMenuTest, TheShippedHudBuildsCleanAndShowsTheWallet) {
    SetCoins(1234);
    BuildHud();
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
    EXPECT_EQ(MainMenu::sInstance, hud);
    EXPECT_EQ(TextAt("TopBar/CoinText"), "1234 " + LanguageCtrl::GetWordByKey(101));
    EXPECT_EQ(TextAt("TopBar/Level/NewLevelText"), std::to_string(wallet().newLevel));
    EXPECT_EQ(TextAt("TopBar/ExpBar/ExpText"), "0/" + std::to_string(wallet().GetNeedExp()));
    EXPECT_FALSE(Shown("RightButtons/BeerBtn"));
    EXPECT_FALSE(Shown("LeftButtons/RedeemBtn")) << "no money model";
    EXPECT_FALSE(Shown("LeftButtons/LDBtn/LDTips"));
}

TEST_F(MainMenuTest, EachTapBlockingPanelBlocksAndTheLevelUpPanelDoesNot) {
    BuildHud();
    // The loop walks the HUD's own list, so a panel added there is tested without a change here.
    // The check before each opening also proves that the previous close ended its block.
    for (const char* panel : MainMenu::kTapBlockingPanels) {
        EXPECT_FALSE(hud->IsShowedPanel()) << panel;
        hud->OpenPanel(panel);
        EXPECT_TRUE(hud->IsShowedPanel()) << panel;
        // The block is expected for each name in the list, even one that yields no panel object;
        // only the check of the active state needs the object.
        if (GameObject* object = hud->PanelObject(panel)) {
            EXPECT_TRUE(object->activeSelf()) << panel;
        }
        hud->ClosePanel(panel);
    }
    EXPECT_FALSE(hud->IsShowedPanel());
    hud->OpenPanel("levelUpPanel");
    EXPECT_TRUE(hud->IsLevelUpPanelShown());
    EXPECT_FALSE(hud->IsShowedPanel());

    // A panel's own close (here the wall panel hiding itself) ends the block too.
    hud->OnOpenWall();
    EXPECT_TRUE(hud->IsShowedPanel());
    // The object is switched off without ClosePanel, so the block cannot depend on that call
    // alone.
    hud->PanelObject("wallItemPanel")->SetActive(false);
    EXPECT_FALSE(hud->IsShowedPanel());
    EXPECT_EQ(statistics->Count("push_wall_click"), 1);
}

TEST_F(MainMenuTest, TheSlotGateSpendsOneChancePerIdleMachine) {
    BuildHud();
    // Without a machine the chances stay counted.
    hud->AddLhjCount();
    hud->AddLhjCount();
    EXPECT_EQ(wallet().lhjCanPlayCount, 2);
    EXPECT_EQ(TextAt("LhjCount/LhjCountText"), "×2");
    EXPECT_TRUE(hud->showLhjCount);
    EXPECT_EQ(Child("LhjCount")->GetComponent<AnimationPlayer>()->currentState(), "leftShopBtn_Appear");

    GameObject::Create("SlotMachine")->AddComponent<NewSlotMachine>();
    // The new machine gets a frame before the first chance is played on it.
    Step();
    hud->StartLHJGame();
    hud->StartLHJGame();  // the machine is busy: the second chance waits
    EXPECT_EQ(wallet().lhjCanPlayCount, 1);
    ASSERT_EQ(statistics->Count("push_slot"), 1);
    EXPECT_EQ(statistics->With("push_slot")[0].tabId, "1");
    EXPECT_EQ(TextAt("LhjCount/LhjCountText"), "×1");
}

TEST_F(MainMenuTest, SlotWinsReportCoinsRewardForResultsThreeToEightOnly) {
    BuildHud();
    NewSlotMachine* machine = GameObject::Create("SlotMachine")->AddComponent<NewSlotMachine>();
    Step();
    // The range runs past both ends of the paying results, so 2 and 9 to 12 must stay silent.
    for (int result = 2; result <= 12; ++result) {
        // Reports pile up over the loop, so each turn compares with the count taken just before
        // its own spin.
        const int before = statistics->Count("push_coins_reward");
        machine->Spin(result);
        StepSeconds(1.5);
        const bool reported = statistics->Count("push_coins_reward") == before + 1;
        EXPECT_EQ(reported, result >= 3 && result <= 8) << "result " << result;
        if (reported) {
            EXPECT_EQ(statistics->With("push_coins_reward").back().statisticsObject, std::to_string(result));
        }
        // The win left in the wallet is cleared so that the next result starts from the same
        // state.
        wallet().lhjPopCashAmount = wallet().lhjPopCoinAmount = 0;
    }
}

TEST_F(MainMenuTest, CountingEffectsShowCashAsDecimalsAndCoinsAsWholeNumbers) {
    BuildHud();
    hud->PlayAddCountAni(1, 0.05f);
    // 3.9 must show as +3: coins are cut to a whole number, not rounded.
    hud->PlayAddCountAni(2, 3.9f);
    std::vector<GameObject*> labels = AddCountLabels();
    ASSERT_EQ(labels.size(), 2u);
    const Text* cash = labels[0]->GetComponent<Text>();
    const Text* coins = labels[1]->GetComponent<Text>();
    EXPECT_EQ(cash->text(), "+0.05");
    EXPECT_EQ(coins->text(), "+3");
    EXPECT_NEAR(cash->color.g, 0.57f, 1e-4f);
    EXPECT_NEAR(coins->color.r, 1.0f, 1e-4f);
    for (GameObject* label : labels) {
        // The place is checked against a range, not a fixed spot; the upper bounds are exclusive.
        const Vector2 at = label->GetComponent<RectTransform>()->anchoredPosition;
        EXPECT_TRUE(at.x >= -300 && at.x < 300 && at.y >= -400 && at.y < 0) << at.x << ", " << at.y;
    }
    StepSeconds(1.1);
    EXPECT_TRUE(AddCountLabels().empty()) << "each label goes after a second";

    // The second label announces the count after this one, so 5 left shows ×5 and ×4. With 0 left
    // the whole effect is hidden.
    hud->PlayRestCoinAni(2, 5);
    EXPECT_TRUE(Shown("RestCoinAni"));
    EXPECT_EQ(TextAt("RestCoinAni/Count"), "×5");
    EXPECT_EQ(TextAt("RestCoinAni/Next"), "×4");
    EXPECT_EQ(Child("RestCoinAni/Icon")->GetComponent<Image>()->sprite(), "icon_coin");
    hud->PlayRestCoinAni(1, 3);
    EXPECT_EQ(Child("RestCoinAni/Icon")->GetComponent<Image>()->sprite(), "icon_cash");
    hud->PlayRestCoinAni(1, 0);
    EXPECT_FALSE(Shown("RestCoinAni"));
}

TEST_F(MainMenuTest, AnItemInItsPeriodShowsItsCooldownAndCannotBePressed) {
    BuildHud();
    wallet().UpdateItemCDTime(CoinCtrl::WALL_ITEM);
    hud->CheckItemBtn();
    StepSeconds(0.5);
    const Button* wall = Child("RightButtons/WallBtn")->GetComponent<Button>();
    const Button* shake = Child("RightButtons/ShakeBtn")->GetComponent<Button>();
    EXPECT_FALSE(wall->interactable());
    EXPECT_TRUE(shake->interactable());
    std::string expected = LanguageCtrl::GetWordByKey(527);
    // The remaining seconds are read after the same half second as the label, so both speak of one
    // moment. The text must hold "$time": replace throws when find returns npos.
    expected.replace(expected.find("$time"), 5, std::to_string(wallet().GetItemCDOverTime(CoinCtrl::WALL_ITEM)));
    EXPECT_EQ(TextAt("RightButtons/WallBtn/CDText"), expected + "s");
    EXPECT_EQ(TextAt("RightButtons/ShakeBtn/CDText"), "");

    // The whole period and one more second pass on top of the half second above, so the cooldown
    // is surely over.
    StepSeconds(CoinCtrl::WALL_ITEM_SECONDS + 1.0);
    EXPECT_TRUE(wall->interactable());
    EXPECT_EQ(TextAt("RightButtons/WallBtn/CDText"), "");
}

TEST_F(MainMenuTest, TheLuckyDrawHintShowsFiveSecondsEveryNinetyFive) {
    BuildHud();
    // Each check keeps half a second away from a change. The steps reach 89.5, 90.5, 94.5, 95.5
    // and 185.5 s: the hint comes at 90, goes at 95 and is back at 185.
    StepSeconds(89.5);
    EXPECT_FALSE(Shown("LeftButtons/LDBtn/LDTips"));
    StepSeconds(1.0);
    EXPECT_TRUE(Shown("LeftButtons/LDBtn/LDTips"));
    StepSeconds(4.0);
    EXPECT_TRUE(Shown("LeftButtons/LDBtn/LDTips"));
    StepSeconds(1.0);
    EXPECT_FALSE(Shown("LeftButtons/LDBtn/LDTips"));
    StepSeconds(90.0);
    EXPECT_TRUE(Shown("LeftButtons/LDBtn/LDTips"));
}

TEST_F(MainMenuTest, TheMoneyModelShowsItsButtons) {
    // RedeemBtn, hidden in the shipped HUD test, is the visible difference the flag makes.
    GameMain::IsMoneyUser = true;
    BuildHud();
    EXPECT_TRUE(Shown("LeftButtons/RedeemBtn"));
    EXPECT_TRUE(Shown("LeftButtons/NormalMenuBtn"));
    EXPECT_TRUE(Shown("LeftButtons/ProductBtn"));
    EXPECT_FALSE(Shown("LeftButtons/FruitBtn"));
    EXPECT_FALSE(Shown("RightButtons/ThemeBtn"));
}

// The facade as the start-up keeps it across scenes, counting the scene-change adverts it is asked for
// (and how many "lhj_show" reports had gone out by then) instead of reaching the advert network.
class CountingAdCtrl : public AdCtrl {
public:
    // Replaces the base start without calling it. The object has to outlive scene loads because
    // each press of the button leaves the board scene.
    void Start() override {
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    // The callback is dropped, so the scene change expected after a press cannot wait for it.
    void ShowDynamicAd(Callback) override {
        ++shown;
        reportsWhenShown = statistics ? statistics->Count("lhj_show") : -1;
    }
    const RecordingStatistics* statistics = nullptr;
    int shown = 0;
    // Stays -1 until an advert is asked for, and also when no statistics recorder was attached.
    int reportsWhenShown = -1;
};

TEST_F(MainMenuTest, TheLuckyDrawButtonGivesTheSceneChangeAdvertItsChanceAtMostOnceAMinute) {
    CountingAdCtrl* ads = GameObject::Create("adctrl")->AddComponent<CountingAdCtrl>();
    ads->statistics = statistics;
    // Runs Start, which sets the shared instance, before the first press.
    Step();
    struct Press {
        double afterSeconds;  // since the previous press (the first: since the facade was made)
        bool moneyUser;
        int shownSoFar;
    };
    // The second press comes after 61 s but from an ordinary player, and it must not use up the
    // chance: the third, with no wait, gets the advert. The fourth is only 59 s after that one,
    // and the last second completes the minute.
    const Press presses[] = {
        {30.0, true, 0},   // no advert in the facade's first minute
        {31.0, false, 0},  // ordinary players never get one
        {0.0, true, 1},    // a money player just after that minute
        {59.0, true, 1},   // a minute from the last one
        {1.0, true, 2},
    };
    int pressed = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE("press " + std::to_string(pressed + 1));
        StepSeconds(press.afterSeconds);
        GameMain::IsMoneyUser = press.moneyUser;
        const int shownBefore = ads->shown;
        // The previous press ended in LuckyDrawScene, so each turn needs a new HUD.
        BuildHud();
        hud->ldBtn->Click();
        Step();
        ++pressed;
        EXPECT_EQ(ads->shown, press.shownSoFar);
        if (ads->shown > shownBefore) {
            // On the third press, for example, only the two earlier reports may have gone out when
            // the advert is asked for.
            EXPECT_EQ(ads->reportsWhenShown, pressed - 1) << "the advert comes before the report";
        }
        EXPECT_EQ(SceneManager::GetActiveScene().name, "LuckyDrawScene");
        ASSERT_EQ(statistics->Count("lhj_show"), pressed);
        EXPECT_EQ(statistics->With("lhj_show").back().entrance, "1");
    }
}

}  // namespace
