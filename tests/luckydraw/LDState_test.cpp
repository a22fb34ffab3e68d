/*
 * Checks the lucky draw's day change, play counts, prize draws and picture choices without a
 * screen, by calling LDDataCtrl, LuckyDrawCtrl and the picture classes directly. The state lives
 * in process-wide statics backed by the prefs store, so the fixture brings up an engine on the
 * source tree's assets and then loads the statics from an empty store. A test uses up plays or
 * wins, moves the fake clock or damages stored values, and then runs the day check or a restart to
 * see what is kept. The picture tests look at the returned lists alone, and the digit texts need
 * no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "core/JsonDataMgr.h"
#include "luckydraw/CLHJItem.h"
#include "luckydraw/CThemeData.h"
#include "luckydraw/CZZPItem.h"
#include "luckydraw/DigitSpr.h"
#include "luckydraw/KeyDef.h"
#include "luckydraw/LDResCtrl.h"
#include "luckydraw/LDDataCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "platform/clock/Random.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "support/GameStateReset.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

namespace {

// The lucky-draw state on the shipped prize table, a memory store and a fake clock; Restart drops every
// process-wide value and starts again from the store, as a new run of the game would.
class LuckyDrawState : public ::testing::Test {
protected:
    LuckyDrawState() {
        // The engine and the random seed come before InitData, so the tables can be found and
        // whatever is drawn while loading is the same in each run.
        engine = std::make_unique<Engine>(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
        Random::Seed(5);
        LDDataCtrl::InitData();
    }

    LuckyDrawCtrl& state() { return *LuckyDrawCtrl::sInstance; }

    // Saving has to come first, because the reset drops the values in memory and InitData then has
    // just the store to read. Time advanced before the call still counts, which is how a day can
    // turn while the game is closed.
    void Restart() {
        PrefsStore::Save();
        GameStateReset::Reset();
        LDDataCtrl::InitData();
    }
    void Advance(double seconds) { clock.clock().Advance(seconds); }

    // Takes every win of a reward id left today.
    void UseUp(int rewardID) {
        // The amount is read once, since each GetRewardID call takes a win; a rising counter
        // compared with a fresh reading would stop half-way. An amount of zero or less takes
        // nothing.
        for (int n = LDDataCtrl::GetCanUseAmount(rewardID); n > 0; --n)
            LDDataCtrl::GetRewardID(rewardID);
    }

    // Members are destroyed in reverse order: the engine goes while its store, clock and log still
    // stand, and the statics are put back last.
    GameStateReset reset;
    ScopedLogCapture log;
    ScopedFakeClock clock{DateTime::FromParts(2026, 5, 4, 9, 0, 0)};
    ScopedMemoryStore store;
    std::unique_ptr<Engine> engine;
};

TEST_F(LuckyDrawState, FirstStartBeginsDayOneWithAFullDeckAndAllPlays) {
    EXPECT_EQ(LDDataCtrl::s_LoginDays, 1);
    EXPECT_TRUE(LDDataCtrl::s_IsCheckRefresh);
    ASSERT_GE(state().ggkRewardList.size(), static_cast<size_t>(LuckyDrawCtrl::kMinDeckSize));
    EXPECT_EQ(state().ggkRewardList.front(), LuckyDrawCtrl::FirstGGKRewardID);
    EXPECT_EQ(state().ggkIconList.size(), state().ggkRewardList.size());
    EXPECT_EQ(state().ggkFaceList.size(), state().ggkRewardList.size());
    EXPECT_TRUE(state().IsHasGGkAmount());
    EXPECT_EQ(state().GetZZPGameCount(), 20);
    EXPECT_EQ(state().GetLHJGameCount(), 20);
    // A multiset ignores order, so the themes may be shuffled but each of the five must appear
    // exactly once.
    std::multiset<int> themes(state().ggkThemeList.begin(), state().ggkThemeList.end());
    EXPECT_EQ(themes, (std::multiset<int>{0, 1, 2, 3, 4}));
}

// The day turns at the first check 22 hours after it began, whether the game ran meanwhile or not.
TEST_F(LuckyDrawState, DayTurnsAfterTwentyTwoHoursAlsoAcrossARestart) {
    struct Case {
        double hoursAway;
        bool restart;
        bool newDay;
    };
    // The limit is inclusive: 21.9 hours (78,840 seconds) keeps the day and exactly 22.0 (79,200
    // seconds) turns it.
    const Case cases[] = {{21.9, false, false}, {21.9, true, false}, {22.0, false, true}, {30.0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("hours " + std::to_string(c.hoursAway) + (c.restart ? ", restarted" : ""));
        // Each case starts from cleared statics and an emptied store, so plays used by the case
        // before do not count here.
        GameStateReset::Reset();
        PrefsStore::DeleteAll();
        LDDataCtrl::InitData();
        const int days = LDDataCtrl::s_LoginDays;
        // One use of each kind is made, so a kept day shows 19, 19, a used card and a count of 1,
        // and a new day shows 20, 20, an unused card and 0.
        state().UseZZPGameCount();
        state().UseLHJGameCount();
        state().UsedGGKCard(0);
        LDDataCtrl::GetRewardID(31);
        const std::vector<int> deck = state().ggkRewardList;

        Advance(c.hoursAway * 3600.0);
        // After a restart the day is checked while InitData loads; without one the check has to be
        // called.
        if (c.restart)
            Restart();
        else
            LDDataCtrl::CheckRefreshDay();

        EXPECT_EQ(LDDataCtrl::s_LoginDays, days + (c.newDay ? 1 : 0));
        EXPECT_EQ(state().GetZZPGameCount(), c.newDay ? 20 : 19);
        EXPECT_EQ(state().GetLHJGameCount(), c.newDay ? 20 : 19);
        EXPECT_EQ(state().IsUsedGGKCard(0), !c.newDay);
        EXPECT_EQ(LDDataCtrl::GetTodayCount(31), c.newDay ? 0 : 1);
        // The lifetime count stays at 1 on both paths, as a new day clears today's count alone.
        EXPECT_EQ(LDDataCtrl::GetLifeCount(31), 1);
        // A kept day must keep its deck in the same order. A new day's deck is left unchecked,
        // since it is dealt afresh.
        if (!c.newDay) {
            EXPECT_EQ(state().ggkRewardList, deck);
        }
    }
}

TEST_F(LuckyDrawState, ADayStartStoredInTheFutureStartsANewDayWithAWarning) {
    // The clock stands in May 2026, so the elapsed time is negative and a plain 22-hour comparison
    // would hold the day until 2027. The check turns the day at once instead, from 1 to 2, and
    // gives the used play back.
    PrefsEncoding::SaveTime(LDDataCtrl::LD_LAST_REWARD_TIME, DateTime::FromParts(2027, 1, 1, 0, 0, 0));
    state().UseZZPGameCount();
    LDDataCtrl::CheckRefreshDay();
    EXPECT_EQ(LDDataCtrl::s_LoginDays, 2);
    EXPECT_EQ(state().GetZZPGameCount(), 20);
    EXPECT_TRUE(log.Contains("lies in the future"));
}

// Damaged stored values read as sound defaults, with a warning naming the key.
TEST_F(LuckyDrawState, DamagedStoredValuesGiveAWarningAndADefault) {
    struct Case {
        const char* key;
        std::string text;
        int number;
        bool isText;
    };
    const Case cases[] = {
        {KeyDef::ZZP_GAME_COUNT, "", -4, false},
        {KeyDef::LHJ_GAME_COUNT, "", 900, false},
        {KeyDef::GGK_THEME_ORDER, "0x9", 0, true},
        {KeyDef::GGK_REWARD_LIST, "44;51;", 0, true},
        {"ld_today_rewardpool_count31", "", -7, false},
    };
    // The same checks run for each damaged key, so repairing one value must leave the others sound
    // too. The store carries over from case to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.isText)
            PrefsStore::SetString(c.key, c.text);
        else
            PrefsStore::SetInt(c.key, c.number);
        // Counted before the restart, so that a higher number afterwards must come from loading
        // the damaged value.
        const size_t warningsBefore = log.lines.size();
        Restart();
        EXPECT_GE(state().GetZZPGameCount(), 0);
        EXPECT_LE(state().GetLHJGameCount(), 20);
        EXPECT_GT(log.lines.size(), warningsBefore);
        EXPECT_TRUE(log.Contains(c.key) || log.Contains("deck"));
        EXPECT_EQ(state().ggkThemeList.size(), 5u);
        EXPECT_GE(state().ggkRewardList.size(), static_cast<size_t>(LuckyDrawCtrl::kMinDeckSize));
        EXPECT_EQ(state().ggkIconList.size(), state().ggkRewardList.size());
        EXPECT_GE(LDDataCtrl::GetTodayCount(31), 0);
    }
}

TEST_F(LuckyDrawState, APendingWheelResultIsReturnedUntilClearedAlsoAfterARestart) {
    const int drawn = state().GetZZPRewardID();
    ASSERT_GE(drawn, LuckyDrawCtrl::ZZPRewardIDStartIndex);
    ASSERT_LE(drawn, LuckyDrawCtrl::ZZPRewardIDEndIndex);
    // A result is drawn once and then held; asking again must not draw again.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(state().GetZZPRewardID(), drawn);
    Restart();
    EXPECT_EQ(state().GetZZPRewardID(), drawn);
    state().ClearZZPRewardID();
    // The fallback 0 differs from -1, so this passes only if the key really holds -1, the mark for
    // no pending result.
    EXPECT_EQ(PrefsStore::GetInt(KeyDef::ZZP_LAST_REWARD_ID, 0), -1);
}

TEST_F(LuckyDrawState, TheSlotJackpotComesFirstWhileItLastsThenTheRange) {
    const int jackpotToday = LDDataCtrl::GetCanUseAmount(LuckyDrawCtrl::FirstLHJRewardID);
    ASSERT_GT(jackpotToday, 0);
    for (int n = 0; n < jackpotToday; ++n) {
        EXPECT_EQ(state().GetLHJRewardID(), LuckyDrawCtrl::FirstLHJRewardID);
        // Clearing lets the next call draw again, and GetRewardID takes one jackpot win. Without
        // the clear the same pending id would come back however few wins were left.
        state().ClearLHJRewardID();
        LDDataCtrl::GetRewardID(LuckyDrawCtrl::FirstLHJRewardID);
    }
    const int next = state().GetLHJRewardID();
    EXPECT_GT(next, LuckyDrawCtrl::FirstLHJRewardID);
    EXPECT_LE(next, LuckyDrawCtrl::LHJRewardIDEndIndex);
}

TEST_F(LuckyDrawState, WithEveryPrizeUsedUpTheGamesFallBackOnTheFillerPrize) {
    for (int id = LuckyDrawCtrl::LHJRewardIDStartIndex; id <= LuckyDrawCtrl::GGKRewardIDEndIndex; ++id)
        UseUp(id);
    // The deck was dealt while prizes were left, so it must be dealt again to meet the empty
    // pools.
    state().ResetGGKReward();
    EXPECT_EQ(state().ggkRewardList, std::vector<int>(20, LuckyDrawCtrl::BadGGKRewardID));
    EXPECT_EQ(state().GetZZPRewardID(), LuckyDrawCtrl::BadGZZPRewardID);
    EXPECT_EQ(state().GetLHJRewardID(), LuckyDrawCtrl::BadGLHJRewardID);
}

TEST_F(LuckyDrawState, EveryThirdPlayOfTheDayNeedsAnAdvert) {
    std::vector<int> advertPlays;
    // The argument is the number of plays left: 20 is the first play of the day and 18 the third,
    // so the advert plays are the multiples of three from 18 down to 3.
    for (int rest = 20; rest >= 1; --rest) {
        EXPECT_EQ(state().IsZZPWatchAd(rest), state().IsLHJWatchAd(rest));
        if (state().IsZZPWatchAd(rest)) advertPlays.push_back(rest);
    }
    EXPECT_EQ(advertPlays, (std::vector<int>{18, 15, 12, 9, 6, 3}));
}

TEST_F(LuckyDrawState, SlotSymbolsMatchThePrizesFace) {
    for (int id = 19; id <= 59; ++id) {
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> reels = CLHJItem::GetRewardIconList(id);
            ASSERT_EQ(reels.size(), 3u);
            const int face = CLHJItem::GetRewardFaceID(id);
            const std::set<int> kinds(reels.begin(), reels.end());
            SCOPED_TRACE("reward " + std::to_string(id));
            // Faces 0 to 4 show three alike, counted backwards: face 0 gives symbol 4 and face 4
            // gives symbol 0. Face 5 is a pair with one other symbol, and higher faces show three
            // different ones.
            if (face < 5) {
                EXPECT_EQ(kinds, std::set<int>{4 - face});
            } else if (face == 5) {
                EXPECT_EQ(kinds.size(), 2u);
            } else {
                EXPECT_EQ(kinds.size(), 3u);
            }
            for (int symbol : reels)
                EXPECT_TRUE(symbol >= 0 && symbol <= 4);
        }
    }
}

TEST_F(LuckyDrawState, WheelFacesEachShowAtLeastTwiceAndPrizesMapToTheirFace) {
    const std::vector<int> faces = CZZPItem::GetRandomList();
    ASSERT_EQ(faces.size(), 20u);
    for (int face = 0; face < CZZPItem::kFaceCount; ++face)
        EXPECT_GE(std::count(faces.begin(), faces.end(), face), 2) << "face " << face;
    EXPECT_EQ(CZZPItem::GetRewardFaceID(59), 7);
    // An id of -1, which stands for no result, gets the same face as prize 59.
    EXPECT_EQ(CZZPItem::GetRewardFaceID(-1), 7);
    EXPECT_EQ(CZZPItem::GetRewardFaceID(34), 2);
}

TEST_F(LuckyDrawState, ScratchCellsHoldOnePrizeAndTheClassesMainIcons) {
    struct Case {
        int rewardID;
        int mainIcons;
    };
    for (const Case c : {Case{48, 3}, Case{45, 2}, Case{51, 1}, Case{55, 0}, Case{59, 0}}) {
        for (int theme = 0; theme < 5; ++theme) {
            const std::vector<int> cells = CThemeData::CreateIconList(c.rewardID, theme);
            ASSERT_EQ(cells.size(), 9u);
            EXPECT_EQ(std::count(cells.begin(), cells.end(), CThemeData::kPrizeCell), 1);
            const int main = LDResCtrl::GetThemeMainIcon(theme);
            EXPECT_EQ(std::count(cells.begin(), cells.end(), main), c.mainIcons) << "reward " << c.rewardID;
            // With at most two of a grey icon, three alike can come from the main icon alone, as
            // for reward 48.
            for (int grey : LDResCtrl::GetGreyIcon(theme))
                EXPECT_LE(std::count(cells.begin(), cells.end(), grey), 2);
        }
    }
}

TEST(DigitText, NumbersShowAsTheirDigitPictures) {
    // 0.05f is slightly more than 0.05 when widened to double, so the text must be rounded and
    // also lose its trailing zeros.
    EXPECT_EQ(DigitSpr::FloatText(0.05f), "0.05");
    EXPECT_EQ(DigitSpr::FloatText(0.2f), "0.2");
    EXPECT_EQ(DigitSpr::FloatText(10000.0f), "10000");
    EXPECT_EQ(DigitSpr::GroupedText(10000), "10,000");
    EXPECT_EQ(DigitSpr::GroupedText(1000), "1,000");
    EXPECT_EQ(DigitSpr::GroupedText(12345), "12,345");
    EXPECT_EQ(DigitSpr::GroupedText(500), "500");
}

}  // namespace
