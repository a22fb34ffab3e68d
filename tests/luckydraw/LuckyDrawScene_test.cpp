/*
 * Plays the lucky-draw screen in the whole running game: pointer events are queued, frames are
 * stepped, and then the singletons, the money ledger, the prefs store and the analytics file are
 * read to see what happened. SetUp boots to the board, and EnterLuckyDraw goes on from there to
 * the screen whose parts menu(), wheel() and slot() reach. The prize tests note the drawn id and
 * the purse, start a play, step until the prize panel shows and compare. Objects belong to their
 * scene, so they are fetched again through the singletons after a scene change or a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "board/SaveManager.h"
#include "economy/CoinCtrl.h"
#include "luckydraw/GGKPanel.h"
#include "luckydraw/KeyDef.h"
#include "luckydraw/LDDataCtrl.h"
#include "luckydraw/LDGetRewardPanel.h"
#include "luckydraw/LDSoundCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/LuckyDrawShowPanel.h"
#include "luckydraw/ScratchCard.h"
#include "luckydraw/ScratchMask.h"
#include "luckydraw/SlotMachine.h"
#include "luckydraw/Column.h"
#include "luckydraw/CLHJItem.h"
#include "luckydraw/SpinWheel.h"
#include "menus/MainMenu.h"
#include "money/CashOutPanel.h"
#include "money/LDMoneyPanel.h"
#include "money/LocalZorbit.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/WritableTexture.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/PrefsStoreSerializer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// The frame limits below count in this unit: 60 frames are one second of game time.
constexpr float kFrame = 1.0f / 60.0f;

// The whole game booted on a fresh save in this process, on its board; the lucky-draw screen is reached
// with the HUD's button and played with pointer events, as a person would.
class LuckyDrawScene : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override {
        // The captured log is printed for a failed test alone, so passing runs stay quiet.
        if (HasFailure()) {
            for (const auto& [level, line] : log.lines)
                std::cerr << Debug::LevelName(level) << ": " << line << "\n";
        }
        // Shutdown comes before the count, so an error logged while the game goes down fails the
        // test too. The pointer is null if a restart stopped between two runs.
        if (app) app->Shutdown();
        EXPECT_EQ(log.Count(Debug::Level::Error), 0);
    }

    void Boot() {
        // The save lies in the fixture's own directory, which outlives the app, so a second Boot
        // finds what the first run wrote. The fixed seed makes the draws repeatable.
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 21;
        app = std::make_unique<GameApp>(options);
        // A failed ASSERT leaves just this helper; when it happens in SetUp, gtest skips the
        // test's body.
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        StepUntil([] { return CoinManager::sInstance != nullptr; }, 600);
        ASSERT_NE(MainMenu::sInstance, nullptr);
        // The HUD's buttons slide in first.
        Step(120);
    }
    // A new run on the same save, the way a player starts the game again.
    void Restart() {
        // The old game must be shut down and destroyed before the statics are reset, as it may
        // still use them on its way out. The directory and the log are kept, so the save survives
        // and errors of both runs are counted.
        app->Shutdown();
        app.reset();
        GameStateReset::Reset();
        Boot();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app->Step(kFrame);
    }
    template <class Done>
    bool StepUntil(Done done, int maxFrames) {
        // The condition is asked before each frame and once more after the last, so a condition
        // that already holds costs no frame and one that is met by the last frame still counts.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app->Step(kFrame);
        }
        return done();
    }

    // A missing widget or one without a rectangle gives the origin, so callers that care check the
    // widget first.
    Vector2 Centre(const GameObject* widget) const {
        const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
        return rect ? rect->ScreenRect().center() : Vector2{};
    }
    void Click(const GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        // Being active is all that is asked here, not being interactable, so a test can press a
        // greyed button and see that nothing happens.
        ASSERT_TRUE(widget->activeInHierarchy()) << widget->name();
        // What a finger's tap gives: down, up and the click.
        for (PointerEvent::Type type : {PointerEvent::Type::Down, PointerEvent::Type::Up, PointerEvent::Type::Click})
            Input::Queue(PointerEvent{type, Centre(widget), 0});
        // The queued events need a frame to be handled; the second lets what they set off show.
        Step(2);
    }
    // An empty handle becomes a null widget, which the other overload reports as a failure instead
    // of dereferencing it.
    void Click(const Handle<Button>& button) { Click(button ? button->gameObject() : nullptr); }

    // Needs the board's HUD on screen. The menu instance can exist a little before the screen is
    // ready to be read, hence the two extra frames.
    void EnterLuckyDraw() {
        Click(MainMenu::sInstance->ldBtn);
        ASSERT_TRUE(StepUntil([] { return LuckyDrawMenu::sInstance != nullptr; }, 120));
        Step(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "LuckyDrawScene");
    }
    // These three dereference the menu's instance, which is null while the board is up, so they
    // may be used only after EnterLuckyDraw.
    LuckyDrawMenu& menu() { return *LuckyDrawMenu::sInstance; }
    SpinWheel& wheel() { return *menu().zzpPanel->GetComponent<SpinWheel>(); }
    SlotMachine& slot() { return *menu().lhjPanel->GetComponent<SlotMachine>(); }

    // Rubs the open card's layer row by row with one held pointer, a point a frame.
    void Rub(const ScratchMask& mask, int rows, float fromShare, float toShare) {
        // The shares are fractions of the layer's width, and the rows run through the middle of
        // equal bands: with 6 rows the first lies at 1/12 of the height.
        const Rect area = mask.GetComponent<RectTransform>()->ScreenRect();
        const Vector2 first{area.x + area.width * fromShare, area.y + area.height * 0.5f / rows};
        Input::Queue(PointerEvent{PointerEvent::Type::Down, first, 0});
        Step();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column <= 6; ++column) {
                // Odd rows run backwards, so the held pointer goes down along an edge and does not
                // cut across the layer between rows. From share 0 to 0.45, column 2 lies at 0.15
                // in row 0 and at 0.3 in row 1.
                const float t = fromShare + (toShare - fromShare) * (row % 2 ? 6 - column : column) / 6.0f;
                const Vector2 at{area.x + area.width * t, area.y + area.height * (row + 0.5f) / rows};
                Input::Queue(PointerEvent{PointerEvent::Type::Move, at, 0});
                // Stepping after each move gives the mask one point a frame, as a real drag would.
                Step();
            }
        }
        Input::Queue(PointerEvent{PointerEvent::Type::Up, first, 0});
        Step();
    }

    double LedgerTotal() const {
        // Cash and coins are folded into one number so that a payment in either changes it: 3 cash
        // and 4,321 coins give 3,004,321. It serves to tell paid from unpaid, not as a sum of
        // money.
        const LocalZorbit* ledger = LocalZorbit::Instance();
        return ledger ? ledger->GetCash() * 1e6 + ledger->GetCoin() : 0.0;
    }
    // Reports of an event, and of those the ones from one entrance.
    int Reports(const std::string& code, const std::string& entrance = "*") const {
        // The file is read from the start on each call, one JSON object a line, so the count
        // covers all runs on this save. A file that cannot be opened counts as no reports.
        std::ifstream in(app->dataDir() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            const nlohmann::json report = nlohmann::json::parse(line);
            if (report.value("operationCode", "") != code) continue;
            // The default "*" also counts reports that have no entrance at all.
            count += entrance == "*" || report.value("entrance", "") == entrance ? 1 : 0;
        }
        return count;
    }
    // Spins the wheel with its start button and takes the prize with OK; returns the prize's id.
    int SpinWheelOnce() {
        // Read before the start, because a game may already hold its next prize once the panel
        // shows. The wheel page has to be open.
        const int pending = wheel().rewardID;
        Click(wheel().startBtn);
        EXPECT_TRUE(wheel().IsSpin());
        // Twelve seconds is the upper limit for a spin; the wait ends as soon as the panel is up.
        EXPECT_TRUE(StepUntil([&] { return menu().getRewardPanel->IsShown(); }, 60 * 12));
        Click(menu().getRewardPanel->okBtn);
        return pending;
    }

    // Destroyed in reverse order: the game first, then the log and the directory it writes to, and
    // the statics are put back last.
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};

TEST_F(LuckyDrawScene, OpensOnTheScratchCardsAndGoesHomeWithTheBoardAsItWas) {
    const int coins = CoinCtrl::sInstance->curCoinAmount;
    const int level = CoinCtrl::sInstance->userLevel;
    // The saved board is compared as text, so one moved or missing piece is enough to fail the
    // test.
    const std::string board = PrefsStore::GetString("Main_CoinSaveData", "");
    ASSERT_FALSE(board.empty());

    EnterLuckyDraw();
    // Entrance "1" is the HUD's button; the board's invitation reports "2".
    EXPECT_EQ(Reports("lhj_show", "1"), 1);
    EXPECT_EQ(menu().selPartIndex, LuckyDrawMenu::kScratchPage);
    EXPECT_TRUE(menu().ggkPanel->activeSelf());
    EXPECT_FALSE(menu().zzpPanel->activeSelf());
    EXPECT_FALSE(GGKPanel::sInstance->VisibleTiles().empty());

    Click(menu().homeBtn);
    // Going home builds the board scene anew, so both singletons must be back before anything is
    // read from them.
    ASSERT_TRUE(StepUntil([] { return CoinManager::sInstance != nullptr && MainMenu::sInstance != nullptr; }, 600));
    EXPECT_EQ(LuckyDrawMenu::sInstance, nullptr);
    EXPECT_EQ(CoinCtrl::sInstance->curCoinAmount, coins);
    EXPECT_EQ(CoinCtrl::sInstance->userLevel, level);
    EXPECT_EQ(PrefsStore::GetString("Main_CoinSaveData", ""), board);
}

// A tap in the board's first frames back drops its coin before the saved board is rebuilt; the save
// written for that tap used to hold the new coin alone, and the board came back with one piece.
TEST_F(LuckyDrawScene, ATapAsTheBoardComesBackKeepsEveryPieceAndAddsTheCoin) {
    // The tap's screen point is worked out and kept by value while this board and its camera still
    // exist, because the tap has to come in the first frames after the return.
    const CoinSpawner& spawner = *CoinManager::sInstance->coinSpawner;
    const Vector3 drop = spawner.transform()->position();
    const Vector3 above = Camera::main()->WorldToScreenPoint({drop.x - spawner.offsetWidth * 0.5f, drop.y, drop.z});
    const std::optional<CoinSaveMap> before = PrefsStoreSerializer::Load<CoinSaveMap>(SaveManager::StorageKey());
    ASSERT_TRUE(before && !before->empty());

    EnterLuckyDraw();
    // Queued by hand, since Click would step two frames of its own and could use up the very first
    // frame of the returning board.
    for (PointerEvent::Type type : {PointerEvent::Type::Down, PointerEvent::Type::Up, PointerEvent::Type::Click})
        Input::Queue(PointerEvent{type, Centre(menu().homeBtn->gameObject()), 0});
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name != "LuckyDrawScene"; }, 120));
    // A finger tapping away from the first frame on, as soon as the table takes taps.
    const int coins = CoinCtrl::sInstance->curCoinAmount;
    // One tap a frame until a coin is taken, for at most six frames. Stopping at the first coin
    // spent keeps the expected difference at exactly one piece.
    for (int frame = 0; frame < 6 && CoinCtrl::sInstance->curCoinAmount == coins; ++frame) {
        Input::Queue(PointerEvent{PointerEvent::Type::Click, {above.x, above.y}, 0});
        Step();
    }
    ASSERT_EQ(CoinCtrl::sInstance->curCoinAmount, coins - 1);
    // Gives the save that follows the tap time to be written before it is loaded.
    Step(2);

    const std::optional<CoinSaveMap> after = PrefsStoreSerializer::Load<CoinSaveMap>(SaveManager::StorageKey());
    ASSERT_TRUE(after);
    // The ids show that no old piece was lost, and the size then shows that exactly one was added;
    // the size alone would miss a piece swapped for another.
    for (const auto& [id, record] : *before)
        EXPECT_EQ(after->count(id), 1u) << "piece " << id << " (coin id " << record.coinID << ") left the save";
    EXPECT_EQ(after->size(), before->size() + 1);
    // The court counts what the save holds.
    std::vector<int> saved(CoinCtrl::sInstance->useCoinAmount.size(), 0);
    // Coin ids count from 1 and the list from 0, so coin id 1 is counted in slot 0. Ids outside
    // the list are skipped.
    for (const auto& [id, record] : *after)
        if (record.coinID >= 1 && record.coinID <= static_cast<int>(saved.size())) ++saved[record.coinID - 1];
    EXPECT_EQ(CoinCtrl::sInstance->useCoinAmount, saved);

    Restart();
    // The new run must rebuild the board from the save and write back the same number of pieces.
    EXPECT_EQ(PrefsStoreSerializer::Load<CoinSaveMap>(SaveManager::StorageKey())->size(), after->size());
}

TEST_F(LuckyDrawScene, TheBoardsInvitationComesThreeTimesARunAndOpensTheScreen) {
    MainMenu& hud = *MainMenu::sInstance;
    for (int shown = 0; shown < LuckyDrawShowPanel::kMaxShows; ++shown) {
        EXPECT_TRUE(LuckyDrawShowPanel::IsShowLDRecommendPanel());
        hud.ShowLDRecommendPanel();
        Step(2);
        GameObject* panel = hud.PanelObject(LuckyDrawShowPanel::kPanelName);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeSelf());
        // The last invitation is left open, since no further one is allowed and its go button is
        // pressed below.
        if (shown + 1 < LuckyDrawShowPanel::kMaxShows) {
            Click(panel->FindChild("Panel/CloseBtn"));
            EXPECT_FALSE(panel->activeSelf());
        }
    }
    EXPECT_FALSE(LuckyDrawShowPanel::IsShowLDRecommendPanel());
    Click(hud.PanelObject(LuckyDrawShowPanel::kPanelName)->FindChild("Panel/GoBtn"));
    ASSERT_TRUE(StepUntil([] { return LuckyDrawMenu::sInstance != nullptr; }, 120));
    EXPECT_EQ(Reports("lhj_show", "2"), 1);
    // The same event must not be counted for the HUD's button as well.
    EXPECT_EQ(Reports("lhj_show", "1"), 0);
}

TEST_F(LuckyDrawScene, AScratchedCardRevealsOnceAndPaysItsPrize) {
    EnterLuckyDraw();
    GGKPanel& cards = *GGKPanel::sInstance;
    const std::vector<GameObject*> tiles = cards.VisibleTiles();
    ASSERT_FALSE(tiles.empty());
    // The number is kept because the list is asked for again at the end, when the used card has
    // left it.
    const size_t before = tiles.size();
    const double purse = LedgerTotal();
    Click(tiles.front());
    ScratchCard* card = cards.OpenCard();
    ASSERT_NE(card, nullptr);
    // An open card counts as a game in progress, so the way home is hidden until the card is
    // closed.
    EXPECT_TRUE(menu().IsInSpining());
    EXPECT_FALSE(menu().homeBtn->gameObject()->activeInHierarchy());
    const ScratchMask& mask = *card->scratchMask;
    const WritableTexture* layer = mask.texture();
    ASSERT_NE(layer, nullptr);

    // Half the card: the layer (also in a headless run) is clear where the finger went, and nothing pays.
    Rub(mask, 6, 0.0f, 0.45f);
    EXPECT_GT(mask.ScratchedShare(), 0.2f);
    EXPECT_LT(mask.ScratchedShare(), ScratchMask::kRevealShare);
    // The fourth channel is the alpha. A fifth of the width lies inside the rubbed 45 % and must
    // be clear, while the column near the right edge was not reached and stays opaque. Half the
    // height falls between two rubbed rows, so the finger's width has to close that gap.
    EXPECT_EQ(layer->Pixel(mask.width / 5, mask.height / 2)[3], 0);
    EXPECT_EQ(layer->Pixel(mask.width - 2, mask.height / 2)[3], 255);
    EXPECT_FALSE(card->rewardCollected);
    EXPECT_EQ(LedgerTotal(), purse);

    // Starts at 0.4 where the first rub ended at 0.45, so no strip is left between them, and goes
    // past the reveal share.
    Rub(mask, 6, 0.4f, 1.0f);
    EXPECT_TRUE(card->rewardCollected);
    EXPECT_TRUE(menu().getRewardPanel->IsShown());
    EXPECT_NE(LedgerTotal(), purse);
    // Taken after the payment, so any second payment would change it.
    const double paid = LedgerTotal();
    EXPECT_EQ(Reports("ggk_play"), 1);
    EXPECT_TRUE(LuckyDrawCtrl::sInstance->IsUsedGGKCard(card->cardIndex));
    EXPECT_EQ(LuckyDrawCtrl::sInstance->GetGGKTodayUseCount(), 1);

    // More rubbing and closing pay nothing more; the card has left the list.
    Click(menu().getRewardPanel->okBtn);
    EXPECT_FALSE(menu().getRewardPanel->IsShown());
    Click(cards.closeBtn);
    // Neither OK nor the close button may pay or report again; the card was settled when it was
    // revealed.
    EXPECT_EQ(LedgerTotal(), paid);
    EXPECT_EQ(Reports("ggk_play"), 1);
    EXPECT_FALSE(cards.IsSpin());
    EXPECT_EQ(cards.VisibleTiles().size(), before - 1);
    EXPECT_TRUE(menu().homeBtn->gameObject()->activeInHierarchy());
}

TEST_F(LuckyDrawScene, ACardClosedUntouchedStaysAndTheFourthCardAsksForAnAdvert) {
    EnterLuckyDraw();
    GGKPanel& cards = *GGKPanel::sInstance;
    Click(cards.VisibleTiles().front());
    ASSERT_NE(cards.OpenCard(), nullptr);
    Click(cards.closeBtn);
    EXPECT_FALSE(cards.IsSpin());
    // Opening a card does not use it up; the earlier test shows that revealing does.
    EXPECT_FALSE(LuckyDrawCtrl::sInstance->IsUsedGGKCard(0));

    // Counts three used cards without scratching them, so the next card opened is the fourth of
    // the day.
    LuckyDrawCtrl::sInstance->AddTodayUseCount();
    LuckyDrawCtrl::sInstance->AddTodayUseCount();
    LuckyDrawCtrl::sInstance->AddTodayUseCount();
    Click(cards.VisibleTiles().front());
    EXPECT_TRUE(cards.IsUnlockDialogShown());
    EXPECT_EQ(cards.OpenCard(), nullptr);
}

TEST_F(LuckyDrawScene, TheWheelTurnsToTheDrawnPrizeAndPaysItOnce) {
    EnterLuckyDraw();
    Click(menu().zzpBtn);
    ASSERT_EQ(menu().selPartIndex, LuckyDrawMenu::kWheelPage);
    const double purse = LedgerTotal();
    // The prize and its segment are fixed before the button is pressed; the spin only has to show
    // them.
    const int pending = wheel().rewardID;
    ASSERT_GE(pending, 31);
    const int segment = wheel().resultIndex;

    Click(wheel().startBtn);
    ASSERT_TRUE(wheel().IsSpin());
    // The play is taken when the wheel starts, not when it pays, so a spin that is cut off has
    // already cost its play.
    EXPECT_EQ(LuckyDrawCtrl::sInstance->GetZZPGameCount(), 19);
    // While it turns, neither the page buttons nor home do anything.
    Click(menu().lhjBtn);
    Click(menu().homeBtn);
    Step(30);
    EXPECT_EQ(menu().selPartIndex, LuckyDrawMenu::kWheelPage);
    EXPECT_NE(LuckyDrawMenu::sInstance, nullptr);
    // The spin is still running, so the purse must not have moved yet.
    EXPECT_EQ(LedgerTotal(), purse);

    ASSERT_TRUE(StepUntil([&] { return menu().getRewardPanel->IsShown(); }, 60 * 12));
    // The segment that was chosen for the prize sits where segment 0 rests.
    float rest = std::fmod(wheel().WheelAngle() + 18.0f * segment, 360.0f);
    // The 20 segments are 18 degrees wide, so segment 5 is in place when the wheel stands at 270:
    // 270 + 90 is a full turn and leaves 0. fmod keeps the sign of a negative angle, so 360 is
    // added to bring the rest into range.
    if (rest < 0) rest += 360.0f;
    // Measures the distance to the nearer full turn, so a rest of 359.995 counts as 0.005 off and
    // not as almost a whole turn.
    EXPECT_NEAR(std::min(rest, 360.0f - rest), 0.0f, 0.01f);
    EXPECT_NE(LedgerTotal(), purse);
    const double paid = LedgerTotal();
    EXPECT_EQ(LDDataCtrl::GetTodayCount(pending), 1);
    EXPECT_EQ(Reports("zzp_play"), 1);
    // The mark for an unfinished spin must be gone once the prize is paid, or the next opening of
    // the page would run it again.
    EXPECT_FALSE(LuckyDrawCtrl::IsSpinOwed(KeyDef::ZZP_SPIN_OWED));
    Click(menu().getRewardPanel->okBtn);
    // Another second of frames shows that nothing pays late and that no second spin starts by
    // itself.
    Step(60);
    EXPECT_EQ(LedgerTotal(), paid);
    EXPECT_EQ(wheel().spinsDone, 1);
}

// Closed in mid-spin, the game shows the prize that was drawn when the wheel page opens again, without
// taking another play and without a second draw.
TEST_F(LuckyDrawScene, AWheelSpinCutOffByARestartShowsTheSamePrizeWithoutAnotherPlay) {
    EnterLuckyDraw();
    Click(menu().zzpBtn);
    const int pending = wheel().rewardID;
    Click(wheel().startBtn);
    // One second in, the play is taken and the prize is not yet shown, which is the moment the
    // restart has to cover.
    Step(60);
    ASSERT_TRUE(wheel().IsSpin());
    const double purse = LedgerTotal();

    Restart();
    EnterLuckyDraw();
    Click(menu().zzpBtn);
    EXPECT_TRUE(wheel().IsSpin()) << "the owed spin runs as the page opens";
    EXPECT_EQ(wheel().rewardID, pending);
    ASSERT_TRUE(StepUntil([&] { return menu().getRewardPanel->IsShown(); }, 60 * 12));
    // Still 19 and not 18, as the resumed spin was paid for before the restart.
    EXPECT_EQ(LuckyDrawCtrl::sInstance->GetZZPGameCount(), 19);
    // One win in total over both runs, so the prize was not taken a second time.
    EXPECT_EQ(LDDataCtrl::GetTodayCount(pending), 1);
    EXPECT_NE(LedgerTotal(), purse);
}

TEST_F(LuckyDrawScene, TheThirdPlayNeedsAnAdvertAndANewDayGivesThePlaysBack) {
    EnterLuckyDraw();
    Click(menu().zzpBtn);
    // Two full spins leave 18 plays, and the play made with 18 left is the third of the day.
    SpinWheelOnce();
    SpinWheelOnce();
    EXPECT_EQ(LuckyDrawCtrl::sInstance->GetZZPGameCount(), 18);
    EXPECT_TRUE(wheel().caption.watchAdText->activeSelf());
    EXPECT_FALSE(wheel().caption.freeText->activeSelf());
    EXPECT_EQ(wheel().caption.useCountText->text(), "18/20");

    // The lucky-draw day began 22 hours ago: the one-minute day check turns it while the screen is open.
    PrefsEncoding::SaveTime(LDDataCtrl::LD_LAST_REWARD_TIME, TrustedClock::Now().AddSeconds(-22 * 3600.0));
    // Steps 61 seconds, so the once-a-minute check comes round whatever part of its minute has
    // already passed.
    Step(61 * 60);
    EXPECT_EQ(LuckyDrawCtrl::sInstance->GetZZPGameCount(), 20);
    // Leaving the wheel page and opening it again makes the caption show the new day's count.
    Click(menu().ggkBtn);
    Click(menu().zzpBtn);
    EXPECT_EQ(wheel().caption.useCountText->text(), "20/20");
    EXPECT_TRUE(wheel().caption.freeText->activeSelf());
}

TEST_F(LuckyDrawScene, TheSlotStopsOnThePrizesSymbolsAndPaysIt) {
    EnterLuckyDraw();
    Click(menu().lhjBtn);
    ASSERT_EQ(menu().selPartIndex, LuckyDrawMenu::kSlotPage);
    const int pending = slot().rewardID;
    EXPECT_EQ(pending, LuckyDrawCtrl::FirstLHJRewardID) << "the jackpot comes first";
    // Copied by value, since the slot already holds the next play's result when the prize panel
    // shows.
    const std::vector<int> symbols = slot().resultIconList;
    const double purse = LedgerTotal();
    Click(slot().startBtn);
    EXPECT_TRUE(slot().IsSpin());
    ASSERT_TRUE(StepUntil([&] { return menu().getRewardPanel->IsShown(); }, 60 * 8));
    // Each reel shows the result's picture in its window.
    for (size_t i = 0; i < slot().columns.size(); ++i) {
        // Both the picture and the reported symbol are compared, so a reel that reports the right
        // symbol under the wrong picture fails too.
        const GameObject* shown = slot().columns[i]->currentItem.Get();
        ASSERT_NE(shown, nullptr) << "reel " << i;
        EXPECT_TRUE(shown->activeInHierarchy()) << "reel " << i;
        EXPECT_EQ(shown->GetComponent<Image>()->sprite(), slot().itemSprs[static_cast<size_t>(symbols[i])]) << "reel " << i;
        EXPECT_EQ(slot().columns[i]->shownSymbol(), symbols[i]) << "reel " << i;
    }
    EXPECT_NE(LedgerTotal(), purse);
    EXPECT_EQ(LDDataCtrl::GetTodayCount(pending), 1);
    EXPECT_EQ(Reports("lhj_play"), 1);
    EXPECT_EQ(LuckyDrawCtrl::sInstance->GetLHJGameCount(), 19);
    // The jackpot id must not stay pending after it was paid, or the next play would pay it again.
    EXPECT_NE(slot().rewardID, pending) << "the next play has its own prize";
    Click(menu().getRewardPanel->okBtn);
    // Read before the second start for the same reason as the first result. This play begins with
    // reels that already stopped once, which a first play cannot show.
    const std::vector<int> next = slot().resultIconList;
    Click(slot().startBtn);
    ASSERT_TRUE(StepUntil([&] { return menu().getRewardPanel->IsShown(); }, 60 * 8));
    for (size_t i = 0; i < slot().columns.size(); ++i) {
        const GameObject* shown = slot().columns[i]->currentItem.Get();
        ASSERT_NE(shown, nullptr) << "second play, reel " << i;
        EXPECT_EQ(shown->GetComponent<Image>()->sprite(), slot().itemSprs[static_cast<size_t>(next[i])]);
    }
}

// A start button answers in the frame of the press: its sound, and greyed (off) until the prize shows,
// so a second press cannot start a second play; home, refused meanwhile, is greyed too.
TEST_F(LuckyDrawScene, AStartButtonAnswersThePressAndStaysGreyUntilThePrizeShows) {
    struct Case {
        const char* game;
        bool slotGame;
        // A function and not a number, because the count is asked for again after each press.
        std::function<int()> playsLeft;
        const char* sound;
    };
    const Case cases[] = {
        {"slot", true, [] { return LuckyDrawCtrl::sInstance->GetLHJGameCount(); }, "slot"},
        {"wheel", false, [] { return LuckyDrawCtrl::sInstance->GetZZPGameCount(); }, "spinStart"},
    };
    EnterLuckyDraw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Click(c.slotGame ? menu().lhjBtn : menu().zzpBtn);
        // The button belongs to the page that was just opened, so it is fetched inside the loop.
        Button* start = c.slotGame ? slot().startBtn.Get() : wheel().startBtn.Get();
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(start->IsInteractable());
        const int plays = c.playsLeft();
        Click(start->gameObject());
        EXPECT_EQ(LDSoundCtrl::sInstance->lastSound(), c.sound);
        EXPECT_FALSE(start->IsInteractable());
        EXPECT_EQ(start->targetGraphic->tint, start->disabledColor) << "the button looks pressed while it runs";
        EXPECT_FALSE(menu().homeBtn->IsInteractable()) << "home is greyed while it is refused";
        // The press reaches the greyed button because Click asks only that it be active; refusing
        // it is up to the button.
        Click(start->gameObject());
        EXPECT_EQ(c.playsLeft(), plays - 1) << "a second press is no second play";
        ASSERT_TRUE(StepUntil([&] { return menu().getRewardPanel->IsShown(); }, 60 * 12));
        EXPECT_TRUE(start->IsInteractable());
        EXPECT_TRUE(menu().homeBtn->IsInteractable());
        // The panel has to be closed before the next case can open the other game's page. The
        // count is then checked again, as OK must not start a play.
        Click(menu().getRewardPanel->okBtn);
        EXPECT_EQ(c.playsLeft(), plays - 1);
    }
}

// The screen's money bar: each counter opens the goal panel of what it counts, over the screen, and its
// OK leads back to the game page as it was.
TEST_F(LuckyDrawScene, TheMoneyBarsCountersOpenTheirGoalsOnThisScreen) {
    // The money is added before the screen opens, so its counters and goal panels start from known
    // amounts.
    LocalZorbit::Instance()->AddCoin(4321);
    LocalZorbit::Instance()->AddCash(3);
    EnterLuckyDraw();
    LDMoneyPanel* bar = LDMoneyPanel::sInstance;
    ASSERT_NE(bar, nullptr);
    CashOutPanel* goals = menu().cashOutPanel.Get();
    ASSERT_NE(goals, nullptr);
    struct Case {
        // Pointers to members let one loop serve both counters: each row names its button, the
        // part of the goal panel it opens and the text that shows the amount.
        Handle<Button> LDMoneyPanel::*button;
        Handle<GameObject> CashOutPanel::*part;
        Handle<Text> CashOutPanel::*value;
        const char* shows;
    };
    const Case cases[] = {
        {&LDMoneyPanel::moneyBtn, &CashOutPanel::cashPart, &CashOutPanel::curCashText, "$3"},
        {&LDMoneyPanel::coinBtn, &CashOutPanel::coinPart, &CashOutPanel::curCoinText, "4,321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Click(bar->*c.button);
        ASSERT_TRUE(goals->gameObject()->activeInHierarchy());
        EXPECT_TRUE((goals->*c.part)->activeInHierarchy());
        EXPECT_EQ((goals->*c.value)->text(), c.shows);
        Click(goals->closeBtn);
        EXPECT_FALSE(goals->gameObject()->activeInHierarchy());
        EXPECT_EQ(menu().selPartIndex, LuckyDrawMenu::kScratchPage);
    }
    // While the wheel turns the counters wait: the screen's games are not left half-played.
    Click(menu().zzpBtn);
    // This comes last because the wheel is left turning; TearDown then shuts the game down in the
    // middle of the spin.
    Click(wheel().startBtn);
    ASSERT_TRUE(wheel().IsSpin());
    Click(bar->moneyBtn);
    EXPECT_FALSE(goals->gameObject()->activeInHierarchy());
}

}  // namespace
