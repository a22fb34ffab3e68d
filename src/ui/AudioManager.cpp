/*
 * Passes sound requests from anywhere in the game to the manager that woke last, through the
 * static instance; with no manager awake the static calls do nothing. A name becomes a clip
 * through GetClip and its cache, then goes to the overlapping effect source or to the single
 * second channel. The saved sound switch, otherSoundState and the mute set by SetAudio are
 * separate conditions.
 */
#include "ui/AudioManager.h"

#include "platform/audio/AudioDevice.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

AudioManager* AudioManager::instance = nullptr;
// Static, so the value outlasts a manager and still holds for the next one until
// SetOtherSoundState changes it.
bool AudioManager::otherSoundState = true;

void AudioManager::Read(const ComponentData& data) {
    audioSources = data.GetRefs<AudioSource>("audioSources");
    soundAudioSources = data.GetRef<AudioSource>("soundAudioSources");
}

void AudioManager::Awake() {
    soundAudioClipDict.clear();
    instance = this;
    if (!soundAudioSources) {
        soundAudioSources = gameObject()->AddComponent<AudioSource>();
        // Listed so that SetAudio reaches it too; a source that came from the scene is muted only
        // if "audioSources" names it.
        audioSources.push_back(soundAudioSources);
    }
    otherSoundAudioSources = gameObject()->AddComponent<AudioSource>();
    audioSources.push_back(otherSoundAudioSources);
}

void AudioManager::OnDestroy() {
    // A newer manager may already have taken instance in its Awake; the test keeps this one from
    // clearing it.
    if (instance == this) instance = nullptr;
}

void AudioManager::PlaySoundStatic(const std::string& name) {
    if (instance) instance->PlaySound(name);
}

void AudioManager::PlaySoundStatic(const std::shared_ptr<AudioClip>& sound) {
    if (instance) instance->PlaySound(sound);
}

void AudioManager::PlayOtherSoundStatic(const std::string& name) {
    if (!instance || !otherSoundState) return;
    std::shared_ptr<AudioClip> sound = instance->GetClip(name);
    AudioSource* channel = instance->otherSoundAudioSources.Get();
    if (!sound || !channel) return;
    channel->clip = std::move(sound);
    channel->Play();
}

void AudioManager::SetOtherSoundState(bool state) {
    otherSoundState = state;
}

void AudioManager::SetAudio(bool bOpen) {
    if (!instance) return;
    for (const Handle<AudioSource>& source : instance->audioSources) {
        if (AudioSource* s = source.Get()) s->SetMute(!bOpen);
    }
}

void AudioManager::NormalButtonClick() {
    PlaySoundStatic("click");
}

void AudioManager::CloseButtonClick() {
    PlaySoundStatic("shutdown");
}

void AudioManager::PlaySound(const std::string& name) {
    if (std::shared_ptr<AudioClip> sound = GetClip(name)) PlaySound(sound);
}

void AudioManager::PlaySound(const std::shared_ptr<AudioClip>& sound) {
    // The switch counts as on while nothing is stored, and it is read again for each sound, so a
    // change applies to the next one.
    if (!sound || PrefsStore::GetInt(kSoundStateKey, 1) == 0) return;
    if (AudioSource* effects = soundAudioSources.Get()) effects->PlayOneShot(sound);
}

std::shared_ptr<AudioClip> AudioManager::GetClip(const std::string& name) {
    if (auto it = soundAudioClipDict.find(name); it != soundAudioClipDict.end()) return it->second;
    AudioDevice::Loaded loaded = AudioDevice::Current().LoadResource(kSoundFolder + name);
    if (!loaded.clip) {
        // Not cached: the next request tries the file again.
        Debug::LogError("sound '" + name + "' not played: " + loaded.error);
        return nullptr;
    }
    soundAudioClipDict.emplace(name, loaded.clip);
    return loaded.clip;
}
