/*
 * Plays the side games, the theme switch and the newbie guide through the fully booted game,
 * mostly by clicking widgets, and checks the purse, the queue counters and the analytics reports.
 * Mole rounds, egg rounds and key chests all end in one shared reward panel, which the fixture's
 * helper waits for and empties. A drawn reward stays pending in SideGameState until it is taken,
 * and a game triggered while another is open only raises a counter in the menu. Both must survive
 * a second Boot on the same folder. The last test writes odd values straight into the prefs
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SideGameWorld.h"
#include "board/CoinSpawner.h"
#include "core/InitScene.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/LockThemePanel.h"
#include "menus/NewbieCtrl.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "sidegames/BreakEggPanel.h"
#include "sidegames/ClickMouseObj.h"
#include "sidegames/CollectKeyPanel.h"
#include "sidegames/HitMousePanel.h"
#include "sidegames/KeyRewardPanel.h"
#include "sidegames/PanelParts.h"
#include "sidegames/SideGameState.h"

namespace {

using Reported = std::vector<std::pair<std::string, std::string>>;

// Adds the step that the side games and chests share: the coins of a taken box reach the purse
// when the pass button of the reward panel is pressed, not when the box is taken.
class SideGames : public SideGameWorld {
protected:
    // Waits for the reward panel's reveal, presses pass and returns what it paid.
    std::vector<int> CollectReward() {
        KeyRewardPanel* reward = Panel<KeyRewardPanel>("keyRewardPanel");
        // EXPECT stands here because GoogleTest's ASSERT macros need a function that returns void.
        // A missing panel therefore yields an empty list, which a caller can catch by asking for
        // 15 entries.
        EXPECT_TRUE(reward &&
                    StepUntil([&] { return hud().IsPanelOpen("keyRewardPanel") && reward->isFinish; }, 5.0))
            << "the reward panel reveals its chest";
        if (!reward) return {};
        // Copied before the click, so that the result does not depend on what the panel does with
        // its own list once the reward is taken.
        const std::vector<int> shown = reward->curRewardList;
        EXPECT_TRUE(Click(reward->passBtn.Get()));
        Step();
        return shown;
    }
};

TEST_F(SideGames, MoleRoundFromOpenToBoxCountsHitsAndPaysOnce) {
    CoinManager::sInstance->PauseGame();
    hud().ShowHitMousePanel();
    HitMousePanel* mole = Panel<HitMousePanel>("hitMousePanel");
    ASSERT_TRUE(mole && hud().IsPanelOpen("hitMousePanel"));
    ASSERT_TRUE(Click(mole->startBtn.Get()));
    EXPECT_TRUE(mole->isStartGame);
    int tapped = 0;
    int bombs = 0;
    while (mole->isStartGame) {
        // Click runs a frame of its own, so the holes can change between two turns of this inner
        // loop. State and type are therefore read right before the click on the same hole. The
        // check against molesHit needs one hit in the panel for each mole counted here, so a mole
        // that stayed in Jump without taking a second hit would break it.
        for (const Handle<ClickMouseObj>& hole : mole->mouseObjList) {
            if (hole->curState != ClickMouseObj::Jump) continue;
            bombs += hole->curMouseType == ClickMouseObj::Bomb;
            tapped += hole->curMouseType != ClickMouseObj::Bomb;
            Click(hole->gameObject());
        }
        Step();
    }
    EXPECT_GT(tapped, 5) << "moles stand long enough to be hit";
    EXPECT_EQ(mole->molesHit, tapped);
    EXPECT_GE(mole->gameScore, 0);
    // The thresholds are inclusive and tested from the highest down: a score equal to
    // Box2NeedScore gives box 2, one point less gives box 1. Even a score of 0 still earns box 1.
    EXPECT_EQ(mole->curBoxLevel, mole->gameScore >= mole->Box3NeedScore   ? 3
                                 : mole->gameScore >= mole->Box2NeedScore ? 2
                                                                          : 1);
    // A taken box opens in the reward panel and pays into the purse once.
    ASSERT_TRUE(StepUntil(
        [&] { return mole->upgradeView->activeInHierarchy() || mole->finalView->activeInHierarchy(); }, 3.0));
    const int box = mole->curBoxLevel;
    ASSERT_TRUE(Click(mole->upgradeView->activeInHierarchy() ? mole->thanksBtn.Get() : mole->finalBtn.Get()));
    // Read after the box is taken but before the reward is passed, so the difference below is the
    // payment of the reward panel alone. Entry 0 of the paid list is the coin amount.
    const int before = wallet().curCoinAmount;
    const std::vector<int> paid = CollectReward();
    ASSERT_EQ(paid.size(), 15u);
    EXPECT_EQ(wallet().curCoinAmount, before + paid[0]);
    // The result of this click is ignored on purpose: whether the panel has already closed, which
    // makes Click return false, or still takes the press, the purse must stay the same.
    Click(Panel<KeyRewardPanel>("keyRewardPanel")->passBtn.Get());
    EXPECT_EQ(wallet().curCoinAmount, before + paid[0]) << "a second press pays nothing";
    EXPECT_FALSE(SideGameState::HasPendingReward());
    EXPECT_EQ(Reports("push_mole_play").size(), 1u);
    EXPECT_EQ(Reports("push_mole_box"), (Reported{{std::to_string(box), ""}}));
    StepSeconds(0.2);
    EXPECT_FALSE(CoinManager::sInstance->pauseGame) << "the board goes on";
}

TEST_F(SideGames, ChestOpensWithItsKeysAndPaysIntoThePurseOnce) {
    CoinManager::sInstance->PauseGame();
    // The two additions lie on either side of the price: 9 keys are too few, 9 + 3 = 12 are
    // enough, and spending ten leaves the 2 checked after the click.
    wallet().AddKeyAmount(1, 9);
    ASSERT_FALSE(CollectKeyPanel::IsCanGetBox(1)) << "the bronze chest needs ten level-1 keys";
    wallet().AddKeyAmount(1, 3);
    ASSERT_TRUE(CollectKeyPanel::IsCanGetBox(1));
    hud().OnOpenCollectKey();
    CollectKeyPanel* chests = Panel<CollectKeyPanel>("collectKeyPanel");
    ASSERT_TRUE(chests && hud().IsPanelOpen("collectKeyPanel"));
    // Rows count from 0 while chest and key levels count from 1, so row 0 is the bronze chest that
    // the wallet calls, and the report names, "1".
    Button* silver = PanelParts::Find<Button>(chests->chestRows[1].Get(), "OpenBtn");
    Button* bronze = PanelParts::Find<Button>(chests->chestRows[0].Get(), "OpenBtn");
    EXPECT_FALSE(silver->interactable()) << "a chest whose keys are missing stays shut";
    ASSERT_TRUE(bronze->interactable());
    ASSERT_TRUE(Click(bronze));
    EXPECT_EQ(wallet().GetKeyAmount(1), 2) << "the keys are spent at once";
    EXPECT_TRUE(SideGameState::HasPendingReward()) << "and the reward is owed from then on";
    const int before = wallet().curCoinAmount;
    const std::vector<int> paid = CollectReward();
    ASSERT_EQ(paid.size(), 15u);
    EXPECT_EQ(Reports("push_chest_open"), (Reported{{"1", ""}}));
    EXPECT_EQ(wallet().curCoinAmount, before + paid[0]);
    // Entries 4 to 8 of the reward list are key amounts. If they were 2, 0, 1, 0, 0, three reports
    // with tab "4" would be due, since a report stands for one key and not for one entry.
    // Filtering by tab leaves out key reports from any other source.
    int keysPaid = 0;
    for (int entry = 4; entry <= 8; ++entry)
        keysPaid += paid[entry];
    const Reported keys = Reports("push_key_get");
    EXPECT_EQ(static_cast<int>(
                  std::count_if(keys.begin(), keys.end(), [](const auto& r) { return r.second == "4"; })),
              keysPaid)
        << "one key report per key, tab = chest panel type + 2";
    EXPECT_FALSE(SideGameState::HasPendingReward());
}

TEST_F(SideGames, AnEggGameQueuedBehindTheMoleFollowsItsReward) {
    // The order matters: the mole panel finds nothing open and shows at once, so the egg game that
    // follows has to queue.
    hud().ShowHitMousePanel();
    hud().ShowBreakEggPanel();
    EXPECT_EQ(hud().breakEggRewardCount, 1) << "the egg waits its turn";
    EXPECT_FALSE(hud().IsPanelOpen("breakEggPanel"));
    HitMousePanel* mole = Panel<HitMousePanel>("hitMousePanel");
    ASSERT_TRUE(Click(mole->closeBtn.Get())) << "the close button takes the box as it stands";
    CollectReward();
    BreakEggPanel* eggs = Panel<BreakEggPanel>("breakEggPanel");
    ASSERT_TRUE(StepUntil([&] { return hud().IsPanelOpen("breakEggPanel"); }, 1.0));
    EXPECT_TRUE(CoinManager::sInstance->pauseGame);
    // Egg 4 is tapped twice, and egg 2 is tapped when three are already broken. The count must
    // therefore stop at 3, and the list must read 0, 4, 8 in the order of breaking.
    for (int egg : {0, 4, 4, 8, 2})
        Click(eggs->eggs[egg].Get());
    EXPECT_EQ(eggs->breakEggCount, 3) << "a broken egg and a fourth tap do nothing";
    EXPECT_EQ(eggs->breakEggIDList, (std::vector<int>{0, 4, 8}));
    ASSERT_TRUE(StepUntil(
        [&] { return eggs->upgradePart->activeInHierarchy() || eggs->finalPart->activeInHierarchy(); }, 8.0));
    Click(eggs->upgradePart->activeInHierarchy() ? eggs->skipBtn.Get() : eggs->okBtn.Get());
    const std::vector<int> paid = CollectReward();
    EXPECT_EQ(paid[0] % 5, 0) << "egg coins come in fives";
    EXPECT_GE(std::count_if(paid.begin(), paid.end(), [](int a) { return a > 0; }), 2)
        << "never a single kind";
    EXPECT_EQ(Reports("push_egg_play").size(), 1u);
}

// Each side game ends in the chest reward; the next queued game opens half a second after it is taken.
TEST_F(SideGames, SideGamesTriggeredWhileOneIsOpenAreQueuedAndShownHalfASecondApart) {
    // Works for both games because their panels keep the close button under the same path. It
    // returns once the reward has been passed, so the waits after a call measure the gap before
    // the next queued game.
    const auto takeBox = [&](const char* panel) {
        Button* close = hud().PanelObject(panel)->FindChild("Panel/CloseBtn")->GetComponent<Button>();
        ASSERT_TRUE(Click(close));
        CollectReward();
    };
    hud().ShowBreakEggPanel();
    ASSERT_TRUE(hud().IsPanelOpen("breakEggPanel"));
    hud().ShowBreakEggPanel();
    hud().ShowHitMousePanel();
    EXPECT_EQ(hud().breakEggRewardCount, 1);
    EXPECT_EQ(hud().hitMouseRewardCount, 1);
    EXPECT_TRUE(Reports("push_mole_play").empty());

    takeBox("breakEggPanel");
    EXPECT_FALSE(hud().IsPanelOpen("breakEggPanel"));
    // The two waits bracket the half second, which is 30 frames at 60 per second. The first runs
    // 24 frames and the second 12 more, and the frame or two that CollectReward runs after the
    // press do not move either check across the limit.
    StepSeconds(0.4);
    EXPECT_FALSE(hud().IsPanelOpen("breakEggPanel"));
    StepSeconds(0.2);
    EXPECT_TRUE(hud().IsPanelOpen("breakEggPanel")) << "the queued egg comes first";
    EXPECT_EQ(hud().breakEggRewardCount, 0);

    takeBox("breakEggPanel");
    StepSeconds(0.6);
    EXPECT_TRUE(hud().IsPanelOpen("hitMousePanel"));
    EXPECT_EQ(hud().hitMouseRewardCount, 0);
    EXPECT_EQ(Reports("push_mole_play").size(), 1u);

    // An egg won during the mole game waits for it as well.
    hud().ShowBreakEggPanel();
    EXPECT_EQ(hud().breakEggRewardCount, 1);
    takeBox("hitMousePanel");
    StepSeconds(0.6);
    EXPECT_TRUE(hud().IsPanelOpen("breakEggPanel"));
    takeBox("breakEggPanel");
    // Twice the gap between queued games, so an entry left in the queue by mistake would have
    // opened by now.
    StepSeconds(1.0);
    EXPECT_FALSE(hud().IsPanelOpen("breakEggPanel") || hud().IsPanelOpen("hitMousePanel"));
    EXPECT_FALSE(CoinManager::sInstance->pauseGame);
}

TEST_F(SideGames, AChestRewardDrawnBeforeAQuitIsShownAgainAfterARestart) {
    hud().ShowHitMousePanel();
    hud().ShowBreakEggPanel();
    Click(Panel<HitMousePanel>("hitMousePanel")->closeBtn.Get());
    ASSERT_TRUE(SideGameState::HasPendingReward());
    // Kept by value for comparison after the restart. Boot destroys the running game and starts
    // another on the same save folder, so panel pointers from before it must not be used and the
    // reward panel is looked up again below.
    const std::vector<int> owed = SideGameState::GetPendingReward().amounts;
    StepSeconds(0.3);
    Boot("Theme1");
    KeyRewardPanel* reward = Panel<KeyRewardPanel>("keyRewardPanel");
    ASSERT_TRUE(StepUntil([&] { return hud().IsPanelOpen("keyRewardPanel"); }, 3.0));
    EXPECT_EQ(reward->curRewardList, owed) << "the same chest, not a new draw";
    EXPECT_TRUE(CoinManager::sInstance->pauseGame);
    CollectReward();
    EXPECT_TRUE(StepUntil([&] { return hud().IsPanelOpen("breakEggPanel"); }, 2.0))
        << "the queued egg game survived too";
}

TEST_F(SideGames, SwitchingThemeLoadsItsBoardWithPurseLevelAndPieces) {
    LockThemePanel::UnlockTheme(2);
    StepSeconds(1.0);
    const int coins = wallet().curCoinAmount;
    const int level = wallet().newLevel;
    // Goes through CoinManager::sInstance on each call, so the same lambda counts the old board
    // now and the new one after the scene has changed.
    const auto countPieces = [] {
        return static_cast<int>(CoinManager::sInstance->coinPlayField->transform()->children().size());
    };
    const int pieces = countPieces();
    hud().OnOpenTheme();
    LockThemePanel* themes = Panel<LockThemePanel>("lockThemePanel");
    ASSERT_TRUE(themes && hud().IsPanelOpen("lockThemePanel"));
    EXPECT_EQ(themes->themeID, 1);
    EXPECT_FALSE(themes->leftBtn->gameObject()->activeSelf()) << "no way left of the first theme";
    EXPECT_FALSE(themes->useBtn->gameObject()->activeSelf()) << "the theme in use is not offered";
    ASSERT_TRUE(Click(themes->rightBtn.Get()));
    EXPECT_EQ(themes->themeID, 2);
    ASSERT_TRUE(Click(themes->useBtn.Get()));
    Step(30);
    // Theme ids start at 1 and the list at 0, so theme 2 is entry 1.
    ASSERT_EQ(SceneManager::GetActiveScene().name, InitScene::themeDataList[1].sceneName);
    // The fallback is 1, so a choice that was never stored fails this check instead of passing by
    // default.
    EXPECT_EQ(PrefsStore::GetInt("cur_Theme", 1), 2);
    EXPECT_EQ(wallet().curCoinAmount, coins);
    EXPECT_EQ(wallet().newLevel, level);
    // The tolerance is a twentieth of the pieces, rounded down, plus one: with 200 pieces the new
    // board may differ by 11.
    EXPECT_NEAR(countPieces(), pieces, pieces / 20 + 1) << "the saved pieces lie on the new board";
}

TEST_F(SideGames, TheGuideWalksAFreshPlayerOnceAndNeverAgain) {
    NewbieCtrl* guide = NewbieCtrl::sInstance;
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(NewbieCtrl::GetNewBieStep(), 0) << "a new installation starts the guide";
    EXPECT_TRUE(guide->maskObj2->activeInHierarchy()) << "the tap hint shows";
    // A finger on the drop band drops the first coin.
    CoinSpawner* spawner = CoinManager::sInstance->coinSpawner.Get();
    // The drop band is hit at a point of the 3D board and not through a widget, so Click cannot be
    // used. The spawner's world position is projected to the screen and the event queued by hand.
    const Vector3 screen = Camera::main()->WorldToScreenPoint(spawner->transform()->position());
    Input::Queue(PointerEvent{PointerEvent::Type::Click, {screen.x, screen.y}, 0});
    Step(2);
    EXPECT_EQ(NewbieCtrl::GetNewBieStep(), 2);
    EXPECT_FALSE(guide->maskObj2->activeInHierarchy());
    // The special coin: the guide's own button, full at 50 points.
    CoinCtrl::UnlockActivity(1);
    wallet().AddSpecialN(50);
    hud().UpdateUI();
    ASSERT_TRUE(guide->activityCoinBtn->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Click(guide->activityCoinBtn->gameObject()));
    EXPECT_EQ(NewbieCtrl::GetNewBieStep(), 3);
    EXPECT_FALSE(guide->maskObj->activeInHierarchy());
    StepSeconds(1.0);
    EXPECT_EQ(wallet().specialCoinN, 0) << "the special piece was thrown";
    EXPECT_EQ(PrefsStore::GetInt("cur_activity_coin_ID", 1), 2) << "the mole piece is next";
    // The restart shows that the finished guide is remembered in the save. The overlays are read
    // from the new NewbieCtrl instance, as the guide pointer above belongs to the game that was
    // shut down.
    Boot("Theme1");
    for (const Handle<GameObject>* overlay :
         {&NewbieCtrl::sInstance->maskObj, &NewbieCtrl::sInstance->maskObj2,
          &NewbieCtrl::sInstance->maskObjFirst})
        EXPECT_FALSE((*overlay)->activeInHierarchy()) << "a finished guide stays away";
}

// One way of storing a count and the count that must be read back. An expected 0 also means that a
// warning is due, so a valid stored 0 would not fit this table.
struct StoredCase {
    const char* what;
    std::function<void()> store;
    int expected;
};

TEST_F(SideGames, StrangeStoredCountsWarnAndReadAsNothingOwed) {
    const StoredCase cases[] = {
        {"negative", [] { PrefsStore::SetInt("hit_mouse_reward_count", -4); }, 0},
        {"huge", [] { PrefsStore::SetInt("hit_mouse_reward_count", 2000000000); }, 0},
        {"text", [] { PrefsStore::SetString("hit_mouse_reward_count", "lots"); }, 0},
        {"sound", [] { PrefsStore::SetInt("hit_mouse_reward_count", 2); }, 2},
    };
    for (const StoredCase& c : cases) {
        // Removes what the case before left behind, so that a case is judged by its own stored
        // value alone.
        PrefsStore::DeleteKey("hit_mouse_reward_count");
        c.store();
        // The log keeps the warnings of earlier cases, so they are counted before the read and
        // subtracted after it. The store call comes first, which leaves only warnings raised by
        // the read itself.
        const int warnings = log.Count(Debug::Level::Warning, "hit_mouse_reward_count");
        EXPECT_EQ(SideGameState::QueuedMoleGames(), c.expected) << c.what;
        const int warned = log.Count(Debug::Level::Warning, "hit_mouse_reward_count") - warnings;
        if (c.expected == 0)
            EXPECT_GE(warned, 1) << c.what << ": a warning names the key";
        else
            EXPECT_EQ(warned, 0) << c.what;
    }
    // Three entries where a full reward list has 15, as the tests above check.
    PrefsEncoding::SaveList("key_reward_pending", {1, 2, 3});
    EXPECT_FALSE(SideGameState::HasPendingReward()) << "a damaged reward list is dropped, not shown";
}

}  // namespace
