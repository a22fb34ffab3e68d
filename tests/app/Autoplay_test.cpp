#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/AutoplayBot.h"
#include "economy/CoinCtrl.h"
#include "menus/HudWorld.h"
#include "menus/ItemPanel.h"
#include "menus/SuperShakePanel.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

struct BotRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    nlohmann::json summary;
    fs::path dataDir;
};

// The real game, headless, with the bot at the controls; env is put before the command.
BotRun RunBot(const fs::path& dataDir, const std::string& args, const std::string& env = "") {
    const fs::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    const std::string command = env + " " + std::string(COINPUSHER_EXE) +
                                " --headless --autoplay --data-dir " + dataDir.string() + " " + args + " >" +
                                out.string() + " 2>&1 </dev/null";
    BotRun run;
    run.dataDir = dataDir;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.lines.push_back(line);
    if (!run.lines.empty() && run.lines.back().front() == '{')
        run.summary = nlohmann::json::parse(run.lines.back());
    return run;
}

std::string LinesWith(const BotRun& run, const std::string& part) {
    std::string found;
    for (const std::string& line : run.lines)
        if (line.find(part) != std::string::npos) found += line + "\n";
    return found;
}

// A player who bought some coins: enough to play for minutes and see the board level up.
void FillPurse(const fs::path& dataDir, int coins) {
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(dataDir)));
    PrefsStore::SetInt("cur_coin_amount", coins);
    PrefsStore::Close();
}

// A stored player, the keys as the game keeps them.
void WriteSave(const fs::path& dataDir, const std::map<std::string, int>& keys) {
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(dataDir)));
    for (const auto& [key, value] : keys)
        PrefsStore::SetInt(key, value);
    PrefsStore::Close();
}

bool Visited(const nlohmann::json& summary, const std::string& screen) {
    const nlohmann::json& names = summary["screens_visited"];
    return std::find(names.begin(), names.end(), screen) != names.end();
}

nlohmann::json WithoutWallClock(nlohmann::json summary) {
    summary.erase("wall_seconds");
    summary.erase("frame_ms");
    return summary;
}

class Autoplay : public ::testing::Test {
protected:
    TempDirectory dir;
};

// Four minutes of an ordinary player who bought a purse of 400 (one run for all that it shows: the
// game's minutes are the costly part of the suite).
TEST_F(Autoplay, MinutesOfPlayWinPiecesAndKeepTheBoardSound) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 400);
    BotRun run = RunBot(save, "--seconds 240 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_TRUE(run.summary.is_object());
    const nlohmann::json& s = run.summary;

    for (int minute = 1; minute <= 4; ++minute) {
        const std::string progress = "progress: minute " + std::to_string(minute) + ",";
        EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(),
                                [&](const std::string& line) { return line.rfind(progress, 0) == 0; }))
            << progress;
    }
    // A person's pace: a tap every 0.4 to 1.5 s while the board has the player's attention (not while a
    // panel, an advert, another screen or a call holds it); the tour of the HUD takes a small part of it.
    const int taps = s["taps"];
    const double busy = s["busy_seconds"];
    EXPECT_GE(taps, (240 - busy) / 1.5 - 2) << "busy " << busy << " s";
    EXPECT_LE(taps, 240 / 0.4);
    EXPECT_LT(s["tour_seconds"].get<double>(), 60.0);
    // Every tap dropped a piece that is still on the board or was taken by a zone, up to the first
    // clear-all: that sweep takes away whatever it did not push off.
    if (s["board_level"] == 1) {
        EXPECT_GE(s["pieces_on_board"].get<int>() + s["pieces_won"].get<int>() + s["pieces_lost"].get<int>(),
                  taps)
            << s.dump();
    }
    EXPECT_LT(s["coins"].get<int>(), 400);
    EXPECT_GT(s["pieces_won"].get<int>(), 0);
    EXPECT_EQ(s["below_table"], 0) << LinesWith(run, "sank into the table");
    EXPECT_EQ(s["court_mismatch"], 0);
    EXPECT_GE(s["board_level"].get<int>(), 1);
    EXPECT_GE(s["exp_level"].get<int>(), 1);
    EXPECT_GE(s["slot_chances"].get<int>(), 0);

    // Within these minutes a curious player has opened, and come back from, every panel and screen the
    // HUD leads to (an ordinary player's HUD: the settings and the languages, the key chests, the shop,
    // both items, the lucky draw), and a call took the game away once; its stay in front was reported.
    for (const char* screen : {"settingPanel", "languagePanel", "collectKeyPanel", "bigShopPanel",
                               "wallItemPanel", "shakeItemPanel", "LuckyDrawScene"})
        EXPECT_TRUE(Visited(s, screen)) << screen << " in " << s["screens_visited"].dump();
    EXPECT_GE(s["times_backgrounded"].get<int>(), 1);
    int stays = 0;
    std::ifstream reports(run.dataDir / "analytics.jsonl");
    for (std::string line; std::getline(reports, line);)
        stays += nlohmann::json::parse(line).value("operationCode", "") == "push_online" ? 1 : 0;
    EXPECT_GE(stays, 1);
    EXPECT_EQ(s["errors"], 0);
}

