/*
 * Checks how AudioDevice finds sounds, swaps the current device and picks one at start. Loading
 * goes through the fixture's silent device and its temporary assets folder. The start tests steer
 * the choice with the headless flag and the SDL_AUDIODRIVER variable, then look at the current
 * device's name.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <string>

#include "AudioTestContext.h"
#include "platform/audio/NullAudio.h"

namespace {

using AudioDeviceTest = AudioTestContext;

TEST_F(AudioDeviceTest, ResourceNamesGetTheirExtensionAndStayInsideTheAssets) {
    WriteFile("SFX/click.wav", MakeWav(0.1f));
    EXPECT_TRUE(audio->LoadResource("SFX/click").clip);
    EXPECT_TRUE(audio->LoadResource("SFX/click.wav").clip);

    struct Case {
        const char* name;
        const char* reason;
    };
    // Parent steps, absolute paths, backslashes and empty names are refused as names; only the
    // first row gets as far as looking for a file.
    for (const Case& c :
         {Case{"SFX/none", "no file SFX/none.wav"}, Case{"../SFX/click", "refused"},
          Case{"/etc/passwd", "refused"}, Case{"SFX\\click", "refused"}, Case{"", "refused"}}) {
        AudioDevice::Loaded loaded = audio->LoadResource(c.name);
        EXPECT_FALSE(loaded.clip) << c.name;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << c.name << ": " << loaded.error;
    }
}

TEST_F(AudioDeviceTest, InstallHandsBackThePreviousDeviceAndShutdownLeavesASilentOne) {
    auto replacement = std::make_unique<NullAudio>([] { return 0.0; });
    // Install takes ownership, so a plain pointer is kept for comparing.
    NullAudio* raw = replacement.get();
    std::unique_ptr<AudioDevice> previous = AudioDevice::Install(std::move(replacement));
    EXPECT_EQ(previous.get(), audio);
    EXPECT_EQ(&AudioDevice::Current(), raw);

    // Copied before Shutdown, which replaces the device that raw points to.
    const int shutId = raw->id();
    AudioDevice::Shutdown();
    EXPECT_STREQ(AudioDevice::Current().name(), "null");
    EXPECT_NE(AudioDevice::Current().id(), shutId);
}

TEST_F(AudioDeviceTest, HeadlessRunsAreSilentAndAWindowWithoutSoundFallsBackWithAWarning) {
    AudioDevice::Start(true);
    EXPECT_STREQ(AudioDevice::Current().name(), "null");

    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
        AudioDevice::Start(false);
    }
    EXPECT_STREQ(AudioDevice::Current().name(), "null");
    // One warning for the two starts: choosing silence is normal, falling back to it is not.
    EXPECT_EQ(log.Count(Debug::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("no sound"));
}

TEST_F(AudioDeviceTest, AWindowWithTheDummyDriverGetsTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioDevice::Start(false);
    // The dummy driver may be unavailable on a machine, which is no failure of the code under
    // test.
    if (std::string(AudioDevice::Current().name()) != "sdl_mixer")
        GTEST_SKIP() << "the dummy audio driver did not open: " << log.lines.size() << " lines logged";
    EXPECT_EQ(log.Count(Debug::Level::Warning), 0);
}

}  // namespace
