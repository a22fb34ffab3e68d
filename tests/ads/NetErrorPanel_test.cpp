/*
 * Opens one scene per test case, raises its notice through the static ShowPanel, then checks the
 * two texts, the closing and the sound the closing plays. The world runs a frame after ShowPanel
 * and another after the click, and the panel's state is read only after those frames.
 */
#include "ads/NetErrorPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "board/BoardSceneWorld.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/LanguageCtrl.h"

namespace {

// Every scene that can ask for an advert has its own notice, hidden until an advert is missing.
class NetErrorPanelInScene : public ::testing::TestWithParam<const char*> {
protected:
    BoardSceneWorld world;
};

TEST_P(NetErrorPanelInScene, ShowsTheLanguageTablesMessageAndClosesWithTheCloseSound) {
    ASSERT_TRUE(world.Open(GetParam()));
    // Looked up after Open has loaded the scene, and asserted before use so a scene without the
    // panel fails here by name.
    NetErrorPanel* panel = NetErrorPanel::sInstance.Get();
    ASSERT_NE(panel, nullptr) << "no network-error panel in " << GetParam();
    ASSERT_TRUE(panel->mainObj && panel->closeBtn);
    EXPECT_FALSE(panel->mainObj->activeInHierarchy());

    NetErrorPanel::ShowPanel();
    world.Step();
    ASSERT_TRUE(panel->mainObj->activeInHierarchy());
    std::vector<std::string> shown;
    for (const Text* text : panel->mainObj->GetComponentsInChildren<Text>())
        shown.push_back(text->text());
    // Comparing whole lists fixes the number and order of the texts: an extra text or a swapped
    // pair fails.
    const std::vector<std::string> expected = {LanguageCtrl::GetWordByKey(2030),
                                               LanguageCtrl::GetWordByKey(2031)};
    EXPECT_EQ(shown, expected);
    // If both lookups gave empty words, the comparison above would still pass on blank texts.
    for (const std::string& text : expected)
        EXPECT_FALSE(text.empty());

    const auto* audio = dynamic_cast<const NullAudio*>(&AudioDevice::Current());
    ASSERT_NE(audio, nullptr) << "headless runs play on the silent device";
    // Taken just before the click, so sounds played while the scene opened do not count: 0 before
    // must become 1, not 2.
    const int closeSounds = audio->PlayCount("SFX/shutdown");
    panel->closeBtn->Click();
    world.Step();
    EXPECT_FALSE(panel->mainObj->activeInHierarchy());
    EXPECT_EQ(audio->PlayCount("SFX/shutdown"), closeSounds + 1);
    EXPECT_EQ(world.log.Texts(Debug::Level::Error), std::vector<std::string>{});
}

// The scene name becomes the end of the test name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, NetErrorPanelInScene,
                         ::testing::Values("Theme1", "Theme2", "Theme3", "Theme4", "Theme5", "LuckyDrawScene",
                                           "ProductReward"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