// The board starts full up to the front edge, as a machine does: the first taps of a new player push
// pieces over it, and each of them is still on the board or was taken by a zone.
TEST_F(Autoplay, ANewPlayerWinsWithinTheFirstMinute) {
    BotRun run = RunBot(dir.Path() / "save", "--seconds 60 --seed 5");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_TRUE(run.summary.is_object());
    const nlohmann::json& s = run.summary;
    EXPECT_GT(s["pieces_won"].get<int>(), 0);
    EXPECT_LT(s["pieces_lost"].get<int>(), s["pieces_won"].get<int>());
    ASSERT_EQ(s["board_level"], 1);
    EXPECT_GE(s["pieces_on_board"].get<int>() + s["pieces_won"].get<int>() + s["pieces_lost"].get<int>(),
              s["taps"].get<int>());
    EXPECT_EQ(s["below_table"], 0) << LinesWith(run, "sank into the table");
    EXPECT_EQ(s["guide_step"], 2) << "the guide's tap hint is answered by the first tap";
}

// The guide's last hint, the highlighted special coin, is looked at and pressed: the guide ends.
TEST_F(Autoplay, FollowsTheGuidesSpecialCoinHintToItsEnd) {
    const fs::path save = dir.Path() / "save";
    WriteSave(save, {{"game_version", 4},
                     {"login_days", 1},
                     {"newbie_step", 2},
                     {"cur_activity_ID1", 1},
                     {"special_coin_N", 48},
                     {"cur_coin_amount", 200}});
    BotRun run = RunBot(save, "--seconds 90 --seed 3");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    EXPECT_EQ(run.summary["guide_step"], 3);
    EXPECT_EQ(run.summary["guide_hints_followed"], 1);
    EXPECT_EQ(run.summary["errors"], 0) << LinesWith(run, "[error]");
}

// A money player whose points reach the next theme sees it unlock, tries it at once and plays on with the
// new theme in use.
TEST_F(Autoplay, AMoneyPlayerWhosePointsReachTheNextThemeSwitchesToIt) {
    const fs::path save = dir.Path() / "save";
    WriteSave(save, {{"cur_coin_amount", 200}, {"LocalZorbit_LocalCoin", 100000}});
    BotRun run = RunBot(save, "--seconds 60 --seed 3", "COINPUSHER_ATTRIBUTION_USER_TYPE=3");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    const nlohmann::json& s = run.summary;
    EXPECT_EQ(s["themes_unlocked"], 1);
    EXPECT_EQ(s["theme_switches"], 1);
    EXPECT_TRUE(Visited(s, "unlockThemePanel") && Visited(s, "lockThemePanel"))
        << s["screens_visited"].dump();
    EXPECT_EQ(s["errors"], 0) << LinesWith(run, "[error]");
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(save)));
    EXPECT_EQ(PrefsStore::GetInt("cur_Theme", 1), 2);
    PrefsStore::Close();
}

TEST_F(Autoplay, WaitsWithAnEmptyPurse) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 3);
    BotRun run = RunBot(save, "--seconds 20 --seed 4");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.summary["taps"], 3);
    EXPECT_EQ(run.summary["coins"], 0);
}

// Out of coins the bot waits for the HUD's free coins and plays each one.
TEST_F(Autoplay, AnEmptyPurseWaitsForTheFreeCoinsAndPlaysThem) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 0);
    BotRun run = RunBot(save, "--seconds 70 --seed 4");
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& s = run.summary;
    EXPECT_GE(s["free_coins"].get<int>(), 2) << s.dump();
    EXPECT_GE(s["taps"].get<int>(), s["free_coins"].get<int>());
    EXPECT_EQ(s["min_coins"], 0);
    EXPECT_EQ(s["errors"], 0);
}

