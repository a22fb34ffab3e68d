#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

// Where the game's sounds go: loads clips and mixes them on a fixed set of channels, each with its own
// volume. One device is current at a time; the driver picks it (silent when headless, the sound card
// when windowed) and everything that plays reaches it through Current().
class AudioDevice {
public:
    // Enough for a shower of coins landing together, plus the side games' channel.
    static constexpr int kMixChannels = 32;

    // One sound playing on one channel. A channel is reused once its sound ends; the serial tells the
    // new sound from the old, so an old voice never touches a newer sound.
    struct Voice {
        int device = 0;
        int channel = -1;
        std::uint32_t serial = 0;
        bool valid() const { return channel >= 0; }
    };

    // A load that the caller must look at: a clip, or the reason there is none.
    struct Loaded {
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };

    AudioDevice();
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // "null" or "sdl_mixer", for logs and tests.
    virtual const char* name() const = 0;
    // Reads a WAV file; the clip is named name.
    [[nodiscard]] virtual Loaded LoadFile(const std::filesystem::path& path, std::string name) = 0;
    // Starts clip on a free channel at volume 0..1; an invalid voice when every channel is busy or the
    // clip belongs to another device.
    [[nodiscard]] virtual Voice Play(const AudioClip& clip, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void StopAll() = 0;

    // A clip from the assets folder: "SFX/click" reads assets/SFX/click.wav (".wav" is added when the
    // name has no extension). A name that could leave the folder is refused.
    [[nodiscard]] Loaded LoadResource(std::string_view name);

    int id() const { return mId; }

    // The current device; a silent one is made on first use when none was started.
    static AudioDevice& Current();
    // Headless runs get the silent device; windowed runs the sound card, or the silent device with a
    // warning when it cannot be opened.
    static void Start(bool headless);
    // Makes device current (null: a silent one on next use) and returns the previous one.
    static std::unique_ptr<AudioDevice> Install(std::unique_ptr<AudioDevice> device);
    // Stops every sound and closes the device.
    static void Shutdown();

protected:
    bool Owns(Voice voice) const { return voice.valid() && voice.device == mId; }

private:
    int mId;
};
