/*
 * Opens a mixer on SDL's dummy driver for each test and runs sound clips through loading, playing,
 * volume and stopping. SetUp skips the test when no device opens, so the test bodies use the mixer
 * without checking it. A load gives either a clip or an error text, and playing a clip gives a
 * voice that the later calls take to find the sound again.
 */
#include "platform/audio/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AudioTestContext.h"

namespace {

// The mixer on SDL's dummy driver: no sound card needed, but the real loading and channel code runs.
class SdlMixerAudioTest : public AudioTestContext {
protected:
    void SetUp() override {
        std::string error;
        mixer = SdlMixerAudio::Open(error);
        if (!mixer) GTEST_SKIP() << "no audio device: " << error;
    }

    AudioDevice::Loaded LoadShipped(const std::string& name) {
        return mixer->LoadFile(std::string(COINPUSHER_SOURCE_DIR) + "/assets/SFX/" + name + ".wav", name);
    }

    // Members are constructed before SetUp runs, so the driver choice is in place when the device
    // is opened.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<SdlMixerAudio> mixer;
};

TEST_F(SdlMixerAudioTest, PlaysAShippedClipAndStopsIt) {
    EXPECT_EQ(mixer->driverName(), "dummy");
    AudioDevice::Loaded loaded = LoadShipped("slotMachine");
    ASSERT_TRUE(loaded.clip) << loaded.error;
    EXPECT_NEAR(loaded.clip->length(), 2.45f, 0.01f);

    const AudioDevice::Voice voice = mixer->Play(*loaded.clip, 0.5f);
    ASSERT_TRUE(voice.valid());
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->SetVolume(voice, 0.0f);
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

TEST_F(SdlMixerAudioTest, OverlappingSoundsTakeSeparateChannels) {
    // Long enough that neither ends before the test looks, however slow the machine.
    AudioDevice::Loaded loaded = LoadShipped("spin");
    ASSERT_TRUE(loaded.clip) << loaded.error;
    const AudioDevice::Voice a = mixer->Play(*loaded.clip, 1.0f);
    const AudioDevice::Voice b = mixer->Play(*loaded.clip, 1.0f);
    // Both voices must be valid first, or comparing their channels would prove nothing.
    ASSERT_TRUE(a.valid() && b.valid());
    EXPECT_NE(a.channel, b.channel);
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_FALSE(mixer->IsPlaying(b));
}

TEST_F(SdlMixerAudioTest, ADamagedFileIsRefusedWithTheMixersReason) {
    // The bytes carry the outer RIFF and WAVE tags but no usable chunks, so the refusal has to
    // come from decoding, not from a missing file.
    WriteFile("SFX/broken.wav", "RIFF....WAVEjunk");
    AudioDevice::Loaded loaded = mixer->LoadFile(assets.Path() / "SFX/broken.wav", "broken");
    EXPECT_FALSE(loaded.clip);
    EXPECT_NE(loaded.error.find("cannot be read"), std::string::npos) << loaded.error;
}

TEST_F(SdlMixerAudioTest, ClipsOutliveTheDeviceSafelyAndOthersAreRefused) {
    // This clip does not come from the mixer's own LoadFile, and the mixer must answer with an
    // invalid voice.
    std::shared_ptr<AudioClip> fromNull = Clip("ding", 0.2f);
    EXPECT_FALSE(mixer->Play(*fromNull, 1.0f).valid());

    AudioDevice::Loaded loaded = LoadShipped("click");
    ASSERT_TRUE(loaded.clip) << loaded.error;
    (void)mixer->Play(*loaded.clip, 1.0f);
    mixer.reset();  // frees the samples; the clip stays a harmless empty shell
    EXPECT_EQ(loaded.clip->name(), "click");
}

}  // namespace
