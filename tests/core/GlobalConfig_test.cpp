/*
 * Checks the game's declared settings, first with their defaults and then with an installation's
 * file over them. Each test gets an empty temporary folder and freshly declared settings, loads
 * from that folder and reads the values through GlobalConfig.
 */
#include "core/GlobalConfig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/outside/Settings.h"

namespace {

class GlobalConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("coinpusher_config_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Settings::Reset();
        GlobalConfig::DeclareSettings();
    }
    void TearDown() override {
        Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(GlobalConfigTest, ServiceKeysAreSecretsWithoutAValueInTheGame) {
    Settings::Load(dir);
    // The folder was empty before Load, so the file read here is the one Load wrote.
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(dir / "settings.json"));
    for (const char* key : {"PRO_KEY", "ACCESS_KEY", "ZORBIT_KEY", "ZORBIT_SECRET"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Settings::IsSecret(key));
        EXPECT_EQ(file.at(key), "") << "the installer fills it in";
    }
    EXPECT_EQ(GlobalConfig::ZORBIT_KEY(), "");
    EXPECT_EQ(GlobalConfig::CID(), 535);
    EXPECT_EQ(GlobalConfig::DATA_CHANNEL(), 527);
    EXPECT_EQ(GlobalConfig::ID_105(), 603);
    EXPECT_EQ(GlobalConfig::ID_45(), 2354);
    EXPECT_EQ(GlobalConfig::ID_103(), 2356);
}

TEST_F(GlobalConfigTest, TheInstallationsSettingsWin) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "settings.json") << R"({"ZORBIT_KEY": "K1", "CID": 777, "gameName": "Pusher"})";
    Settings::Load(dir);
    EXPECT_EQ(GlobalConfig::ZORBIT_KEY(), "K1");
    EXPECT_EQ(GlobalConfig::CID(), 777);
    EXPECT_EQ(GlobalConfig::gameName(), "Pusher");
    // The file does not mention this setting, so its declared default remains.
    EXPECT_EQ(GlobalConfig::packName(), "com.coinpusher.game");
}

}  // namespace
