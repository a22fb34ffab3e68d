/*
 * Checks where Settings takes a value from: the environment first, then settings.json, then the
 * declared default. Names are declared before Load, which reads the file or creates it, and the
 * getters are called after that.
 */
#include "platform/outside/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempDirectory.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are static and outlive a test, so they are reset both before and after each
        // one.
        Settings::Reset();
        Settings::Declare("CID", 535);
        // The third argument marks the value as a secret.
        Settings::Declare("ZORBIT_KEY", "", true);
        Settings::Declare("policyLink", "https://example.invalid/privacy");
    }
    void TearDown() override { Settings::Reset(); }
    std::string FileText() {
        std::ifstream in(dir / "settings.json");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempDirectory temp;
    const std::filesystem::path dir{temp.Path()};
};

TEST_F(SettingsTest, FirstRunWritesDefaultsWithSecretsEmpty) {
    Settings::Load(dir);
    EXPECT_EQ(Settings::GetInt("CID"), 535);
    auto json = nlohmann::json::parse(FileText());
    EXPECT_EQ(json["CID"], 535);
    EXPECT_EQ(json["ZORBIT_KEY"], "");
}

TEST_F(SettingsTest, FileValueWinsOverDefaultAndEnvironmentOverFile) {
    // Leaves out policyLink, so Load has a missing key to add while the two given values must
    // stay.
    std::ofstream(dir / "settings.json") << R"({"CID": 9, "ZORBIT_KEY": "from-file"})";
    Settings::Load(dir);
    EXPECT_EQ(Settings::GetInt("CID"), 9);
    EXPECT_EQ(Settings::GetString("ZORBIT_KEY"), "from-file");

    ::setenv("COINPUSHER_CID", "12", 1);
    // The variable is set after Load and still wins, so the environment is consulted when the
    // getter is called.
    EXPECT_EQ(Settings::GetInt("CID"), 12);
    ::unsetenv("COINPUSHER_CID");
    // A secret stays where the installer put it: adding missing keys never rewrites it.
    EXPECT_NE(FileText().find("from-file"), std::string::npos);
}

TEST_F(SettingsTest, DamagedFileIsMovedAsideAndDefaultsApply) {
    std::ofstream(dir / "settings.json") << "{not json";
    Settings::Load(dir);
    EXPECT_EQ(Settings::GetInt("CID"), 535);
    int aside = 0;
    // A match at position 0 is a prefix test, as the rest of the name is not fixed.
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.json.broken-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
}

}  // namespace
