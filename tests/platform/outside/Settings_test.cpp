/*
 * Checks how a setting gets its value from a declared default, the settings.json in a data
 * directory and a COINPUSHER_ environment variable. The settings are static state shared by the
 * whole process, so the fixture resets them before and after each test and declares the same three
 * keys afresh. Each test then loads from its own temporary directory and looks at what the getters
 * return, at the file left on disk, or at both.
 */
#include "platform/outside/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Reset();
        Settings::Declare("CID", 535);
        Settings::Declare("ZORBIT_KEY", "", true);
        Settings::Declare("policyLink", "https://example.invalid/privacy");
    }
    void TearDown() override { Settings::Reset(); }
    std::string FileText() {
        std::ifstream in(dir / "settings.json");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempDirectory temp;
    // Built from temp, so it has to stay declared after it: members are initialised in declaration
    // order.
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
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "settings.json") << R"({"CID": 9, "ZORBIT_KEY": "from-file"})";
    Settings::Load(dir);
    EXPECT_EQ(Settings::GetInt("CID"), 9);
    EXPECT_EQ(Settings::GetString("ZORBIT_KEY"), "from-file");

    ::setenv("COINPUSHER_CID", "12", 1);
    // No second Load comes in between: the getter itself has to consult the environment, which
    // turns the file's 9 into 12.
    EXPECT_EQ(Settings::GetInt("CID"), 12);
    ::unsetenv("COINPUSHER_CID");
    // A secret stays where the installer put it: adding missing keys never rewrites it.
    EXPECT_NE(FileText().find("from-file"), std::string::npos);
}

// A file the game cannot use is moved aside with a warning, the defaults apply and a fresh file is
// written; a file nested deeply but within reason is kept as it is.
TEST_F(SettingsTest, DamagedFileIsMovedAsideAndDefaultsApply) {
    // The root object counts as a level too: 63 lists make a depth of 64, and 65 make 66.
    const auto nested = [](std::size_t levels) {
        return R"({"CID": 9, "deep": )" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    struct Case {
        const char* name;
        std::string text;
        bool kept;
    };
    const Case cases[] = {
        {"not json", "{not json", false},
        {"a list, not an object", "[1, 2]", false},
        {"nested 100000 levels", nested(100000), false},
        {"nested past the limit", nested(65), false},
        {"nested within the limit", nested(63), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one directory, so a file moved aside by an earlier case would otherwise
        // be counted again below.
        for (auto& entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove(entry.path());
        std::ofstream(dir / "settings.json") << c.text;
        ScopedLogCapture log;
        Settings::Load(dir);
        // The nested texts hold CID 9 as well, so 535 shows that nothing of a rejected file is
        // used.
        EXPECT_EQ(Settings::GetInt("CID"), c.kept ? 9 : 535);
        int aside = 0;
        // Searching backwards from position 0 can match only at the start of the name, so whatever
        // follows the prefix is left open.
        for (auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind("settings.json.broken-", 0) == 0) ++aside;
        EXPECT_EQ(aside, c.kept ? 0 : 1);
        EXPECT_EQ(log.Count(Debug::Level::Warning, "moved aside"), c.kept ? 0 : 1);
        // The next start reads a sound file.
        EXPECT_TRUE(nlohmann::json::parse(FileText(), nullptr, false).is_object());
    }
}

}  // namespace