// A player who must close each advert himself: with no free or owned item uses left, the bot opens an
// item, watches the advert to its end, closes it with the overlay's button and gets the item.
TEST_F(Autoplay, ClosesAnAdvertThatWaitsForThePlayerAndGetsItsReward) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 300);
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(save)));
    for (int item : {CoinCtrl::WALL_ITEM, CoinCtrl::SHAKE_ITEM}) {
        PrefsEncoding::SetFlag("item_can_free_use_" + std::to_string(item), false);
        PrefsEncoding::SaveTime("item_next_refresh_time" + std::to_string(item), DateTime::FromParts(2100, 1, 1, 0, 0, 0));
    }
    PrefsStore::Close();
    std::ofstream(save / "settings.json") << R"({"AD_SHOW_OUTCOME": "player"})";

    BotRun run = RunBot(save, "--seconds 150 --seed 2");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.summary["ads_shown"].get<int>(), 1) << run.summary.dump();
    int rewards = 0;
    std::ifstream reports(save / "analytics.jsonl");
    for (std::string line; std::getline(reports, line);) {
        const std::string code = nlohmann::json::parse(line).value("operationCode", "");
        rewards += code == "push_wall_get" || code == "push_shake_get" ? 1 : 0;
    }
    EXPECT_GE(rewards, 1) << "the advert was closed after its end and paid";
    EXPECT_EQ(run.summary["errors"], 0);
}

// The slot keys of the summary line agree with each other: every chance won was spun or still waits,
// the results add up to the spins.
TEST_F(Autoplay, TheSummaryTellsTheSlotPlayAndItAddsUp) {
    const fs::path save = dir.Path() / "save";
    FillPurse(save, 300);
    BotRun run = RunBot(save, "--seconds 150 --seed 1");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    const nlohmann::json& s = run.summary;
    for (const char* key : {"slot_chances", "slot_spins", "slot_waiting", "slot_results", "jackpots", "level_ups",
                            "free_coins", "ads_shown", "min_coins", "errors"})
        EXPECT_TRUE(s.contains(key)) << key;
    ASSERT_TRUE(s["slot_results"].is_object());
    int results = 0;
    for (const auto& [id, count] : s["slot_results"].items())
        results += count.get<int>();
    EXPECT_GT(s["slot_spins"].get<int>(), 0) << s.dump();
    EXPECT_EQ(results, s["slot_spins"]);
    EXPECT_EQ(s["slot_chances"].get<int>(), s["slot_spins"].get<int>() + s["slot_waiting"].get<int>());
    EXPECT_EQ(s["jackpots"], s["slot_results"].value("2", 0));
    EXPECT_EQ(s["level_ups"].get<int>(), s["exp_level"].get<int>() - 1);
    EXPECT_GE(s["min_coins"].get<int>(), 0);
    EXPECT_LE(s["min_coins"].get<int>(), s["coins"].get<int>());
    EXPECT_EQ(s["errors"], 0) << LinesWith(run, "[error]");
}

TEST_F(Autoplay, SameSeedPlaysTheSameGame) {
    const fs::path first = dir.Path() / "first";
    const fs::path second = dir.Path() / "second";
    FillPurse(first, 300);
    FillPurse(second, 300);
    auto a = std::async(std::launch::async, [&] { return RunBot(first, "--seconds 150 --seed 21"); });
    auto b = std::async(std::launch::async, [&] { return RunBot(second, "--seconds 150 --seed 21"); });
    BotRun one = a.get();
    BotRun two = b.get();
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_EQ(two.exitCode, 0);
    EXPECT_EQ(WithoutWallClock(one.summary), WithoutWallClock(two.summary));
    EXPECT_GT(one.summary["taps"].get<int>(), 0);
}

// ---- The bot on the HUD's panels ------------------------------------------------------------------------

// The shipped HUD with the bot at the controls; its presses are pointer clicks through the HUD's canvas.
class BotOnHud : public HudWorld {
protected:
    BotOnHud() { BuildHud(); }

    // Plays frames with the bot, as the headless run does.
    void Play(double seconds) {
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until) {
            bot.BeforeFrame(Time::timeAsDouble());
            Step();
        }
    }

    ItemPanel& Panel(const char* name) { return *hud->PanelObject(name)->GetComponent<ItemPanel>(); }

    AutoplayBot bot{3};
};

