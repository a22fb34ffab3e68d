/*
 * Checks which sounds the audio manager starts, on which channel and how loud, by reading the
 * event log of a silent device. A request by name loads the clip from the SFX folder, keeps it in
 * a cache and plays it either on the effect source, where sounds overlap, or on a second channel
 * that holds one sound. Three controls act on this: the stored sound switch for effects, a static
 * switch for the second channel, and SetAudio, which mutes the sources. A last test leaves the
 * engine out and compares the shipped clips with the list of sound names.
 */
#include "ui/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudio.h"
#include "platform/audio/WavInfo.h"
#include "platform/engine/ActivationBatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"
#include "ui/UiComponents.h"

namespace {

// Taken from the source tree, so the tests use the clips that ship with the game.
const std::filesystem::path kShippedSfx = std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets" / "SFX";

// An engine on a temp assets folder holding a few of the shipped clips, a fresh in-memory store, and a
// silent device on a hand-moved clock; the AudioManager is built as a scene would build it.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : engine(std::make_unique<Engine>(Engine::Settings{assets.Path()})) {
        // Only these clips are present; a test that asks for another name relies on it being
        // missing.
        for (const char* name : {"click", "shutdown", "coins_drop_1", "coins_drop_2", "coins_drop_3",
                                 "coins_drop_4", "reward_1", "reward_2", "slot"})
            Ship(name);
        PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
        // The device asks this function for the time, so sound time passes only when a test
        // changes the field.
        auto device = std::make_unique<NullAudio>([this] { return now; });
        audio = device.get();
        AudioDevice::Install(std::move(device));
        // Static, so a value left by another test would still be in force.
        AudioManager::otherSoundState = true;
        // Needed for the prefab test, where components are created from their type names in JSON.
        RegisterUiComponents(engine->registry());
    }
    ~AudioManagerTest() override {
        // The engine goes first, while the device and the store that its objects use still exist.
        engine.reset();
        AudioDevice::Shutdown();
        PrefsStore::Abandon();
        AudioManager::otherSoundState = true;
    }

    // With a second name the clip is stored under that name, which lets a test supply a sound the
    // game does not have.
    void Ship(const std::string& name, const std::string& as = "") const {
        std::filesystem::create_directories(assets.Path() / "SFX");
        std::filesystem::copy_file(kShippedSfx / (name + ".wav"),
                                   assets.Path() / "SFX" / ((as.empty() ? name : as) + ".wav"));
    }

    AudioManager* MakeManager(const std::string& objectName = "AudioManager") {
        // The batch stays open until the return, so the object and its component are both made
        // within it.
        ActivationBatch batch(engine->world());
        return GameObject::Create(objectName)->AddComponent<AudioManager>();
    }

    // Voices the device started for a clip ("click" → "SFX/click"), in order.
    std::vector<AudioDevice::Voice> Started(const std::string& name) const {
        std::vector<AudioDevice::Voice> voices;
        // Reads the log of starts, so a voice that has since been cut off is still listed.
        for (const NullAudio::Event& e : audio->events()) {
            if (e.action == NullAudio::Action::Play && e.clip == "SFX/" + name) voices.push_back(e.voice);
        }
        return voices;
    }
    int Plays() const {
        int n = 0;
        for (const NullAudio::Event& e : audio->events())
            n += e.action == NullAudio::Action::Play ? 1 : 0;
        return n;
    }

    ScopedLogCapture log;  // first: outlives the engine, whose teardown may log
    TempDirectory assets;
    std::unique_ptr<Engine> engine;
    // No test here moves it, so a clip does not run out by itself and a voice that is no longer
    // playing was stopped.
    double now = 0.0;
    // Owned by the installed device slot, so it is valid only until the device is shut down.
    NullAudio* audio = nullptr;
};

