/*
 * Walks the chunks of a RIFF/WAVE image to find its sample format and the number of sample bytes.
 * Read loads the whole file into memory and passes it to Parse, which takes the format from the
 * fmt chunk and returns at the first data chunk, so the format has to come first. Each failure
 * gives nullopt and a phrase in error that is worded to follow a file name. Seconds works out the
 * duration from the fields Parse has filled.
 */
#include "platform/audio/WavInfo.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;

// Little-endian, lowest byte first. The cast to unsigned char comes first because a plain char may
// be signed, and a byte of 0x80 or more would then spread ones over the higher bytes. There is no
// bounds check: the caller ensures that four bytes exist at this offset.
std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

std::uint16_t ReadU16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

}  // namespace

float WavInfo::Seconds() const {
    // Bytes for one sample of every channel: 2 channels of 16 bits make 4, so 176400 data bytes at
    // 44100 Hz are 44100 frames, or 1 second.
    const int frameBytes = channels * bitsPerSample / 8;
    // A default-constructed WavInfo has zeros here and gets 0 seconds instead of a division by
    // zero.
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0f;
    return static_cast<float>(dataBytes / static_cast<std::uint32_t>(frameBytes)) /
           static_cast<float>(sampleRate);
}

std::optional<WavInfo> WavInfo::Read(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, error);
}

std::optional<WavInfo> WavInfo::Parse(const std::string& bytes, std::string& error) {
    if (bytes.size() < 12 || std::string_view(bytes).substr(0, 4) != "RIFF" ||
        std::string_view(bytes).substr(8, 4) != "WAVE") {
        error = "is not a WAV file";
        return std::nullopt;
    }
    std::optional<WavInfo> info;
    bool haveFormat = false;
    // Chunks follow one another, each padded to an even size; unknown ones (LIST, fact) are skipped.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = std::string_view(bytes).substr(at, 4);
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // A short or truncated fmt chunk ends the walk, and the error is then chosen below the
            // loop.
            if (size < 16 || body + 16 > bytes.size()) break;
            const std::uint16_t format = ReadU16(bytes, body);
            if (format != kPcmFormat && format != kExtensibleFormat) {
                error = "is not PCM (format " + std::to_string(format) + ")";
                return std::nullopt;
            }
            info.emplace();
            info->channels = ReadU16(bytes, body + 2);
            // A rate above the int range turns negative here and is refused by the check for
            // positive values.
            info->sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            info->bitsPerSample = ReadU16(bytes, body + 14);
            haveFormat = info->channels > 0 && info->sampleRate > 0 && info->bitsPerSample > 0;
            if (!haveFormat) {
                error = "has an empty format";
                return std::nullopt;
            }
        } else if (id == "data") {
            if (!haveFormat) {
                error = "has its samples before its format";
                return std::nullopt;
            }
            if (body + size > bytes.size()) {
                error = "is cut short (" + std::to_string(bytes.size() - body) + " of " +
                        std::to_string(size) + " sample bytes)";
                return std::nullopt;
            }
            info->dataBytes = size;
            return info;
        }
        // A chunk of 5 bytes whose body starts at 20 is followed by one pad byte, so the next
        // header is at 26.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "has no samples" : "has no format";
    return std::nullopt;
}
