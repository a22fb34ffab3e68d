/*
 * Checks how resource names are turned into files below the assets folder. Names that could lead
 * elsewhere are refused with an error, and missing or malformed files yield an empty result
 * instead of a failure.
 */
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineTestContext.h"

namespace {

class ResourcesTest : public EngineTestContext {};

}  // namespace

TEST_F(ResourcesTest, NamesThatCouldLeaveTheAssetsFolderAreRefused) {
    // The explicit length of 19 keeps the embedded null character and the ".png" after it; without
    // it the string would end at "text/hello.txt", which exists and would load.
    const std::string cases[] = {
        "../x",      "/etc/passwd", "a/../../b",  "..",
        "scenes/..", "a\\..\\b",    "C:/Windows", std::string("text/hello.txt\0.png", 19),
        ""};
    for (const std::string& name : cases) {
        SCOPED_TRACE(name);
        // Counted anew for each name, so an error from an earlier case cannot satisfy the check
        // below.
        int errorsBefore = CountLogged(Debug::Level::Error);
        EXPECT_FALSE(Resources::LoadText(name).has_value());
        EXPECT_FALSE(Resources::FullPath(name).has_value());
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_GT(CountLogged(Debug::Level::Error), errorsBefore);
    }
    EXPECT_TRUE(Logged(Debug::Level::Error, "resource '/etc/passwd' refused"));
}

TEST_F(ResourcesTest, LoadsFixturesByRelativeName) {
    EXPECT_EQ(Resources::LoadText("text/hello.txt"), "coin pusher\n");
    EXPECT_EQ(Resources::LoadText("./text/hello.txt"), "coin pusher\n");
    // The name has no extension because LoadJson() adds ".json" itself.
    std::optional<nlohmann::json> table = Resources::LoadJson("JsonFile/Table");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ((*table)["rows"].size(), 2u);
    EXPECT_TRUE(Resources::Exists("scenes/build.json"));
    EXPECT_EQ(CountLogged(Debug::Level::Error), 0);
}

TEST_F(ResourcesTest, MissingAndMalformedFilesGiveNothing) {
    EXPECT_FALSE(Resources::LoadText("text/none.txt").has_value());
    EXPECT_FALSE(Resources::Exists("text/none.txt"));
    EXPECT_FALSE(Resources::Exists("text"));  // a folder is not a resource
    // The file is found but cannot be parsed, and the caller gets the same empty result as for a
    // missing one.
    EXPECT_FALSE(Resources::LoadJson("JsonFile/Bad").has_value());
    EXPECT_TRUE(Logged(Debug::Level::Error, "resource 'JsonFile/Bad.json' is not valid JSON"));
}
