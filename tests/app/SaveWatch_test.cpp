#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "app/GameApp.h"
#include "board/CoinManager.h"
#include "core/SaveWatch.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/Input.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The stored purse as another program reads the save file.
int PurseOnDisk(sqlite3* db) {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT ival FROM kv WHERE key = 'cur_coin_amount'", -1, &read, nullptr);
    const int purse = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : -1;
    sqlite3_finalize(read);
    return purse;
}

// Another program holds the save's write lock while the player plays on: the game tells the player
// the progress waits, keeps playing, and says so again once it is written.
TEST(SaveWatch, APlayerIsToldWhenTheProgressCannotBeSavedAndWhenItIsSavedAgain) {
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    GameApp::Options options;
    options.dataDir = dir.Path() / "save";
    options.assetsDir = COINPUSHER_SOURCE_DIR "/assets";
    options.seed = 5;
    GameApp app(options);
    ASSERT_TRUE(app.Boot()) << app.StartupError();
    for (int i = 0; i < 240 && !(CoinManager::sInstance && MessageBox::sInstance); ++i)
        app.Step(kFrame);
    ASSERT_TRUE(CoinManager::sInstance && MessageBox::sInstance);
    MessageBox& box = *MessageBox::sInstance;
    EXPECT_FALSE(box.mainObj->activeInHierarchy());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DataDirectory::StoreFile(*options.dataDir).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    CoinCtrl::sInstance->AddCoin(7);
    const int purse = CoinCtrl::sInstance->curCoinAmount;
    // A short stall says nothing.
    for (int i = 0; i < SaveWatch::kFailuresBeforeWarning / 2; ++i)
        app.Step(kFrame);
    EXPECT_FALSE(box.mainObj->activeInHierarchy());
    for (int i = 0; i < SaveWatch::kFailuresBeforeWarning; ++i)
        app.Step(kFrame);
    ASSERT_TRUE(box.mainObj->activeInHierarchy());
    EXPECT_EQ(box.contentText->text(), LanguageCtrl::GetWordByKey(SaveWatch::kNotSavedWord));
    EXPECT_EQ(CoinCtrl::sInstance->curCoinAmount, purse);

    // The player closes it and plays on; it does not come back every frame.
    const Vector2 close = box.closeBtn->GetComponent<RectTransform>()->ScreenRect().center();
    Input::Queue({PointerEvent::Type::Click, close, 0});
    for (int i = 0; i < 60; ++i)
        app.Step(kFrame);
    EXPECT_FALSE(box.mainObj->activeInHierarchy());

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    app.Step(kFrame);
    app.Step(kFrame);
    ASSERT_TRUE(box.mainObj->activeInHierarchy());
    EXPECT_EQ(box.contentText->text(), LanguageCtrl::GetWordByKey(SaveWatch::kSavedAgainWord));
    EXPECT_EQ(PurseOnDisk(other), purse);
    sqlite3_close(other);
    app.Shutdown();
}

}  // namespace
