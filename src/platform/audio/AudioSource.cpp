/*
 * Plays sounds through the current device and remembers the voice of each, so that volume, mute
 * and stop can reach them later. Play keeps its sound in one main slot, while PlayOneShot adds to
 * a list. Nothing reports that a sound has ended, so finished entries are dropped when the next
 * one-shot or volume change comes along.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/ComponentData.h"

void AudioSource::Read(const ComponentData& data) {
    SetVolume(data.GetFloat("volume", 1.0f));
    SetMute(data.GetBool("mute", false));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale) {
    if (!CanPlay(sound.get())) return;
    DropFinished();
    const float scale = std::max(0.0f, volumeScale);
    const AudioDevice::Voice voice = AudioDevice::Current().Play(*sound, Loudness(scale));
    // The scale is kept apart from the source's volume so ApplyVolume can work the loudness out
    // again: scale 0.5 at volume 0.8 sounds at 0.4.
    if (voice.valid()) mOneShots.push_back({voice, scale, sound});
}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Current();
    // Stopping comes before the check, so Play on a disabled source, or with no clip set, still
    // cuts off the earlier sound.
    device.Stop(mMain.voice);
    mMain = {};
    if (!CanPlay(clip.get())) return;
    mMain = {device.Play(*clip, Loudness(1.0f)), 1.0f, clip};
}

void AudioSource::Stop() {
    // An idle source returns before calling Current(), which would create a silent device if none
    // is installed, as after Shutdown.
    if (!mMain.clip && mOneShots.empty()) return;
    AudioDevice& device = AudioDevice::Current();
    device.Stop(mMain.voice);
    mMain = {};
    for (const Sound& sound : mOneShots)
        device.Stop(sound.voice);
    mOneShots.clear();
}

bool AudioSource::isPlaying() const {
    return AudioDevice::Current().IsPlaying(mMain.voice);
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

bool AudioSource::CanPlay(const AudioClip* sound) const {
    // Like a hidden speaker, a disabled source or one on an inactive object stays quiet.
    return sound != nullptr && isActiveAndEnabled();
}

void AudioSource::ApplyVolume() {
    DropFinished();
    AudioDevice& device = AudioDevice::Current();
    device.SetVolume(mMain.voice, Loudness(mMain.scale));
    for (const Sound& sound : mOneShots)
        device.SetVolume(sound.voice, Loudness(sound.scale));
}

void AudioSource::DropFinished() {
    const AudioDevice& device = AudioDevice::Current();
    std::erase_if(mOneShots, [&device](const Sound& sound) { return !device.IsPlaying(sound.voice); });
    if (mMain.clip && !device.IsPlaying(mMain.voice)) mMain = {};
}