TEST_F(BotOnHud, UsesAnItemPanelTheWayItOffersAndClosesIt) {
    struct Case {
        const char* name;
        const char* panel;
        int item;
        bool free;
        int owned;
        bool active;     // the item still runs from an earlier use
        bool advertPays; // the panel's advert source
        int ownedAfter;
        bool usedNow;    // a use started the item's time in this showing
    };
    const Case cases[] = {
        {"free use", "wallItemPanel", CoinCtrl::WALL_ITEM, true, 2, false, false, 2, true},
        {"owned use", "shakeItemPanel", CoinCtrl::SHAKE_ITEM, false, 2, false, false, 1, true},
        {"advert use", "wallItemPanel", CoinCtrl::WALL_ITEM, false, 0, false, true, 0, true},
        {"advert that never comes", "shakeItemPanel", CoinCtrl::SHAKE_ITEM, false, 0, false, false, 0, false},
        {"still active", "wallItemPanel", CoinCtrl::WALL_ITEM, false, 3, true, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsEncoding::SetFlag("item_can_free_use_" + std::to_string(c.item), c.free);
        PrefsStore::SetInt("item_can_use_amount_" + std::to_string(c.item), c.owned);
        PrefsEncoding::SaveTime("item_wall_over_time_" + std::to_string(c.item),
                                c.active ? TrustedClock::Now().AddSeconds(600) : TrustedClock::Now());
        ItemPanel& panel = Panel(c.panel);
        int adverts = 0;
        panel.showRewardedAd = [&adverts, pays = c.advertPays](std::function<void()> onRewarded) {
            ++adverts;
            if (pays) onRewarded();
        };
        if (c.item == CoinCtrl::WALL_ITEM) {
            hud->OnOpenWall();
        } else {
            hud->OnShakeGround();
        }
        Step();
        ASSERT_TRUE(hud->IsPanelOpen(c.panel));

        Play(3.0 * AutoplayBot::kPanelReadSeconds + 1.0);
        EXPECT_FALSE(hud->IsPanelOpen(c.panel)) << "the board is free again";
        EXPECT_FALSE(wallet().IsItemCanFreeUse(c.item));
        EXPECT_EQ(wallet().GetItemCanUseAmount(c.item), c.ownedAfter);
        if (!c.active) {
            EXPECT_EQ(wallet().IsInItemCD(c.item), c.usedNow);
        }
        EXPECT_EQ(adverts > 0, !c.free && c.owned == 0 && !c.active);
    }
}

TEST_F(BotOnHud, TakesTheSuperShakeRewardPlainOrDoubled) {
    GameObject* object = hud->PanelObject("superShakePanel");
    ASSERT_NE(object, nullptr);
    SuperShakePanel& panel = *object->GetComponent<SuperShakePanel>();
    panel.showRewardedAd = [](std::function<void()> onRewarded) { onRewarded(); };
    int doubled = 0;
    for (int showing = 0; showing < 6; ++showing) {
        SetCoins(100);
        const int walls = wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM);
        const int shakes = wallet().GetItemCanUseAmount(CoinCtrl::SHAKE_ITEM);
        hud->ShowSuperShakeReward();
        Step();
        const SuperShakePanel::PickedRewards drawn{panel.rewardList, panel.coinAmount};
        Play(2.0 * AutoplayBot::kPanelReadSeconds + 1.0);
        ASSERT_FALSE(hud->IsPanelOpen("superShakePanel")) << "showing " << showing;
        const int times = panel.isDoubleReward ? 2 : 1;
        doubled += panel.isDoubleReward ? 1 : 0;
        const auto picked = [&](int kind) {
            return std::count(drawn.rewardList.begin(), drawn.rewardList.end(), kind) > 0 ? times : 0;
        };
        EXPECT_EQ(wallet().curCoinAmount, 100 + drawn.coinAmount * times) << "showing " << showing;
        EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), walls + picked(SuperShakePanel::KIND_WALL_USE));
        EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::SHAKE_ITEM),
                  shakes + picked(SuperShakePanel::KIND_SHAKE_USE));
    }
    EXPECT_GT(doubled, 0);
    EXPECT_LT(doubled, 6);
}

