/*
 * Checks how LanguageCtrl chooses a language, stores it and serves texts from the table. Init
 * takes the language from the locale variables when nothing is stored yet and from
 * "player_language" afterwards, so calling Init again plays the next start of the program.
 * Language numbers count from 0 while table columns count from 1: Portuguese is 4 in the store and
 * "language5" in the table. Tests that need a broken table or another locale set it up before
 * Init, which reads both.
 */
#include "ui/LanguageCtrl.h"

#include <gtest/gtest.h>

#include "LanguageTestContext.h"
#include "core/TableError.h"

namespace {

using LanguageCtrlTest = LanguageTestContext;

struct LocaleCase {
    const char* language;  // the four variables, "" for unset
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    GameLanguage expected;
};

// Adds only the parameter interface to the context; TestWithParam would bring in a second
// ::testing::Test base.
class DeviceLanguage : public LanguageTestContext, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(DeviceLanguage, FirstNonEmptyVariableDecides) {
    const LocaleCase& c = GetParam();
    // Must keep the order of kLocaleVariables, since the loop pairs the two by position.
    const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
    for (size_t i = 0; i < kLocaleVariables.size(); ++i) {
        // An empty entry leaves the variable unset, as the context made it, instead of setting it
        // to an empty string.
        if (*values[i] != '\0') SetLocale(kLocaleVariables[i], values[i]);
    }
    LanguageCtrl::Init();
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), static_cast<int>(c.expected));
}

// With LC_ALL "es_ES", LC_MESSAGES "th_TH" and LANG "de_DE", LC_ALL comes first and gives Spanish.
// Of a LANGUAGE list the first entry counts: "fr_CA:en" gives French, while ":pt" starts with an
// empty entry, so the choice falls through to LANG and gives German. Upper and lower case do not
// matter, and "C" or no locale gives English.
INSTANTIATE_TEST_SUITE_P(Locales, DeviceLanguage,
                         ::testing::Values(LocaleCase{"", "", "", "pt_BR.UTF-8", GameLanguage::Portuguese},
                                           LocaleCase{"", "", "", "fr_FR.UTF-8", GameLanguage::French},
                                           LocaleCase{"", "", "", "de_AT", GameLanguage::German},
                                           LocaleCase{"", "", "", "es_MX", GameLanguage::Spanish},
                                           LocaleCase{"", "", "", "th_TH.UTF-8", GameLanguage::Thai},
                                           LocaleCase{"", "", "", "en_US.UTF-8", GameLanguage::English},
                                           LocaleCase{"", "", "", "C", GameLanguage::English},
                                           LocaleCase{"", "", "", "", GameLanguage::English},
                                           LocaleCase{"", "", "", "DE_de", GameLanguage::German},
                                           LocaleCase{"", "", "th_TH", "de_DE", GameLanguage::Thai},
                                           LocaleCase{"", "es_ES", "th_TH", "de_DE", GameLanguage::Spanish},
                                           LocaleCase{"fr_CA:en", "es_ES", "", "de_DE", GameLanguage::French},
                                           LocaleCase{"en:fr", "", "", "de_DE", GameLanguage::English},
                                           LocaleCase{":pt", "", "", "de_DE", GameLanguage::German}));

TEST_F(LanguageCtrlTest, PortugueseDeviceSelectsColumnFiveAndStoresFour) {
    SetLocale("LANG", "pt_BR.UTF-8");
    LanguageCtrl::Init();
    EXPECT_EQ(LanguageCtrl::GetWordByKey(101), "Moedas");
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 4);
    // With -1 as the default, a 4 can only come from what Init stored.
    EXPECT_EQ(PrefsStore::GetInt("player_language", -1), 4);
}

TEST_F(LanguageCtrlTest, LaterDeviceChangeHasNoEffect) {
    SetLocale("LANG", "pt_BR.UTF-8");
    LanguageCtrl::Init();
    SetLocale("LANG", "fr_FR.UTF-8");
    // This Init finds 4 in the store, so the French locale is no longer consulted.
    LanguageCtrl::Init();
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 4);
    EXPECT_EQ(LanguageCtrl::GetWordByKey(2001), "Fechar");
}

