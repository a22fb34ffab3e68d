/*
 * Keeps the one current audio device and turns resource names into clips. Start chooses between
 * the sound card and the silent device and passes its choice to Install, which stops the old
 * device before replacing it. Current fills an empty slot with a silent device. LoadResource
 * checks the name and finds the file, then leaves reading it to the device's own LoadFile.
 */
#include "platform/audio/AudioDevice.h"

#include <utility>

#include "platform/audio/NullAudio.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace {

std::unique_ptr<AudioDevice>& CurrentDevice() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

// Ids start at 1, so a default Voice, whose device is 0, belongs to no device.
int NextDeviceId() {
    static int last = 0;
    return ++last;
}

// Looks only past the last slash, so a dot in a folder name does not count: "v1.2/click" still
// gets ".wav".
bool HasExtension(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return last.find('.') != std::string_view::npos;
}

}  // namespace

AudioDevice::AudioDevice() : mId(NextDeviceId()) {}

AudioDevice::Loaded AudioDevice::LoadResource(std::string_view name) {
    const std::string why = Resources::CheckName(name);
    if (!why.empty()) return {nullptr, "refused: " + why};
    std::string file(name);
    if (!HasExtension(name)) file += ".wav";
    const std::optional<std::filesystem::path> path = Resources::FullPath(file);
    if (!path) return {nullptr, "no assets folder"};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return {nullptr, "no file " + file};
    Loaded loaded = LoadFile(*path, std::string(name));
    if (!loaded.clip) loaded.error = file + " " + loaded.error;
    return loaded;
}

AudioDevice& AudioDevice::Current() {
    std::unique_ptr<AudioDevice>& device = CurrentDevice();
    if (!device) device = std::make_unique<NullAudio>();
    return *device;
}

void AudioDevice::Start(bool headless) {
    if (headless) {
        Install(std::make_unique<NullAudio>());
        return;
    }
    std::string error;
    std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Open(error);
    if (!mixer) {
        Debug::LogWarning("no sound: " + error);
        Install(std::make_unique<NullAudio>());
        return;
    }
    Install(std::move(mixer));
}

// The old device comes back already silenced but still open; Start and Shutdown drop the result,
// which destroys it.
std::unique_ptr<AudioDevice> AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    std::unique_ptr<AudioDevice> previous = std::move(CurrentDevice());
    if (previous) previous->StopAll();
    CurrentDevice() = std::move(device);
    return previous;
}

void AudioDevice::Shutdown() {
    Install(nullptr);
}