// The board opens panels by itself over a panel the player opened (a level-up, a super-shake reward over
// an item panel): the bot answers the one in front first, as a person does, and none is left over the
// board. Pressing a covered panel's buttons reaches the panel in front instead and never frees it.
TEST_F(BotOnHud, AnswersStackedPanelsFrontFirstAndFreesTheBoard) {
    struct Case {
        const char* name;
        std::vector<const char*> opened;  // in the order they came up
    };
    const Case cases[] = {
        {"item, level-up and super shake", {"shakeItemPanel", "levelUpPanel", "superShakePanel"}},
        {"item and level-up", {"wallItemPanel", "levelUpPanel"}},
        {"item and super shake", {"shakeItemPanel", "superShakePanel"}},
        {"super shake and level-up", {"superShakePanel", "levelUpPanel"}},
    };
    for (const char* name : {"wallItemPanel", "shakeItemPanel"})
        Panel(name).showRewardedAd = [](std::function<void()> onRewarded) { onRewarded(); };
    hud->PanelObject("superShakePanel")->GetComponent<SuperShakePanel>()->showRewardedAd =
        [](std::function<void()> onRewarded) { onRewarded(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet().newLevel = 3;
        for (const char* panel : c.opened) {
            if (std::string(panel) == "levelUpPanel") {
                hud->ShowLevelUpPanel();
            } else if (std::string(panel) == "superShakePanel") {
                hud->ShowSuperShakeReward();
            } else if (std::string(panel) == "wallItemPanel") {
                hud->OnOpenWall();
            } else {
                hud->OnShakeGround();
            }
            Step();
        }
        Play(8.0 * AutoplayBot::kPanelReadSeconds);
        for (const char* panel : c.opened)
            EXPECT_FALSE(hud->IsPanelOpen(panel)) << panel << " is still over the board";
        EXPECT_FALSE(hud->IsShowedPanel());
    }
}

// A curious player tries every HUD button it finds within a few minutes (the items too), comes back to a
// clear board from each, and now and then leaves the game for a moment and comes back to it.
TEST_F(BotOnHud, TriesEveryButtonOfTheHudAndComesBackToAClearBoard) {
    // The screens of their own are left out here: they load another scene (and the key chests live in
    // the board scene, not in the HUD).
    for (Button* screen : {hud->ldBtn.Get(), hud->productBtn.Get()})
        screen->gameObject()->SetActive(false);
    struct Expect {
        Handle<Button> MainMenu::*button;
        const char* panel;
    };
    const Expect expected[] = {
        {&MainMenu::settingBtn, "settingPanel"}, {&MainMenu::settingBtn, "languagePanel"},
        {&MainMenu::bigShopBtn, "bigShopPanel"}, {&MainMenu::wallBtn, "wallItemPanel"},
        {&MainMenu::shakeBtn, "shakeItemPanel"},
    };
    Play(AutoplayScreens::kMaxFirstFocus + 6.0 * AutoplayScreens::kMaxVisitGap);
    for (const Expect& e : expected) {
        ASSERT_TRUE((hud->*e.button)->gameObject()->activeInHierarchy()) << e.panel;
        EXPECT_TRUE(bot.screens().visited().contains(e.panel)) << e.panel;
    }
    EXPECT_GE(bot.screens().backgrounded(), 1);
    Play(AutoplayScreens::kAwaySeconds + 4.0 * AutoplayBot::kPanelReadSeconds);
    EXPECT_TRUE(engine->hasFocus());
    for (const char* name : MainMenu::kPanelNames)
        EXPECT_FALSE(hud->IsPanelOpen(name)) << name;
}

// A panel the game opens over the redeem panel is answered first; then each of the redeem panel's buttons
// is pressed once and the panel closed, where the bot used to press the covered panel for good.
TEST_F(BotOnHud, PressesEachRedeemButtonOnceEvenWhenALevelUpCoversThePanel) {
    hud->OnOpenRedeemPanel();
    Step();
    wallet().newLevel = 3;
    hud->ShowLevelUpPanel();
    Step();
    Play(16.0 * AutoplayBot::kPanelReadSeconds);
    for (const char* name : MainMenu::kPanelNames)
        EXPECT_FALSE(hud->IsPanelOpen(name)) << name;
    std::map<std::string, int> pressed;
    for (const auto& report : statistics->With("push_cashout_click"))
        ++pressed[report.statisticsObject];
    EXPECT_EQ(pressed, (std::map<std::string, int>{{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}}));
}

}  // namespace

// Panels that came one over another (an item panel, then the super shake, the settings and the rating
// on top) cover each other's buttons: the bot closes them from the top down and the board is free
// again, where it used to press the covered item panel for good and never tap again.
TEST_F(BotOnHud, ClosesPanelsStackedOverOneAnotherFromTheTopDown) {
    PrefsStore::SetInt("item_can_use_amount_" + std::to_string(CoinCtrl::SHAKE_ITEM), 0);
    hud->OnShakeGround();
    Step();
    ASSERT_TRUE(hud->IsPanelOpen("shakeItemPanel"));
    for (const char* name : {"superShakePanel", "settingPanel", "ratingPanel"}) {
        hud->OpenPanel(name);
        Step();
    }
    ASSERT_TRUE(hud->IsShowedPanel());
    Play(12.0 * AutoplayBot::kPanelReadSeconds);
    for (const char* name : MainMenu::kPanelNames) EXPECT_FALSE(hud->IsPanelOpen(name)) << name;
}
