/*
 * Checks that AudioSource turns its clip, volume, mute and enabled state into the right voices on
 * the device. Sounds start through Play or PlayOneShot, and the results are read back from the
 * silent device as playing counts, events and voice volumes. Time moves only when a test sets now,
 * so overlaps are exact.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "AudioTestContext.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"

namespace {

class AudioSourceTest : public AudioTestContext {
protected:
    // The base class has already built the engine and installed the device, which the object and
    // the clips below rely on.
    AudioSourceTest() : source(GameObject::Create("Speaker")->AddComponent<AudioSource>()) {}

    // Every voice the device started, in order.
    std::vector<AudioDevice::Voice> Started() const {
        // Read from the device's event list, which is limited in length, so this suits tests with
        // few sounds.
        std::vector<AudioDevice::Voice> voices;
        for (const NullAudio::Event& e : audio->events()) {
            if (e.action == NullAudio::Action::Play) voices.push_back(e.voice);
        }
        return voices;
    }

    AudioSource* source;
    std::shared_ptr<AudioClip> coin = Clip("coin", 0.5f);
    std::shared_ptr<AudioClip> jingle = Clip("jingle", 2.0f);
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsOnItsOwn) {
    source->PlayOneShot(coin);
    // The first coin ends at 0.5, the second at 0.7 and the jingle at 2.2, which leaves two sounds
    // at 0.6.
    now = 0.2;
    source->PlayOneShot(coin, 0.5f);
    source->PlayOneShot(jingle);
    EXPECT_EQ(audio->PlayingCount(), 3);
    now = 0.6;  // the first coin is over, the second still rings
    EXPECT_EQ(audio->PlayingCount(), 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's own clip";
}

TEST_F(AudioSourceTest, PlayCutsOffThePreviousClipButNotTheOneShots) {
    source->PlayOneShot(coin);
    source->clip = jingle;
    source->Play();
    source->clip = coin;
    // Ends the jingle, since a source has one voice for its own clip; the one-shot is separate.
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio->PlayCount("SFX/jingle"), 1);
    EXPECT_EQ(audio->PlayingCount(), 2);  // the one-shot coin and the second Play
    EXPECT_EQ(audio->events().back().clip, "SFX/coin");
}

TEST_F(AudioSourceTest, MuteSilencesWhatPlaysAndWhatComesUntilUnmuted) {
    source->SetVolume(0.8f);
    source->PlayOneShot(coin, 0.5f);
    source->clip = jingle;
    source->Play();

    source->SetMute(true);
    source->PlayOneShot(coin);
    // In order: the coin at half scale, the jingle, and the coin started while muted.
    const std::vector<AudioDevice::Voice> voices = Started();
    ASSERT_EQ(voices.size(), 3u);
    for (const AudioDevice::Voice& v : voices)
        EXPECT_FLOAT_EQ(audio->VolumeOf(v), 0.0f) << "channel " << v.channel;
    EXPECT_TRUE(audio->IsPlaying(voices[2])) << "a muted source still plays, silently";

    source->SetMute(false);
    // Volume is the source's 0.8 times the scale of the shot, 0.5 here, giving 0.4. Each voice
    // must keep its own scale through the mute, and the one started silently becomes audible at
    // 0.8.
    EXPECT_FLOAT_EQ(audio->VolumeOf(voices[0]), 0.4f);
    EXPECT_FLOAT_EQ(audio->VolumeOf(voices[1]), 0.8f);
    EXPECT_FLOAT_EQ(audio->VolumeOf(voices[2]), 0.8f);
}

TEST_F(AudioSourceTest, ADisabledSourceIsQuietAndDisablingOrDestroyingStopsIt) {
    source->PlayOneShot(coin);
    source->clip = jingle;
    source->Play();
    // Disabling stops one-shots as well as the clip, and later plays are ignored, not saved up for
    // when the source is enabled again.
    source->SetEnabled(false);
    EXPECT_EQ(audio->PlayingCount(), 0);
    source->PlayOneShot(coin);
    source->Play();
    EXPECT_EQ(audio->PlayingCount(), 0);

    source->SetEnabled(true);
    source->Play();
    EXPECT_EQ(audio->PlayingCount(), 1);
    // The source dies with its object, so from here on only the device may be asked.
    Object::DestroyImmediate(source->gameObject());
    EXPECT_EQ(audio->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, SceneSettingsGiveVolumeAndMute) {
    source->Read(ComponentData(nlohmann::json{{"volume", 0.25}, {"mute", true}}));
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->mute());
    // Without a mute entry the setting goes back to false instead of keeping the earlier true.
    source->Read(ComponentData(nlohmann::json{{"volume", 3.0}}));
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << "volume is kept within 0..1";
    EXPECT_FALSE(source->mute());
}

}  // namespace
