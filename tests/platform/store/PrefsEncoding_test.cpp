/*
 * Pins down the text forms that PrefsEncoding lays over the plain int and string values of
 * PrefsStore: number lists, time stamps, flags, counters and indexed keys. Tests write the raw
 * value through PrefsStore and read it through PrefsEncoding, or the other way round, so the
 * stored form itself is held fixed and not just the round trip. Damaged text has to give a
 * fallback and a warning that names the key. The fixture opens a new in-memory store for each
 * test.
 */
#include "platform/store/PrefsEncoding.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedLogCapture.h"

namespace {

class PrefsEncodingTest : public ::testing::Test {
protected:
    void SetUp() override { PrefsStore::Open(std::make_unique<MemoryPrefsBackend>()); }
    void TearDown() override { PrefsStore::Abandon(); }
};

}  // namespace

// Empty pieces are skipped without a warning, so the last semicolon is optional and ";;5;;" still
// reads as the single number 5. The last case holds both ends of the int range.
TEST_F(PrefsEncodingTest, GetListReadsEveryNumberInOrder) {
    const struct {
        const char* text;
        std::vector<int> list;
    } cases[] = {
        {"", {}},
        {"5;", {5}},
        {"5", {5}},
        {";;5;;", {5}},
        {"3;7;12;", {3, 7, 12}},
        {"3;7;12", {3, 7, 12}},
        {"-4;0;", {-4, 0}},
        {"2147483647;-2147483648;", {INT_MAX, INT_MIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture log;
        PrefsStore::SetString("s_ActiveRewardPool", c.text);
        EXPECT_EQ(PrefsEncoding::GetList("s_ActiveRewardPool"), c.list);
        EXPECT_TRUE(log.lines.empty());
    }
    // Nothing was stored under this key, and an absent list reads as an empty one.
    EXPECT_TRUE(PrefsEncoding::GetList("reward_cache_list").empty());
}

// Each bad piece costs one warning and is dropped while its neighbours stay: "3;x;7;" gives 3 and
// 7, and "a;b;" gives nothing with two warnings. Parsing is strict, so a leading space or plus
// sign spoils a piece, as does 2147483648, which is one above INT_MAX.
TEST_F(PrefsEncodingTest, GetListSkipsPiecesThatAreNotNumbersWithAWarning) {
    const struct {
        const char* text;
        std::vector<int> list;
        int warnings;
    } cases[] = {
        {"3;x;7;", {3, 7}, 1}, {"2147483648;1;", {1}, 1}, {" 5;6;", {6}, 1},
        {"+5;5;", {5}, 1},     {"1.5;2;", {2}, 1},        {"a;b;", {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture log;
        PrefsStore::SetString("reward_cache_list", c.text);
        EXPECT_EQ(PrefsEncoding::GetList("reward_cache_list"), c.list);
        EXPECT_EQ(log.Count(Debug::Level::Warning), c.warnings);
        EXPECT_TRUE(log.Contains("reward_cache_list"));
    }
}

TEST_F(PrefsEncodingTest, SaveListWritesEachElementFollowedBySemicolon) {
    const struct {
        std::vector<int> list;
        const char* text;
    } cases[] = {{{}, ""}, {{3, 7, 12}, "3;7;12;"}, {{-1}, "-1;"}, {{0, 0}, "0;0;"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PrefsEncoding::SaveList("reward_cache_list", c.list);
        // Saving an empty list still creates the key; it does not delete it.
        EXPECT_TRUE(PrefsStore::HasKey("reward_cache_list"));
        EXPECT_EQ(PrefsStore::GetString("reward_cache_list", "absent"), c.text);
        EXPECT_EQ(PrefsEncoding::GetList("reward_cache_list"), c.list);
    }
}

TEST_F(PrefsEncodingTest, TimeStampsAreDecimalTicks) {
    const DateTime when = DateTime::FromParts(2026, 12, 23, 8, 0, 0);
    PrefsEncoding::SaveTime("last_loginTime", when);
    // A tick is 100 ns, counted from the start of year 1. Taking off the 621355968000000000 ticks
    // up to 1970 leaves 1798012800 seconds, which is 08:00 on 23 December 2026.
    EXPECT_EQ(PrefsStore::GetString("last_loginTime"), "639336096000000000");
    EXPECT_EQ(PrefsEncoding::GetTime("last_loginTime"), when);
    EXPECT_EQ(PrefsEncoding::FindTime("last_loginTime"), when);

    // "0" and absent both read as the year-1 instant, so a deadline stored as "0" has always passed.
    PrefsStore::SetString("item_next_refresh_time1", "0");
    EXPECT_EQ(PrefsEncoding::GetTime("item_next_refresh_time1"), DateTime());
    EXPECT_LT(PrefsEncoding::GetTime("item_next_refresh_time1"), DateTime::FromParts(1970, 1, 1));
    EXPECT_EQ(PrefsEncoding::GetTime("item_next_refresh_time2"), DateTime());

    // An emptied stamp means none.
    PrefsStore::SetString("free_coin_refresh_time", "");
    // FindTime tells "no stamp" apart from a time, which GetTime cannot do because it returns its
    // default instead.
    EXPECT_FALSE(PrefsEncoding::FindTime("free_coin_refresh_time"));
    EXPECT_FALSE(PrefsEncoding::FindTime("absent_time"));
}

TEST_F(PrefsEncodingTest, DamagedTimeStampsReadAsTheDefaultWithAWarning) {
    const DateTime fallback = DateTime::FromParts(2020, 1, 1);
    // The twenty nines overflow 64 bits. 3155378976000000000 does fit, but it is the first tick of
    // year 10000, one past the last valid DateTime.
    for (const char* text : {"abc", "12x", "-5", "99999999999999999999", "3155378976000000000", " 1"}) {
        SCOPED_TRACE(text);
        ScopedLogCapture log;
        PrefsStore::SetString("item_wall_over_time_1", text);
        EXPECT_EQ(PrefsEncoding::GetTime("item_wall_over_time_1"), DateTime());
        EXPECT_EQ(PrefsEncoding::GetTime("item_wall_over_time_1", fallback), fallback);
        EXPECT_FALSE(PrefsEncoding::FindTime("item_wall_over_time_1"));
        // One warning for each of the three reads above, so a damaged stamp is reported again
        // whenever it is read.
        EXPECT_EQ(log.Count(Debug::Level::Warning), 3);
        EXPECT_TRUE(log.Contains("item_wall_over_time_1"));
    }
}

TEST_F(PrefsEncodingTest, FlagIsSetOnlyByExactlyOne) {
    const struct {
        int stored;
        bool set;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        PrefsStore::SetInt("first_get_money", c.stored);
        EXPECT_EQ(PrefsEncoding::GetFlag("first_get_money"), c.set) << c.stored;
    }
    EXPECT_FALSE(PrefsEncoding::GetFlag("is_clearing_court"));
    PrefsEncoding::SetFlag("is_clearing_court", true);
    EXPECT_EQ(PrefsStore::GetInt("is_clearing_court"), 1);
}

// The result is held between 0 and INT_MAX. Subtracting -1 from INT_MAX, or INT_MAX from INT_MIN,
// does not fit in an int, so the difference has to be handled without int overflow before it is
// clamped. A counter that is already negative is lifted to 0.
TEST_F(PrefsEncodingTest, CounterDecrementsStopAtZero) {
    const struct {
        int old, n, result;
    } cases[] = {{5, 3, 2}, {2, 5, 0}, {0, 1, 0}, {-3, 1, 0}, {INT_MAX, -1, INT_MAX}, {INT_MIN, INT_MAX, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.old) + " - " + std::to_string(c.n));
        PrefsStore::SetInt("lhj_can_play_count", c.old);
        EXPECT_EQ(PrefsEncoding::Decrement("lhj_can_play_count", c.n), c.result);
        EXPECT_EQ(PrefsStore::GetInt("lhj_can_play_count"), c.result);
    }
    // The key is absent here, so the count starts from the third argument: 30 - 1 = 29.
    EXPECT_EQ(PrefsEncoding::Decrement("watchad_addcoin_remain_count", 1, 30), 29);
}

TEST_F(PrefsEncodingTest, IndexedKeysAppendTheIndexWithoutSeparator) {
    EXPECT_EQ(PrefsEncoding::IndexedKey("coin_type_usestr_", 4), "coin_type_usestr_4");
    EXPECT_EQ(PrefsEncoding::IndexedKey("item_next_refresh_time", 2), "item_next_refresh_time2");
    EXPECT_EQ(PrefsEncoding::IndexedKey("today_reward_pool_count_", 87), "today_reward_pool_count_87");
}
