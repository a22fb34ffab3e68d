/*
 * Imitates a mixer without making sound: a clip's length comes from its WAV file, and a channel
 * counts as busy until that much time has passed on the clock. No step ends a sound; Busy works it
 * out whenever it is asked. Voices are resolved through ChannelOf, so volume changes and stops for
 * ended or replaced sounds do nothing and leave no event.
 */
#include "platform/audio/NullAudio.h"

#include <algorithm>
#include <utility>

#include "platform/audio/WavInfo.h"
#include "platform/engine/Time.h"

NullAudio::NullAudio() : NullAudio([] { return static_cast<double>(Time::unscaledTime()); }) {}

NullAudio::NullAudio(Clock clock) : mClock(std::move(clock)) {}

AudioDevice::Loaded NullAudio::LoadFile(const std::filesystem::path& path, std::string name) {
    std::string error;
    const std::optional<WavInfo> info = WavInfo::Read(path, error);
    if (!info) return {nullptr, error};
    // Counted and recorded before name is moved into the clip below; a file that cannot be read
    // returns earlier and leaves neither count nor event.
    ++mLoads[name];
    Record(Action::Load, name, {}, 0.0f);
    return {std::make_shared<AudioClip>(std::move(name), info->Seconds(), id()), {}};
}

AudioDevice::Voice NullAudio::Play(const AudioClip& clip, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    auto free = std::find_if(mChannels.begin(), mChannels.end(),
                             [this](const Channel& channel) { return !Busy(channel); });
    // A clip from another device and a full set of channels end alike: a Refused event, an invalid
    // voice and no change to the play count.
    if (clip.deviceId() != id() || free == mChannels.end()) {
        Record(Action::Refused, clip.name(), {}, volume);
        return {};
    }
    // A new serial cuts off voices from the channel's earlier sounds. The first sound on a channel
    // gets 1.
    free->serial += 1;
    free->clip = clip.name();
    free->start = mClock();
    free->length = clip.length();
    free->volume = volume;
    free->active = true;
    const int channel = static_cast<int>(free - mChannels.begin());
    ++mPlays[clip.name()];
    const Voice voice{id(), channel, free->serial};
    Record(Action::Play, clip.name(), voice, volume);
    return voice;
}

void NullAudio::SetVolume(Voice voice, float volume) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    Channel& channel = mChannels[static_cast<std::size_t>(index)];
    channel.volume = std::clamp(volume, 0.0f, 1.0f);
    Record(Action::Volume, channel.clip, voice, channel.volume);
}

void NullAudio::Stop(Voice voice) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    Channel& channel = mChannels[static_cast<std::size_t>(index)];
    channel.active = false;
    Record(Action::Stop, channel.clip, voice, 0.0f);
}

bool NullAudio::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

// Serials stay as they are; clearing active is enough for ChannelOf to reject the old voices.
void NullAudio::StopAll() {
    for (Channel& channel : mChannels)
        channel.active = false;
    Record(Action::StopAll, {}, {}, 0.0f);
}

int NullAudio::LoadCount(const std::string& clipName) const {
    auto it = mLoads.find(clipName);
    return it == mLoads.end() ? 0 : it->second;
}

int NullAudio::PlayCount(const std::string& clipName) const {
    auto it = mPlays.find(clipName);
    return it == mPlays.end() ? 0 : it->second;
}

int NullAudio::PlayingCount() const {
    return static_cast<int>(
        std::count_if(mChannels.begin(), mChannels.end(), [this](const Channel& c) { return Busy(c); }));
}

float NullAudio::VolumeOf(Voice voice) const {
    const int index = ChannelOf(voice);
    return index < 0 ? 0.0f : mChannels[static_cast<std::size_t>(index)].volume;
}

// The end is exclusive: a 0.5 s clip started at 10.0 is busy at 10.25 and free at 10.5. A clip of
// length 0 is never busy.
bool NullAudio::Busy(const Channel& channel) const {
    return channel.active && mClock() - channel.start < channel.length;
}

// Owns has already ruled out negative channels, so the index is in range once the upper bound is
// checked.
int NullAudio::ChannelOf(Voice voice) const {
    if (!Owns(voice) || voice.channel >= kMixChannels) return -1;
    const Channel& channel = mChannels[static_cast<std::size_t>(voice.channel)];
    return channel.serial == voice.serial && Busy(channel) ? voice.channel : -1;
}

void NullAudio::Record(Action action, std::string clip, Voice voice, float volume) {
    if (mEvents.size() == kEventLimit) mEvents.pop_front();
    mEvents.push_back({action, std::move(clip), voice, volume});
}
