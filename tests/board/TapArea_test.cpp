/*
 * Sends made-up world clicks to the tap area and checks what each one costs and brings: a coin, a
 * key, a panel request, a message or nothing. The effects are read from the wallet, the pieces on
 * the board, the recorded statistics, the menu's requests and the log. A click is handled entirely
 * within the OnPointerClick call, so those checks need no further frame. Only the blinking hint
 * depends on game time and has to be stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/engine/WorldPointerEvent.h"
#include "ui/LanguageCtrl.h"

namespace {

class TapAreaTest : public BoardControllerWorld {
protected:
    TapAreaTest() {
        BuildBoard();
        hint = GameObject::Create("TapHere");
        // The hint is attached before the first frame, and the blink test expects it to be hidden
        // once that frame has run.
        tapArea->tapHereObj = hint;
        Step();
    }

    // The default z of 0.3 differs from drop point 1 at z = 0, which lets the key test tell a key
    // from a coin dropped at the tap.
    void Tap(Vector3 at = {2.0f, 0.0f, 0.3f}) {
        WorldPointerEvent event;
        event.worldPosition = at;
        tapArea->OnPointerClick(event);
    }

    GameObject* hint = nullptr;
};

TEST_F(TapAreaTest, TapSpendsOneCoinAndDropsItWhereTapped) {
    const int before = wallet().curCoinAmount;
    Tap({1.9f, 0.0f, -0.4f});

    EXPECT_EQ(wallet().curCoinAmount, before - 1);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_NEAR(Pieces()[0]->transform()->position().z, -0.4f, 1e-4f);
    EXPECT_EQ(statistics->Count("push_coins_cost"), 1);
    // This is the counter that returns to zero when the 16th tap brings a key.
    EXPECT_EQ(wallet().GetGameActivityCoinAmount(1), 1);
}

TEST_F(TapAreaTest, SixteenthCountedTapDropsAKeyAtDropPointOne) {
    // The unlock is what makes the key possible; the next test makes the same 16 taps without it.
    CoinCtrl::UnlockActivity(3);
    const int before = wallet().curCoinAmount;
    for (int i = 0; i < 15; ++i)
        Tap();
    for (const CoinEffect* piece : Pieces())
        EXPECT_LT(piece->coinID, 69) << "no key before the 16th tap";

    Tap();

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 16u);
    // The newest piece comes last, so this one belongs to the 16th tap.
    const CoinEffect* key = pieces.back();
    EXPECT_TRUE(key->coinID == 69 || key->coinID == 70) << key->coinID;
    EXPECT_EQ(key->rewardID, 0);
    const Vector3 at = key->transform()->position();
    EXPECT_NEAR(at.z, 0.0f, 1e-4f) << "drop point 1, not the tap";
    // Tap coins start at height 0.5, so 0.6 is a second sign that the key came from the drop
    // point.
    EXPECT_NEAR(at.y, 0.6f, 1e-4f);
    EXPECT_EQ(wallet().curCoinAmount, before - 16) << "the key tap still spends a coin";
    EXPECT_EQ(wallet().GetGameActivityCoinAmount(1), 0) << "the counter starts again";
    ASSERT_EQ(statistics->Count("push_key_get"), 1);
    EXPECT_EQ(statistics->With("push_key_get")[0].tabId, "1");
}

TEST_F(TapAreaTest, WithoutActivityThreeTheSixteenthTapIsAnOrdinaryCoin) {
    for (int i = 0; i < 16; ++i)
        Tap();
    for (const CoinEffect* piece : Pieces())
        EXPECT_LT(piece->coinID, 69);
    EXPECT_EQ(statistics->Count("push_key_get"), 0);
}

TEST_F(TapAreaTest, OutOfCoinsTapsOfferCoinsAndNowAndThenTheLuckyDraw) {
    struct Case {
        bool moneyModel;
        bool activity2;
        std::vector<int> invitedAt;  // taps (1-based) that show the lucky-draw invitation
    };
    // Activities never lock again, so the locked case comes first.
    const Case cases[] = {{true, false, {}}, {false, true, {}}, {true, true, {3, 6, 9}}};
    for (const Case& c : cases) {
        GameMain::IsMoneyUser = c.moneyModel;
        if (c.activity2) CoinCtrl::UnlockActivity(2);
        wallet().AddCoin(-wallet().curCoinAmount);
        // The count carries over from one case to the next, so it is cleared to keep it in step
        // with the 1-based tap number.
        tapArea->showCount = 0;
        for (int tap = 1; tap <= 9; ++tap) {
            // Requests add up over the whole test, so each tap is judged by the difference it
            // makes.
            const int invitedBefore = menu->PanelRequests("ldRecommendPanel");
            const int buyBefore = menu->PanelRequests("buyCoinPanel");
            Tap();
            const bool invited = std::find(c.invitedAt.begin(), c.invitedAt.end(), tap) != c.invitedAt.end();
            EXPECT_EQ(menu->PanelRequests("ldRecommendPanel") - invitedBefore, invited ? 1 : 0)
                << "tap " << tap;
            // The invitation takes the place of the coin offer: in the last case taps 3, 6 and 9
            // add nothing here, and the other six add one each.
            EXPECT_EQ(menu->PanelRequests("buyCoinPanel") - buyBefore, invited ? 0 : 1) << "tap " << tap;
        }
        EXPECT_TRUE(Pieces().empty());
        EXPECT_EQ(statistics->Count("push_coins_cost"), 0);
    }
}

TEST_F(TapAreaTest, OutOfCoinsWithNoAdvertGrantsLeftShowsMessage604) {
    LanguageCtrl::Init();
    const std::string text = LanguageCtrl::GetWordByKey(604);
    ASSERT_FALSE(text.empty());
    wallet().AddCoin(-wallet().curCoinAmount);
    // The loop ends only because each use lowers the remaining count.
    while (wallet().watchAdAddCoinRemainCount > 0)
        wallet().UseWatchAdAddCoinChance();

    for (int tap = 0; tap < 3; ++tap)
        Tap();

    // The board scene here has no message box, so the message goes to the log.
    EXPECT_EQ(log.Count(Debug::Level::Warning, text), 3);
    EXPECT_EQ(menu->PanelRequests("buyCoinPanel"), 0);
    // Out-of-coins taps are counted even when they bring just the message.
    EXPECT_EQ(tapArea->showCount, 3);
}

TEST_F(TapAreaTest, NoCoinDropsWhileATapBlockingPanelIsOpen) {
    // Going through the menu's own list means that a panel added there is tested too.
    for (const char* panel : MainMenu::kTapBlockingPanels) {
        menu->OpenPanel(panel);
        EXPECT_FALSE(manager->CanSpawnCoin()) << panel;
        const int before = wallet().curCoinAmount;
        Tap();
        EXPECT_EQ(wallet().curCoinAmount, before) << panel;
        EXPECT_EQ(tapArea->showCount, 0) << "coins left: not an out-of-coins tap";
        menu->ClosePanel(panel);
    }
    EXPECT_TRUE(Pieces().empty());

    menu->OpenPanel("levelUpPanel");
    EXPECT_TRUE(manager->CanSpawnCoin()) << "the level-up panel does not block taps";
    // The purse is emptied last, with the level-up panel still open, so the answer changes because
    // of the coins alone.
    wallet().AddCoin(-wallet().curCoinAmount);
    EXPECT_FALSE(manager->CanSpawnCoin()) << "an empty purse drops nothing";
}

TEST_F(TapAreaTest, TapWithoutASpawnerOnlyLogs) {
    tapArea->coinSpawner = nullptr;
    const int before = wallet().curCoinAmount;
    Tap();
    EXPECT_EQ(log.Count(Debug::Level::Error, "You need to assign a coin spawner!"), 1);
    // With nothing to drop the coin, the tap must not charge for it.
    EXPECT_EQ(wallet().curCoinAmount, before);
}

TEST_F(TapAreaTest, HintBlinksAfterAQuietSpellAndATapHidesIt) {
    // Counts the frames in which the hint is visible over a span of game time, so 0 means hidden
    // throughout. The small margin keeps rounding in the summed frame times from adding a frame.
    auto shownDuring = [&](double seconds) {
        int shownFrames = 0;
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until - 1e-6) {
            Step();
            shownFrames += hint->activeSelf() ? 1 : 0;
        }
        return shownFrames;
    };
    EXPECT_FALSE(hint->activeSelf()) << "hidden at start";
    EXPECT_GT(shownDuring(2.0), 0) << "no tap yet: the hint blinks";

    Tap();
    EXPECT_FALSE(hint->activeSelf()) << "a tap hides it at once";
    shownDuring(1.1);  // the next per-second check stops the blinking
    EXPECT_EQ(shownDuring(27.0), 0) << "quiet for less than 30 s";
    // The tap is 1.1 + 27 = 28.1 s old here, so these 6 s run past the 30 s mark and must catch
    // some blinking.
    EXPECT_GT(shownDuring(6.0), 0);
    // Four blinks, then another 30 s of quiet.
    shownDuring(2.0);
    EXPECT_EQ(shownDuring(25.0), 0);
}

}  // namespace
