#include "platform/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kFrequency = 44100;
// Every sound of the game is mono and none is placed left or right: a mono mix keeps each decoded
// sound at half the memory of a stereo one, and the system plays it on both speakers.
constexpr int kOutputChannels = 1;
// About 23 ms at 44.1 kHz: short enough that a tap and its click feel together.
constexpr int kBufferFrames = 1024;

// Maps 0..1 onto the mixer's integer range, whose top is 128: 0.5 gives 64, and 0.3 gives 38.4,
// rounded to 38.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Holds the decoded samples; the device frees them itself when it closes first.
class SdlMixerAudio::Clip : public AudioClip {
public:
    Clip(std::string name, float length, int deviceId, Mix_Chunk* chunk)
        : AudioClip(std::move(name), length, deviceId), mChunk(chunk) {}
    ~Clip() override { Free(); }

    Mix_Chunk* chunk() const { return mChunk; }
    void Free() {
        // Mix_FreeChunk also halts every channel still playing it.
        if (mChunk) Mix_FreeChunk(mChunk);
        // Cleared so that the destructor does not free the chunk again after the device has done
        // so, and so that Play can tell the samples are gone.
        mChunk = nullptr;
    }

private:
    Mix_Chunk* mChunk;
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio subsystem: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        error = std::string("audio device: ") + Mix_GetError();
        // Undoes the subsystem start above, since no device object exists yet whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels; Play walks all kMixChannels, so they must exist first.
    Mix_AllocateChannels(kMixChannels);
    std::unique_ptr<SdlMixerAudio> device(new SdlMixerAudio());
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&device->mFrequency, &format, &channels);
    // Bytes for one sample on every output channel: 16-bit stereo gives 2 * 16 / 8 = 4.
    device->mFrameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    return device;
}

// Chunks are freed while the mixer is still open. Clips held elsewhere live on with a null chunk,
// which Play turns into an invalid voice.
SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    for (const std::weak_ptr<Clip>& held : mClips) {
        if (std::shared_ptr<Clip> clip = held.lock()) clip->Free();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The length is bytes divided by bytes per second: 176400 bytes at 4 bytes a frame and 44100 Hz
// last 1 second.
AudioDevice::Loaded SdlMixerAudio::LoadFile(const std::filesystem::path& path, std::string name) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) return {nullptr, std::string("cannot be read: ") + Mix_GetError()};
    // The chunk holds the samples already converted to the output format.
    const float length = mFrameBytes > 0 && mFrequency > 0
                             ? static_cast<float>(chunk->alen) / static_cast<float>(mFrameBytes * mFrequency)
                             : 0.0f;
    auto clip = std::make_shared<Clip>(std::move(name), length, id(), chunk);
    // Each load also clears out references to clips already gone, so the list does not grow with
    // repeated loading.
    std::erase_if(mClips, [](const std::weak_ptr<Clip>& held) { return held.expired(); });
    mClips.push_back(clip);
    return {clip, {}};
}

AudioDevice::Voice SdlMixerAudio::Play(const AudioClip& clip, float volume) {
    if (clip.deviceId() != id()) return {};
    // The cast relies on the id check above: clips carrying this device's id are made by its
    // LoadFile as Clip.
    Mix_Chunk* chunk = static_cast<const Clip&>(clip).chunk();
    if (!chunk) return {};
    // Picks the channel itself so its volume is set before the first sample is mixed.
    for (int channel = 0; channel < kMixChannels; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, 0) < 0) return {};
        // Raised only once the sound has started, so a failed start leaves the channel's serial
        // unchanged.
        const std::uint32_t serial = ++mSerials[static_cast<std::size_t>(channel)];
        return {id(), channel, serial};
    }
    return {};
}

void SdlMixerAudio::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlMixerAudio::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerAudio::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

void SdlMixerAudio::StopAll() {
    Mix_HaltChannel(-1);
}

std::string SdlMixerAudio::driverName() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "";
}

// Mix_Playing only tells that something sounds on the channel; the serial has to match first, or
// an old voice would stop or change the newer sound there.
int SdlMixerAudio::ChannelOf(Voice voice) const {
    if (!Owns(voice) || voice.channel >= kMixChannels) return -1;
    if (mSerials[static_cast<std::size_t>(voice.channel)] != voice.serial) return -1;
    return Mix_Playing(voice.channel) ? voice.channel : -1;
}