TEST_F(AudioManagerTest, EffectsOverlapOnTheEffectSource) {
    MakeManager();
    for (const char* name : {"coins_drop_1", "coins_drop_2", "coins_drop_3", "coins_drop_4"})
        AudioManager::PlaySoundStatic(name);
    AudioManager::PlaySoundStatic("coins_drop_1");
    // Four different clips and a repeat of the first: the repeat starts a second voice instead of
    // restarting the one already playing.
    EXPECT_EQ(audio->PlayingCount(), 5);
    EXPECT_EQ(Started("coins_drop_1").size(), 2u);
}

TEST_F(AudioManagerTest, AClipIsLoadedOnceAndCached) {
    AudioManager* manager = MakeManager();
    for (int i = 0; i < 3; ++i)
        AudioManager::NormalButtonClick();
    AudioManager::PlayOtherSoundStatic("click");
    EXPECT_EQ(audio->LoadCount("SFX/click"), 1);
    // Three clicks on the effect source and one on the second channel make four plays from a
    // single load, so both channels share the cache.
    EXPECT_EQ(audio->PlayCount("SFX/click"), 4);
    ASSERT_EQ(manager->soundAudioClipDict.count("click"), 1u);

    // A clip loaded elsewhere plays through the same step.
    AudioManager::PlaySoundStatic(manager->soundAudioClipDict["click"]);
    EXPECT_EQ(audio->PlayCount("SFX/click"), 5);
}

TEST_F(AudioManagerTest, AMissingSoundLogsEveryRequestPlaysNothingAndIsTriedAgain) {
    AudioManager* manager = MakeManager();
    AudioManager::PlaySoundStatic("fanfare");
    AudioManager::PlaySoundStatic("fanfare");
    AudioManager::PlayOtherSoundStatic("fanfare");
    // One error for each request on either channel; a failure is not remembered to keep later ones
    // quiet.
    EXPECT_EQ(log.Count(Debug::Level::Error), 3);
    EXPECT_TRUE(log.Contains("sound 'fanfare'"));
    EXPECT_TRUE(log.Contains("SFX/fanfare.wav"));
    EXPECT_EQ(Plays(), 0);
    // The failed name must not stay in the cache, or the file that arrives below would not be
    // looked for.
    EXPECT_EQ(manager->soundAudioClipDict.count("fanfare"), 0u);

    Ship("reward_2", "fanfare");  // the file arrives: the next request finds it
    AudioManager::PlaySoundStatic("fanfare");
    EXPECT_EQ(Started("fanfare").size(), 1u);
    EXPECT_EQ(log.Count(Debug::Level::Error), 3);
}

TEST_F(AudioManagerTest, ADamagedOrOutsideNameIsAnErrorNotACrash) {
    MakeManager();
    // The file exists but its content is no sound, so this fails while reading; the next name
    // leaves the SFX folder and is turned down for that reason.
    std::ofstream(assets.Path() / "SFX" / "broken.wav") << "not a sound";
    AudioManager::PlaySoundStatic("broken");
    AudioManager::PlaySoundStatic("../scenes/Init");
    EXPECT_EQ(log.Count(Debug::Level::Error), 2);
    EXPECT_TRUE(log.Contains("not a WAV"));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_EQ(Plays(), 0);
}

TEST_F(AudioManagerTest, TheSecondChannelPlaysOneSoundCuttingOffTheLast) {
    MakeManager();
    AudioManager::NormalButtonClick();
    AudioManager::PlayOtherSoundStatic("reward_1");
    AudioManager::PlayOtherSoundStatic("reward_2");
    ASSERT_EQ(Started("reward_1").size(), 1u);
    ASSERT_EQ(Started("reward_2").size(), 1u);
    // The clock stands still, so the first reward sound can only have ended because the second one
    // took the channel.
    EXPECT_FALSE(audio->IsPlaying(Started("reward_1")[0]));
    EXPECT_TRUE(audio->IsPlaying(Started("reward_2")[0]));
    EXPECT_TRUE(audio->IsPlaying(Started("click")[0])) << "effects are not on the second channel";
}

