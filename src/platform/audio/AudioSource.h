#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Behaviour.h"

// A sound player on a game object. One-shots overlap each other; Play runs the source's own clip,
// cutting off what Play started before. Volume and mute reach everything it is playing at once; a
// muted source keeps playing, silently. Its sounds stop when it is disabled or destroyed.
class AudioSource : public Behaviour {
public:
    // Scene settings: "volume" (0..1, default 1), "mute" (default false).
    void Read(const ComponentData& data) override;
    void OnDisable() override;
    void OnDestroy() override;

    // Plays clip once over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Plays clip from the start, stopping the sound of the previous Play (one-shots go on).
    void Play();
    // Stops everything this source plays.
    void Stop();
    // True while the clip of Play sounds.
    bool isPlaying() const;

    float volume() const { return mVolume; }
    void SetVolume(float volume);
    bool mute() const { return mMute; }
    void SetMute(bool mute);

    // What Play plays.
    std::shared_ptr<AudioClip> clip;

private:
    struct Sound {
        AudioDevice::Voice voice;
        float scale = 1.0f;
        // Held so the samples stay loaded while they play.
        std::shared_ptr<AudioClip> clip;
    };

    bool CanPlay(const AudioClip* sound) const;
    float Loudness(float scale) const { return mMute ? 0.0f : mVolume * scale; }
    void ApplyVolume();
    void DropFinished();

    std::vector<Sound> mOneShots;
    Sound mMain;
    float mVolume = 1.0f;
    bool mMute = false;
};
