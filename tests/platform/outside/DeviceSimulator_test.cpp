/*
 * Offers a table of links to DeviceSimulator and checks that OpenURL accepts plain http, https and
 * mailto ones and returns false for the others, among them a web link with a newline inside.
 */
#include "platform/outside/DeviceSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace {

TEST(DeviceSimulatorTest, OnlyWebAndMailLinksAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.invalid/privacy", true},
        {"http://example.invalid", true},
        {"mailto:a@b.invalid?subject=x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://example.invalid/\n--new-window", false},
        {"", false},
    };
    auto previous = Debug::SetSink([](Debug::Level, std::string_view) {});
    DeviceSimulator device;
    std::vector<std::string> expected;
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(device.OpenURL(url), allowed) << url;
        if (allowed) expected.push_back(url);
    }
    Debug::SetSink(std::move(previous));
    // Compares order as well as content, so a refused link that was recorded anyway would show up
    // here.
    EXPECT_EQ(device.OpenedUrls(), expected);
}

}  // namespace