TEST_F(AudioManagerTest, TheSideGamesSwitchTheSecondChannelOffAndOn) {
    MakeManager();
    AudioManager::SetOtherSoundState(false);
    AudioManager::PlayOtherSoundStatic("reward_1");
    EXPECT_EQ(Plays(), 0);
    // The request is dropped before the clip is loaded, so a switched-off channel costs no file
    // access.
    EXPECT_EQ(audio->LoadCount("SFX/reward_1"), 0);
    AudioManager::NormalButtonClick();
    EXPECT_EQ(Started("click").size(), 1u) << "effects go on while the second channel is off";

    AudioManager::SetOtherSoundState(true);
    AudioManager::PlayOtherSoundStatic("reward_1");
    EXPECT_EQ(Started("reward_1").size(), 1u);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchOffEffectsAreSilentButTheSecondChannelPlays) {
    // This switch covers the effects only; the second channel ignores it and plays at full volume
    // below.
    PrefsStore::SetInt("Sound_State", 0);
    AudioManager* manager = MakeManager();
    AudioManager::NormalButtonClick();
    AudioManager::CloseButtonClick();
    AudioManager::PlaySoundStatic("slot");
    AudioManager::PlaySoundStatic(manager->soundAudioClipDict["slot"]);
    EXPECT_EQ(Plays(), 0);
    AudioManager::PlayOtherSoundStatic("reward_1");
    ASSERT_EQ(Started("reward_1").size(), 1u);
    EXPECT_FLOAT_EQ(audio->VolumeOf(Started("reward_1")[0]), 1.0f);

    // The manager was made while the switch was off, so the click that follows shows that the
    // setting is read again at a later request.
    PrefsStore::SetInt("Sound_State", 1);
    AudioManager::NormalButtonClick();
    EXPECT_EQ(Started("click").size(), 1u);
}

TEST_F(AudioManagerTest, TheButtonSounds) {
    struct Case {
        std::function<void()> press;
        std::string sound;
    };
    MakeManager();
    // The handlers are passed as plain functions, in the way a button would call them without
    // knowing the manager.
    for (const Case& c :
         {Case{AudioManager::NormalButtonClick, "click"}, Case{AudioManager::CloseButtonClick, "shutdown"}}) {
        c.press();
        EXPECT_EQ(Started(c.sound).size(), 1u) << c.sound;
    }
}

TEST_F(AudioManagerTest, SetAudioMutesEverySourceAtOnceAndLaterSoundsStaySilent) {
    MakeManager();
    AudioManager::NormalButtonClick();
    AudioManager::PlayOtherSoundStatic("reward_1");

    // Muting does not stop a voice: the click goes on at volume 0 and comes back to 1 when the
    // sound is switched on.
    AudioManager::SetAudio(false);
    AudioManager::PlayOtherSoundStatic("reward_2");
    // The first reward sound is left out because the second one cut it off. Using at(0) throws if
    // a sound never started, where an index would read past the end.
    for (const char* name : {"click", "reward_2"})
        EXPECT_FLOAT_EQ(audio->VolumeOf(Started(name).at(0)), 0.0f) << name;

    AudioManager::SetAudio(true);
    EXPECT_FLOAT_EQ(audio->VolumeOf(Started("click")[0]), 1.0f);
    EXPECT_FLOAT_EQ(audio->VolumeOf(Started("reward_2")[0]), 1.0f);
}

