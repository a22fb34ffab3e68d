#pragma once

#include <string>
#include <utility>

// A sound loaded by an audio device, ready to play on any source. Shared by everyone holding it; the
// device keeps its samples until the last holder lets go.
class AudioClip {
public:
    AudioClip(std::string name, float length, int deviceId)
        : mName(std::move(name)), mLength(length), mDeviceId(deviceId) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource name it was loaded from ("SFX/click").
    const std::string& name() const { return mName; }
    // Seconds of sound.
    float length() const { return mLength; }
    // The device that loaded it; other devices refuse to play it.
    int deviceId() const { return mDeviceId; }

private:
    std::string mName;
    float mLength;
    int mDeviceId;
};
