#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The format of a PCM WAV file, read from its header alone, so a damaged or foreign file is caught with
// a clear reason before anything tries to play it.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    float Seconds() const;

    // The header of the file at path; nullopt with the reason in error when it is not a PCM WAV.
    [[nodiscard]] static std::optional<WavInfo> Read(const std::filesystem::path& path, std::string& error);
    // The same for bytes already in memory.
    [[nodiscard]] static std::optional<WavInfo> Parse(const std::string& bytes, std::string& error);
};
