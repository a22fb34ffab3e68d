/*
 * Checks that a custom log sink receives the level and text of messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"

TEST(DebugTest, SinkReceivesLevelAndText) {
    std::vector<std::pair<Debug::Level, std::string>> seen;
    Debug::Sink previous = Debug::SetSink([&](Debug::Level level, std::string_view text) {
        seen.emplace_back(level, std::string(text));
    });
    Debug::LogWarning("low coins");
    Debug::LogError("bad table");
    // The sink refers to the local vector, so it must be replaced before the test returns.
    Debug::SetSink(std::move(previous));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, Debug::Level::Warning);
    EXPECT_EQ(seen[1].second, "bad table");
}
