#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/audio/AudioDevice.h"

// The silent device of headless runs and tests: checks and "plays" clips like the sound card would,
// with the same channel limit, and records what was asked. A sound lasts its clip's length on a clock
// that follows the engine's unscaled time (tests may set their own), so channels free up as frames go.
class NullAudio : public AudioDevice {
public:
    enum class Action { Load, Play, Refused, Volume, Stop, StopAll };
    struct Event {
        Action action;
        std::string clip;  // the clip's name; empty for StopAll
        Voice voice;       // invalid for Load, Refused and StopAll
        float volume = 0.0f;
    };
    using Clock = std::function<double()>;

    // The most recent events kept; older ones are dropped so long headless runs stay small.
    static constexpr std::size_t kEventLimit = 4096;

    NullAudio();
    explicit NullAudio(Clock clock);

    const char* name() const override { return "null"; }
    [[nodiscard]] Loaded LoadFile(const std::filesystem::path& path, std::string name) override;
    [[nodiscard]] Voice Play(const AudioClip& clip, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;

    const std::deque<Event>& events() const { return mEvents; }
    void ClearEvents() { mEvents.clear(); }
    // Since the device was made, counted apart from the bounded event list.
    int LoadCount(const std::string& clipName) const;
    int PlayCount(const std::string& clipName) const;
    // Sounds still playing, and the volume of one (0 when it is not playing).
    int PlayingCount() const;
    float VolumeOf(Voice voice) const;

private:
    struct Channel {
        std::uint32_t serial = 0;
        std::string clip;
        double start = 0.0;
        double length = 0.0;
        float volume = 0.0f;
        bool active = false;
    };

    bool Busy(const Channel& channel) const;
    // The channel the voice still plays on, or -1.
    int ChannelOf(Voice voice) const;
    void Record(Action action, std::string clip, Voice voice, float volume);

    Clock mClock;
    std::array<Channel, kMixChannels> mChannels;
    std::deque<Event> mEvents;
    std::map<std::string, int, std::less<>> mLoads;
    std::map<std::string, int, std::less<>> mPlays;
};
