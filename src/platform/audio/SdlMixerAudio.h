#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

// The sound card through SDL_mixer: 44.1 kHz mono out, kMixChannels mixing channels with a volume
// each. Closing it halts every channel and frees the samples of clips still held elsewhere, which then
// play nothing.
class SdlMixerAudio : public AudioDevice {
public:
    // Opens the audio device; nullptr with the reason in error when there is none. Honours
    // SDL_AUDIODRIVER (the "dummy" driver opens without a sound card).
    [[nodiscard]] static std::unique_ptr<SdlMixerAudio> Open(std::string& error);
    ~SdlMixerAudio() override;

    const char* name() const override { return "sdl_mixer"; }
    [[nodiscard]] Loaded LoadFile(const std::filesystem::path& path, std::string name) override;
    [[nodiscard]] Voice Play(const AudioClip& clip, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;

    // The SDL audio driver in use ("pulseaudio", "dummy", ...).
    std::string driverName() const;

private:
    class Clip;

    SdlMixerAudio() = default;
    // The channel the voice still plays on, or -1.
    int ChannelOf(Voice voice) const;

    // The output format the device settled on; loaded clips are converted to it.
    int mFrequency = 0;
    int mFrameBytes = 0;
    std::array<std::uint32_t, kMixChannels> mSerials{};
    std::vector<std::weak_ptr<Clip>> mClips;
};