TEST_F(AudioManagerTest, SourcesFromTheSceneAreUsedAndMutedWithTheRest) {
    std::filesystem::create_directories(assets.Path() / "prefabs");
    // The manager names its sources by child object. "Panel" is only in the list of sources, so it
    // shows that muting follows the list and not just the sources that the manager plays through.
    std::ofstream(assets.Path() / "prefabs" / "Audio.json") << R"({
        "name": "Audio",
        "components": [ { "type": "AudioManager", "audioSources": ["Effects", "Panel"],
                          "soundAudioSources": "Effects" } ],
        "children": [ { "name": "Effects", "components": [ { "type": "AudioSource" } ] },
                      { "name": "Panel", "components": [ { "type": "AudioSource", "volume": 0.5 } ] } ]
    })";
    GameObject* root = Object::Instantiate("Audio");
    ASSERT_TRUE(root);
    AudioManager* manager = root->GetComponent<AudioManager>();
    ASSERT_EQ(AudioManager::instance, manager);
    AudioSource* effects = root->FindChild("Effects")->GetComponent<AudioSource>();
    AudioSource* panel = root->FindChild("Panel")->GetComponent<AudioSource>();
    EXPECT_EQ(manager->soundAudioSources.Get(), effects);
    // The manager adds a second channel of its own to its own object and appends it to the list,
    // so that muting reaches it as well.
    ASSERT_EQ(manager->audioSources.size(), 3u) << "the scene's two and the second channel";
    EXPECT_EQ(manager->audioSources.back().Get(), manager->otherSoundAudioSources.Get());
    EXPECT_EQ(manager->otherSoundAudioSources->gameObject(), root);

    AudioManager::SetAudio(false);
    EXPECT_TRUE(effects->mute());
    EXPECT_TRUE(panel->mute());
    EXPECT_TRUE(manager->otherSoundAudioSources->mute());
    // A scene that gives its own sources must load without a complaint.
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
}

TEST_F(AudioManagerTest, TheInstanceIsClearedWhenItsObjectGoes) {
    AudioManager* first = MakeManager("First");
    AudioManager* second = MakeManager("Second");
    // The newest manager takes over as the instance.
    EXPECT_EQ(AudioManager::instance, second);
    // A manager may clear the instance only if it is the instance itself; otherwise removing the
    // first would silence the second.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(AudioManager::instance, second) << "an older manager going leaves the newer one";

    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(AudioManager::instance, nullptr);
    // With no manager left, the static calls must do nothing instead of using a null pointer.
    AudioManager::NormalButtonClick();
    AudioManager::PlayOtherSoundStatic("reward_1");
    AudioManager::SetAudio(false);
    EXPECT_EQ(Plays(), 0);
}

TEST(SoundAssetsTest, EverySoundTheGamePlaysHasItsClipAndNothingElseIsShipped) {
    std::set<std::string> names;
    for (std::string_view name : AudioManager::kSoundNames)
        EXPECT_TRUE(names.emplace(name).second) << "listed twice: " << name;

    std::set<std::string> files;
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kShippedSfx)) {
        files.insert(entry.path().stem().string());
        total += entry.file_size();
        EXPECT_EQ(entry.path().extension(), ".wav") << entry.path();
    }
    for (const std::string& name : names) {
        if (!files.count(name)) {
            ADD_FAILURE() << "no clip for sound '" << name << "'";
            // Goes on to the next name, so one run reports the missing clips together; the
            // assertion on reading below would end the test at the first.
            continue;
        }
        std::string error;
        const std::optional<WavInfo> info = WavInfo::Read(kShippedSfx / (name + ".wav"), error);
        ASSERT_TRUE(info) << name << " " << error;
        // One format for the clips: 44100 samples of two bytes on one channel are 88200 bytes a
        // second, so the longest allowed clip of 4 s holds 352800 bytes of sound.
        EXPECT_EQ(info->sampleRate, 44100) << name;
        EXPECT_EQ(info->channels, 1) << name;
        EXPECT_EQ(info->bitsPerSample, 16) << name;
        EXPECT_GT(info->Seconds(), 0.05f) << name;
        EXPECT_LE(info->Seconds(), 4.0f) << name;
    }
    // The opposite direction: a file whose name is not in the list would only add to the size of
    // the game.
    for (const std::string& file : files)
        EXPECT_TRUE(names.count(file)) << "shipped but never played: " << file;
    // The limit is 5242880 bytes for the whole folder, including files that are not in the list.
    EXPECT_LE(total, 5u * 1024 * 1024) << "sound clips take " << total << " bytes";
}

}  // namespace
