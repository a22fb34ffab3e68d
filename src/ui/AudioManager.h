#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

// Plays the game's sound effects by name, one per scene. Effects load on first use from "SFX/<name>"
// and stay cached; they overlap on the effect source and honour the sound switch. A second channel
// plays one replaceable sound at a time for the side games and the slot results.
class AudioManager : public Behaviour {
public:
    static constexpr const char* kSoundStateKey = "Sound_State";
    static constexpr const char* kSoundFolder = "SFX/";

    // Every sound the game plays, each a file assets/SFX/<name>.wav. The last group are the clips the
    // lucky-draw screen's own sound player is given by its scene.
    // clang-format off
    static constexpr std::array<std::string_view, 47> kSoundNames = {
        // buttons
        "click", "shutdown",
        // the board: pieces landing, collector, wall, shakes, flying icons, slot machine
        "coins_drop_1", "coins_drop_2", "coins_drop_3", "coins_drop_4", "hit", "BombWhistle",
        "fruit_drop", "cheering", "slot", "up", "down", "shake", "add", "slotMachine",
        // slot results, on the second channel
        "reward_1", "reward_2", "reward_3", "reward_4", "reward_5", "reward_6",
        "reward_7", "reward_8", "reward_9", "reward_10", "reward_11", "reward_12",
        // key chests and prizes
        "keyFly", "rewardAppear",
        // whack-a-mole
        "go", "ready", "chuizi", "boom", "timeout", "gameover",
        // egg breaking
        "breakEgg", "pointFly", "boxUpgrade",
        // product-prize wheel
        "fruitslot", "luck",
        // lucky draw
        "jacketPot", "unJacketPot", "spin", "spinStart", "spinStop", "popGGKPanel",
    };
    // clang-format on

    static AudioManager* instance;
    // The second channel plays only while this is true; the side-game panels switch it off while shown.
    static bool otherSoundState;

    // Scene settings: "audioSources" (object paths whose AudioSource the sound switch mutes) and
    // "soundAudioSources" (the effect source).
    void Read(const ComponentData& data) override;
    // Becomes instance and adds the second channel; without an effect source from the scene, one is
    // added to this object as well.
    void Awake() override;
    void OnDestroy() override;

    static void PlaySoundStatic(const std::string& name);
    static void PlaySoundStatic(const std::shared_ptr<AudioClip>& sound);
    // The side games' channel: cuts off what it played before. The sound switch is not consulted.
    static void PlayOtherSoundStatic(const std::string& name);
    static void SetOtherSoundState(bool state);
    // Mutes (false) or unmutes every source of audioSources.
    static void SetAudio(bool bOpen);
    static void NormalButtonClick();
    static void CloseButtonClick();

    // Loads and caches name when needed, then plays it as an effect.
    void PlaySound(const std::string& name);
    void PlaySound(const std::shared_ptr<AudioClip>& sound);

    std::vector<Handle<AudioSource>> audioSources;
    Handle<AudioSource> soundAudioSources;
    Handle<AudioSource> otherSoundAudioSources;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> soundAudioClipDict;

private:
    // The cached clip of name, loading it on a miss; nullptr (and an error logged) when it has no file.
    std::shared_ptr<AudioClip> GetClip(const std::string& name);
};
