#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/Engine.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

// The bytes of a PCM WAV file of silence.
inline std::string MakeWav(float seconds, int sampleRate = 44100, int channels = 1, int bits = 16) {
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(sampleRate));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels * bits / 8);
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&out](std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint32_t>(channels));
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate * channels * bits / 8));
    u16(static_cast<std::uint32_t>(channels * bits / 8));
    u16(static_cast<std::uint32_t>(bits));
    out += "data";
    u32(dataBytes);
    out.append(dataBytes, '\0');
    return out;
}

// An engine on a temp assets folder and a silent device on a clock the test moves by hand, so sounds
// end exactly when the test says; every log line is captured.
class AudioTestContext : public ::testing::Test {
protected:
    AudioTestContext() : engine(std::make_unique<Engine>(Engine::Settings{assets.Path()})) {
        auto device = std::make_unique<NullAudio>([this] { return now; });
        audio = device.get();
        AudioDevice::Install(std::move(device));
    }
    ~AudioTestContext() override {
        engine.reset();  // its sources stop on the test's device
        AudioDevice::Shutdown();
    }

    // Writes assets/<name> (a path such as "SFX/click.wav").
    void WriteFile(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = assets.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        WriteFile("SFX/" + name + ".wav", MakeWav(seconds));
        AudioDevice::Loaded loaded = audio->LoadResource("SFX/" + name);
        EXPECT_TRUE(loaded.clip) << loaded.error;
        return loaded.clip;
    }

    ScopedLogCapture log;  // first: outlives the engine, whose teardown may log
    TempDirectory assets;
    std::unique_ptr<Engine> engine;
    double now = 0.0;
    NullAudio* audio = nullptr;
};
