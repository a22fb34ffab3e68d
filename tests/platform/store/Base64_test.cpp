/*
 * Checks Base64 in both directions: known pairs, round trips over many lengths, and malformed text
 * that Decode must answer with an empty optional instead of a partial result.
 */
#include "platform/store/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

TEST(Base64Test, StandardTestVectors) {
    // The last row reaches the two symbols of the alphabet: bits 111110 and 111111 give + and /,
    // and the remaining 1111, padded with two zero bits, gives 8.
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xfb\xff", "+/8="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), Bytes(c.plain));
    }
}

TEST(Base64Test, EveryByteAndLengthRoundTrips) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<uint8_t>(255 - i));
    // Runs to 256 inclusive, so the empty input, the full table and all three padding cases occur.
    for (size_t length = 0; length <= bytes.size(); ++length) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(length));
        ASSERT_EQ(Base64::Decode(Base64::Encode(part)), part) << length;
    }
}

// "Zh==" and "Zm9=" have valid length and padding but non-zero spare bits, so accepting them would
// let two texts decode to the same bytes.
TEST(Base64Test, StrictDecoderRejectsMalformedText) {
    for (const char* text : {"Zg=", "Zm9", "Z", "Zg=a", "Z===", "====", "Zg==Zg==", "Zm-v", "Zm_v", "Zm9v\n",
                             " Zm9v", "Zh==", "Zm9=", "Zm9v====", "!!!!", "\xc3\xa9xyz"}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}
