/*
 * Boots the whole game inside the test process and inspects what its scenes show, driving it frame
 * by frame at a fixed step. The EveryScreen fixture loads the scene named by the test parameter,
 * then LookEverywhere goes through the languages and panels and returns the faults as text per
 * language, which the tests turn into failures. The message box tests reuse that fixture but send
 * a real click through the input queue. WhilePlaying builds its own game instead and samples the
 * screen while the bot plays. Scene, language and input changes are each followed by a few steps
 * before anything is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/AutoplayBot.h"
#include "app/GameApp.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/store/PrefsStore.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/ScreenAudit.h"
#include "support/TempDirectory.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Indexed by the number given to ChangeLanguage, so the order matters and the loops over 0 to 5
// rely on six entries. The names also become test names, which gtest limits to letters, digits and
// underscores.
const char* const kLanguageNames[] = {"English", "German", "French", "Spanish", "Portuguese", "Thai"};

std::string AssetsDir() {
    return (fs::path(COINPUSHER_SOURCE_DIR) / "assets").string();
}

// Every scene a player can reach, each with every one of its panels shown in turn, in every language.
class EveryScreen : public ::testing::TestWithParam<const char*> {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use app and the
    // loaded scene without checking them again.
    void SetUp() override {
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = AssetsDir();
        options.seed = 5;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        Step(3);
        ASSERT_TRUE(SceneManager::LoadScene(GetParam()));
        Step(30);
        // Without this check, a scene that failed to load or moved on by itself would be judged
        // under the wrong name.
        ASSERT_EQ(SceneManager::GetActiveScene().name, GetParam());
    }
    // Runs even when SetUp failed, so app may still be null if the game was never built.
    void TearDown() override {
        if (app) app->Shutdown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app->Step(kFrame);
    }

    // Faults found per language, each listed once with the panel it showed in.
    enum class Check { Fit, Words, Contrast };
    // Maps a language name to its list of faults. A language without faults gets no entry, so an
    // empty map means the callers report nothing.
    std::map<std::string, std::string> LookEverywhere(Check check) {
        const ScreenAudit::Words table(AssetsDir());
        std::map<std::string, std::string> found;
        for (int language = 0; language < 6; ++language) {
            LanguageCtrl::sInstance->ChangeLanguage(language);
            Step(2);
            std::map<std::string, std::string> faults;
            ScreenAudit::VisitEveryPanel(*app, [&](const std::string& opened) {
                const auto seen = check == Check::Words  ? table.Untranslated(*app, language)
                                  : check == Check::Fit  ? ScreenAudit::OverflowingTexts(*app)
                                                         : ScreenAudit::PoorContrast(*app, 4.5f);
                for (const ScreenAudit::Fault& f : seen) {
                    // The place is the key and emplace keeps the first entry. A text that is wrong
                    // on the bare screen and again under three panels gives one line, with no
                    // panel named.
                    faults.emplace(f.where, "\"" + f.text + "\": " + f.fault +
                                                (opened.empty() ? "" : " (with " + opened + " open)"));
                }
            });
            for (const auto& [where, what] : faults)
                found[kLanguageNames[language]] += "  " + where + " " + what + "\n";
            // The remaining languages would be looked at in some other scene, so the loop stops,
            // but the faults found so far are still returned. ADD_FAILURE is used because an
            // ASSERT cannot return from a function with a result.
            if (SceneManager::GetActiveScene().name != GetParam()) {
                ADD_FAILURE() << "showing a panel left the scene";
                break;
            }
        }
        return found;
    }

    // Members are destroyed in reverse order, so the game goes before the log capture, its data
    // directory and the state reset.
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};

}  // namespace

TEST_P(EveryScreen, EveryTextFitsItsBoxAndThePictureItIsWrittenOnInEveryLanguage) {
    // Failures are added without stopping, so one run lists the faults of all the languages.
    for (const auto& [language, faults] : LookEverywhere(Check::Fit))
        ADD_FAILURE() << "in " << language << ":\n" << faults;
}

TEST_P(EveryScreen, EveryTextAndPictureOfWordsIsInTheChosenLanguage) {
    for (const auto& [language, faults] : LookEverywhere(Check::Words))
        ADD_FAILURE() << "in " << language << ":\n" << faults;
}

TEST_P(EveryScreen, EveryTextStandsOutFromThePictureItIsWrittenOn) {
    for (const auto& [language, faults] : LookEverywhere(Check::Contrast))
        ADD_FAILURE() << "in " << language << ":\n" << faults;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScreen,
                         ::testing::Values("Theme1", "Theme2", "Theme3", "Theme4", "Theme5", "LuckyDrawScene",
                                           "ProductReward"));

// Every scene shows the game's messages (a purchase that failed, a link the machine cannot open) in a
// box of its own, in front of the screen, and the box's close button puts the screen back.
class EverySceneShowsMessages : public EveryScreen {};

// A fixture class of its own lets this test have a shorter scene list than the audits, while SetUp
// still loads the scene.
TEST_P(EverySceneShowsMessages, AMessageShowsInTheScenesBoxAndItsCloseButtonHidesIt) {
    MessageBox* box = MessageBox::sInstance.Get();
    ASSERT_NE(box, nullptr) << "the scene holds no message box";
    MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(605));
    Step(2);
    ASSERT_TRUE(box->mainObj->activeInHierarchy());
    const RectTransform* close = box->closeBtn->GetComponent<RectTransform>();
    // The raycast must find the button itself at its centre. This tells a covered button apart
    // from one that ignores the click sent next.
    const GameObject* hit = EventSystem::Find()->Raycast(close->ScreenRect().center());
    EXPECT_EQ(hit, box->closeBtn->gameObject()) << "something lies over the message box";
    Input::Queue({PointerEvent::Type::Click, close->ScreenRect().center(), 0});
    Step(2);
    EXPECT_FALSE(box->mainObj->activeInHierarchy());
    // The click must close the box without also setting off something behind it that changes the
    // scene.
    EXPECT_EQ(SceneManager::GetActiveScene().name, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EverySceneShowsMessages,
                         ::testing::Values("Theme1", "Theme3", "LuckyDrawScene", "ProductReward"));

// Texts that the game writes while it plays (cooldowns, counters, banners) are looked at as the bot
// plays a few minutes in each language.
class WhilePlaying : public ::testing::TestWithParam<int> {};

TEST_P(WhilePlaying, TextsWrittenDuringPlayFitAndAreInTheChosenLanguage) {
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    GameApp::Options options;
    options.dataDir = dir.Path() / "save";
    options.assetsDir = AssetsDir();
    options.seed = 9;
    GameApp app(options);
    ASSERT_TRUE(app.Boot()) << app.StartupError();
    app.Step(kFrame);
    const int language = GetParam();
    LanguageCtrl::sInstance->ChangeLanguage(language);
    // A purse for the whole run, so the bot taps and wins, and both items cooling down from the start,
    // so their countdowns show.
    app.Step(kFrame);
    ASSERT_TRUE(CoinCtrl::sInstance && MainMenu::sInstance);
    CoinCtrl::sInstance->AddCoin(400);
    CoinCtrl::sInstance->AddItemCDTime(CoinCtrl::WALL_ITEM);
    CoinCtrl::sInstance->AddItemCDTime(CoinCtrl::SHAKE_ITEM);
    MainMenu::sInstance->UpdateUI();
    const ScreenAudit::Words table(AssetsDir());
    AutoplayBot bot(21);
    std::map<std::string, std::string> faults;
    // 6000 frames of a sixtieth of a second are 100 seconds of play. Looking at every 30th frame
    // gives 200 looks, two for each second.
    for (int frame = 0; frame < 60 * 100; ++frame) {
        // The bot acts before the step, so its input is there for the frame about to run.
        bot.BeforeFrame(Time::time());
        app.Step(kFrame);
        if (frame % 30 != 0) continue;
        // Both audits share one map keyed by place, so a text that overflows is listed for that
        // alone, even if it is also untranslated.
        for (const ScreenAudit::Fault& f : ScreenAudit::OverflowingTexts(app))
            faults.emplace(f.where, "\"" + f.text + "\" " + f.fault);
        for (const ScreenAudit::Fault& f : table.Untranslated(app, language))
            faults.emplace(f.where, "\"" + f.text + "\" " + f.fault);
    }
    app.Shutdown();
    for (const auto& [where, what] : faults)
        ADD_FAILURE() << where << ": " << what;
}

// The range leaves out its end, giving languages 0 to 5, and the name generator labels case 1 as
// German.
INSTANTIATE_TEST_SUITE_P(Languages, WhilePlaying, ::testing::Range(0, 6),
                         [](const auto& info) { return std::string(kLanguageNames[info.param]); });