TEST_F(LanguageCtrlTest, StoredOutsideTheLanguagesReadsEnglishAndIsKept) {
    // The languages run from 0 to 5, so 6 is the first number past the end. Texts fall back to
    // English, but the number itself stays as it is, both as current language and in the store.
    for (int stored : {6, 9, -2}) {
        // Cleared so that the warning has to come from this round and not from an earlier value.
        sink.lines.clear();
        PrefsStore::SetInt("player_language", stored);
        LanguageCtrl::Init();
        EXPECT_EQ(LanguageCtrl::GetWordByKey(101), "Coins") << stored;
        EXPECT_EQ(LanguageCtrl::GetCurLanguage(), stored);
        EXPECT_EQ(PrefsStore::GetInt("player_language"), stored);
        EXPECT_TRUE(Logged(Debug::Level::Warning, "is not a language")) << stored;
    }
}

TEST_F(LanguageCtrlTest, MissingKeyGivesEmptyTextAndLogsLanguageError) {
    LanguageCtrl::Init();
    EXPECT_EQ(LanguageCtrl::GetWordByKey(4242), "");
    EXPECT_TRUE(Logged(Debug::Level::Error, "language error"));
}

TEST_F(LanguageCtrlTest, WordsBeforeInitAreEmptyNotACrash) {
    EXPECT_EQ(LanguageCtrl::GetWordByKey(101), "");
    EXPECT_TRUE(Logged(Debug::Level::Error, "language error"));
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 0);
}

TEST_F(LanguageCtrlTest, ChangeLanguageStoresAndReloads) {
    LanguageCtrl::Init();
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Thai));
    EXPECT_EQ(LanguageCtrl::GetWordByKey(101), "เหรียญ");
    EXPECT_EQ(LanguageCtrl::GetWordByKey(707), "ฟรีใน $time");
    EXPECT_EQ(PrefsStore::GetInt("player_language"), 5);
    LanguageCtrl::Init();  // the next start keeps the choice
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 5);
}

TEST_F(LanguageCtrlTest, ChangeToSomethingElseThanALanguageIsRefused) {
    LanguageCtrl::Init();
    // Unlike an odd number already in the store, one passed to ChangeLanguage is turned down: the
    // language and the store both stay at 0.
    LanguageCtrl::sInstance->ChangeLanguage(7);
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 0);
    EXPECT_EQ(PrefsStore::GetInt("player_language"), 0);
    EXPECT_TRUE(Logged(Debug::Level::Error, "not a language"));
}

TEST_F(LanguageCtrlTest, DuplicateIndexStopsTheStartNamingTheRow) {
    nlohmann::json table = SmallTable();
    // The small table has rows 0 to 2, so the copy lands at row 3, and the error names that second
    // occurrence rather than row 0.
    table.push_back(table[0]);
    WriteTable(table);
    try {
        LanguageCtrl::Init();
        FAIL() << "a duplicate index must be a packaging error";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "DazoZeva_Language");
        EXPECT_EQ(error.row(), 3);
        EXPECT_EQ(error.field(), "index");
    }
}

TEST_F(LanguageCtrlTest, MissingColumnOfTheChosenLanguageStopsTheStart) {
    nlohmann::json table = SmallTable();
    table[1].erase("language3");
    WriteTable(table);
    // French is language 2 and so reads "language3". The locale matters: Init reports a missing
    // column only for the language it loads.
    SetLocale("LANG", "fr_FR");
    try {
        LanguageCtrl::Init();
        FAIL() << "a missing column must be a packaging error";
    } catch (const TableError& error) {
        EXPECT_EQ(error.row(), 1);
        EXPECT_EQ(error.field(), "language3");
    }
}

TEST_F(LanguageCtrlTest, BrokenColumnAtChangeKeepsTheTextsShown) {
    nlohmann::json table = SmallTable();
    table[0].erase("language6");
    WriteTable(table);
    // Passes although "language6" is incomplete, because English reads "language1". The later
    // change to Thai hits the gap, logs it instead of throwing, and leaves the loaded English
    // texts in place.
    LanguageCtrl::Init();
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Thai));
    EXPECT_TRUE(Logged(Debug::Level::Error, "language6"));
    EXPECT_EQ(LanguageCtrl::GetWordByKey(2001), "Close");
}

}  // namespace
