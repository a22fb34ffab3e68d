/*
 * Checks the silent device that other audio tests depend on: loading, timing, channels and its
 * record of events. A played clip takes a channel until the test's clock passes its length or it
 * is stopped, and the returned voice is the handle for asking about that one sound. The tests
 * write small WAV files, load them through the device and move the clock by hand.
 */
#include "platform/audio/NullAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestContext.h"

namespace {

using NullAudioTest = AudioTestContext;

TEST_F(NullAudioTest, ClipsKnowTheirLengthAndLoadsAreCounted) {
    std::shared_ptr<AudioClip> clip = Clip("ding", 0.4f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "SFX/ding");
    // The file holds whole frames, so the length may be slightly off; one frame at 44100 Hz is
    // about 0.00002 seconds, well inside the tolerance.
    EXPECT_NEAR(clip->length(), 0.4f, 1e-4);
    EXPECT_EQ(audio->LoadCount("SFX/ding"), 1);
}

TEST_F(NullAudioTest, ADamagedFileGivesNoClipAndSaysWhy) {
    // It has the marks of a WAV file but no format block. The error must name both the file and
    // the cause, and the failed load is not counted.
    WriteFile("SFX/broken.wav", "RIFF....WAVEjunk");
    AudioDevice::Loaded loaded = audio->LoadResource("SFX/broken");
    EXPECT_FALSE(loaded.clip);
    EXPECT_NE(loaded.error.find("SFX/broken.wav"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("no format"), std::string::npos) << loaded.error;
    EXPECT_EQ(audio->LoadCount("SFX/broken"), 0);
}

TEST_F(NullAudioTest, ASoundPlaysForItsClipsLengthOnTheDevicesClock) {
    std::shared_ptr<AudioClip> clip = Clip("ding", 0.5f);
    const AudioDevice::Voice voice = audio->Play(*clip, 0.8f);
    ASSERT_TRUE(voice.valid());
    EXPECT_FLOAT_EQ(audio->VolumeOf(voice), 0.8f);
    now = 0.49;
    EXPECT_TRUE(audio->IsPlaying(voice));
    // The end is exclusive: a sound of 0.5 seconds started at 0 is already over at 0.5.
    now = 0.5;
    EXPECT_FALSE(audio->IsPlaying(voice));
    EXPECT_EQ(audio->PlayingCount(), 0);
}

TEST_F(NullAudioTest, EveryChannelBusyRefusesTheNextSoundUntilOneEnds) {
    std::shared_ptr<AudioClip> longClip = Clip("long", 2.0f);
    std::shared_ptr<AudioClip> shortClip = Clip("short", 0.1f);
    // Long sounds fill all channels but one, and the short sound takes the last, so exactly one
    // channel frees up later.
    for (int i = 0; i < AudioDevice::kMixChannels - 1; ++i)
        ASSERT_TRUE(audio->Play(*longClip, 1.0f).valid());
    ASSERT_TRUE(audio->Play(*shortClip, 1.0f).valid());
    EXPECT_FALSE(audio->Play(*longClip, 1.0f).valid());
    // A refusal is recorded as an event of its own, so a dropped sound can be told from one never
    // asked for.
    EXPECT_EQ(audio->events().back().action, NullAudio::Action::Refused);

    now = 0.2;  // the short sound has ended and freed its channel
    EXPECT_TRUE(audio->Play(*longClip, 1.0f).valid());
    EXPECT_EQ(audio->PlayingCount(), AudioDevice::kMixChannels);
}

TEST_F(NullAudioTest, AnOldVoiceNeverTouchesTheSoundThatReusedItsChannel) {
    std::shared_ptr<AudioClip> clip = Clip("ding", 0.5f);
    const AudioDevice::Voice first = audio->Play(*clip, 1.0f);
    audio->Stop(first);
    const AudioDevice::Voice second = audio->Play(*clip, 1.0f);
    // The case needs a reused channel: the channel number alone then cannot tell the two sounds
    // apart, and the stale voice must still be recognised as ended.
    ASSERT_EQ(second.channel, first.channel);

    audio->Stop(first);
    audio->SetVolume(first, 0.0f);
    EXPECT_FALSE(audio->IsPlaying(first));
    EXPECT_TRUE(audio->IsPlaying(second));
    EXPECT_FLOAT_EQ(audio->VolumeOf(second), 1.0f);
}

TEST_F(NullAudioTest, AClipOfAnotherDeviceIsRefused) {
    NullAudio other([] { return 0.0; });
    std::shared_ptr<AudioClip> clip = Clip("ding", 0.5f);
    // The clip was loaded by the fixture's device, so another one must neither play it nor count
    // it as played.
    EXPECT_FALSE(other.Play(*clip, 1.0f).valid());
    EXPECT_EQ(other.PlayCount("SFX/ding"), 0);
}

TEST_F(NullAudioTest, StopAllEndsEverySound) {
    std::shared_ptr<AudioClip> clip = Clip("ding", 0.5f);
    std::vector<AudioDevice::Voice> voices;
    for (int i = 0; i < 3; ++i)
        voices.push_back(audio->Play(*clip, 1.0f));
    audio->StopAll();
    for (const AudioDevice::Voice& voice : voices)
        EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(NullAudioTest, TheEventListKeepsOnlyTheMostRecentButCountsEverything) {
    std::shared_ptr<AudioClip> clip = Clip("tick", 0.001f);
    // Ten more than the list can hold, so the oldest events have to be dropped.
    const int plays = static_cast<int>(NullAudio::kEventLimit) + 10;
    for (int i = 0; i < plays; ++i) {
        // The clock moves 10 ms for a clip of about 1 ms, so each sound ends before the next and
        // the channels never run out.
        now += 0.01;
        ASSERT_TRUE(audio->Play(*clip, 1.0f).valid());
    }
    EXPECT_EQ(audio->events().size(), NullAudio::kEventLimit);
    EXPECT_EQ(audio->events().back().action, NullAudio::Action::Play);
    // The play count is therefore kept apart from the list; counting the remaining events would
    // come out too low.
    EXPECT_EQ(audio->PlayCount("SFX/tick"), plays);
}

}  // namespace
