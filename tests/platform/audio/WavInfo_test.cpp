/*
 * Feeds WAV bytes built in memory to the parser and checks the format, the length in seconds and
 * the reason given for a refusal. Damaged inputs are cut or rearranged from one good file, so each
 * differs from it in a known way.
 */
#include "platform/audio/WavInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "AudioTestContext.h"

namespace {

TEST(WavInfoTest, ReadsTheFormatAndLengthOfPcmFiles) {
    struct Case {
        float seconds;
        int rate, channels, bits;
    };
    for (const Case& c : {Case{0.5f, 44100, 1, 16}, Case{1.0f, 22050, 2, 16}, Case{0.25f, 48000, 2, 8}}) {
        std::string error;
        const std::optional<WavInfo> info =
            WavInfo::Parse(MakeWav(c.seconds, c.rate, c.channels, c.bits), error);
        ASSERT_TRUE(info) << error;
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->bitsPerSample, c.bits);
        EXPECT_NEAR(info->Seconds(), c.seconds, 1e-4);
    }
}

TEST(WavInfoTest, SkipsChunksItDoesNotKnowIncludingOddSizedOnes) {
    // Offset 12 is just past "RIFF", the size and "WAVE". The inserted string needs its explicit
    // length of 12 because it holds zero bytes, at which a plain literal would end.
    std::string wav = MakeWav(0.1f);
    // A 3-byte LIST chunk (padded to 4) between the RIFF header and the format.
    wav.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));
    std::string error;
    const std::optional<WavInfo> info = WavInfo::Parse(wav, error);
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->Seconds(), 0.1f, 1e-4);
}

TEST(WavInfoTest, DamagedFilesAreRefusedWithTheReason) {
    const std::string good = MakeWav(0.1f);
    std::string pcmFloat = good;
    pcmFloat[20] = 3;  // format tag 3: floating point
    // Swaps the two chunks: bytes 12 to 35 are the format chunk, 8 of header and 16 of content,
    // and the data chunk starts at 36.
    std::string dataFirst = good.substr(0, 12) + good.substr(36) + good.substr(12, 24);
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"", "not a WAV"},
        {"OggS" + good.substr(4), "not a WAV"},
        {good.substr(0, 12), "no format"},
        {pcmFloat, "not PCM"},
        {dataFirst, "before its format"},
        {good.substr(0, good.size() - 100), "cut short"},
        {good.substr(0, 36), "no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavInfo::Parse(c.bytes, error)) << c.reason;
        // Only a part of the message is compared, so its wording may change around the key phrase.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got '" << error << "', want " << c.reason;
    }
}

TEST(WavInfoTest, AMissingFileIsReportedNotThrown) {
    std::string error;
    EXPECT_FALSE(WavInfo::Read("/nonexistent/coinpusher/none.wav", error));
    EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
